/*
 * Draws the attribution's settings and then the milestone events of every config section on one
 * page. Events are found by the type of their fields, so a section that gains one appears here
 * without a change to this code. Edits go straight into the sections, and the result tells whether
 * there were any.
 */
#include "tools/debug/configs/attribution_config_drawer.hpp"

#include "core/config/config_service.hpp"
#include "libs/utilities/editor_marks.hpp"
#include "tools/debug/gui/gui_tools.hpp"
#include "tools/debug/gui/object_editor.hpp"

namespace Kelvane::Tools {
namespace {

using namespace GUITools;
using Utilities::GUIToolsDrawer;

// The pointers lead into the type's own field list and hold only as long as that list does.
std::vector<const FieldInfo*> EventsOf(const TypeInfo& type) {
  std::vector<const FieldInfo*> events;
  for (const FieldInfo& field : type.Fields) {
    if (!field.IsHidden && field.GetType().Id == TypeIdOf<Core::AttributionEvent>()) events.push_back(&field);
  }
  return events;
}

void Title(std::string text) {
  Space(6);
  DrawMark(GUIToolsDrawer(std::move(text), GUIToolsDrawer::FontStyle::Bold, GUIToolsDrawer::Anchor::MiddleLeft, 18));
}

bool DrawEvents(ObjectRef section) {
  bool edited = false;
  for (const FieldInfo* field : EventsOf(section.Type)) {
    // Every event shows the same inner fields, so its key keeps their controls apart.
    const Disposable id = BeginId(field->Key);
    DrawMark(GUIToolsDrawer(field->Key + ":", GUIToolsDrawer::FontStyle::Bold));
    {
      const Disposable indent = Indent(15);
      const Disposable box = BeginSection();
      field->Edit(section.Address,
                  [&](void* event) { edited |= DrawSimpleFields(ObjectRef{field->GetType().As<TypeInfo>(), event}); });
    }
    Space(8);
  }
  return edited;
}

}  // namespace

bool AttributionConfigDrawer::Draw(Utilities::Prefs&, Core::AttributionConfig& config) {
  const ObjectRef self = Reflect(config);
  std::vector<std::string_view> events;
  // The events are left out of the plain fields because they are drawn below under their own
  // title.
  for (const FieldInfo* field : EventsOf(self.Type)) events.push_back(field->Key);
  bool edited = DrawSimpleFields(self, events);
  Title("The attribution's milestones");
  edited |= DrawEvents(self);
  Title("The game's milestones");
  for (Core::ConfigSection* section : _configs.Sections()) {
    // This config may be among the sections, and its events have been drawn already.
    if (section != &config) edited |= DrawEvents(Reflect(*section));
  }
  return edited;
}

}  // namespace Kelvane::Tools
