/*
 * Shows every configuration section under a fold and saves them together when one of them reports
 * a change. DrawSection picks the first drawer that accepts the section and otherwise falls back
 * to its plain fields. Fold states are kept in the page's preferences under the section's name.
 */
#include "tools/debug/configs/configs_entry.hpp"

#include "core/config/config_service.hpp"
#include "engine/host/host.hpp"
#include "libs/utilities/prefs.hpp"
#include "tools/debug/gui/gui_tools.hpp"
#include "tools/debug/gui/object_editor.hpp"

namespace Kelvane::Tools {
namespace {

using namespace GUITools;

/// The framework's sections first, then the game's, each by name.
std::pair<bool, std::string> OrderOf(const Core::ConfigSection* section) {
  // In names mangled by the Itanium rules a nested namespace carries its length, so Kelvane::Core
  // appears as Kelvane4Core.
  const bool ofFramework = std::string_view(typeid(*section).name()).find("Kelvane4Core") != std::string_view::npos;
  // The flag is negated because false sorts before true.
  return {!ofFramework, section->Name()};
}

}  // namespace

DebugEntryResult ConfigsEntry::Draw(Utilities::Prefs& prefs) {
  if (Button("ResetCurrentConfigToDefault")) {
    _configs.DeleteConfigsFromPersistentData();
    // Returning here skips the save below, which would write the live sections back after their
    // deletion.
    return DebugEntryResult::Restart;
  }
  std::vector<Core::ConfigSection*> sections = _configs.Sections();
  std::ranges::sort(sections, {}, OrderOf);
  bool edited = false;
  for (Core::ConfigSection* section : sections) edited |= DrawSection(*section, prefs);
  if (edited) _configs.SaveCurrentConfigOnDevice();
  return DebugEntryResult::Nothing;
}

bool ConfigsEntry::DrawSection(Core::ConfigSection& section, Utilities::Prefs& prefs) {
  const Disposable id = BeginId(section.Name());
  const std::string key = section.Name() + ".Visible";
  const bool wasOpen = prefs.GetBool(key);
  const bool open = DrawFoldout(section.Name(), wasOpen);
  prefs.SetBool(key, open);
  // Opening or closing the box is a change of the page, which writes every section as it stands.
  if (!open) return open != wasOpen;

  const bool toggled = open != wasOpen;
  if (section.IsShareable() && Button("Share↪", LabelSize)) {
    // What is shared is the copy on the device, so edits made in this pass are not in it yet.
    const auto file = Core::ConfigService::DeviceCopyOf(section);
    if (std::filesystem::exists(file)) Host::Current().Share("", file);
  }
  for (IConfigSectionDrawer* drawer : _drawers) {
    // The drawer is called before toggled is looked at, so the contents are drawn also in the pass
    // that opens the fold.
    if (drawer->Draws(section)) return drawer->DrawInternal(prefs, section) || toggled;
  }
  return DrawSimpleFields(Reflect(section)) || toggled;
}

}  // namespace Kelvane::Tools
