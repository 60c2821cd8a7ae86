/*
 * Draws the analytics page anew on each pass and edits the config in place. Every function returns
 * whether something was edited, and the results are joined up to the page, which remembers the
 * answer for its next pass. The stored data lists only what is switched off, while the checkboxes
 * show what is sent, so values are inverted on the way in and out.
 */
#include "tools/debug/configs/analytics_config_drawer.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "libs/utilities/prefs.hpp"
#include "tools/debug/gui/gui_tools.hpp"
#include "tools/debug/gui/object_editor.hpp"

namespace Kelvane::Tools {
namespace {

using namespace GUITools;
using EventData = Core::AnalyticsDriverConfig::EventData;

constexpr float PropertiesSpace = 12;

/// The keys of the user properties that a driver takes: each with its "-", then a "+" that adds an empty one.
bool DrawProperties(std::vector<std::string>& properties) {
  const Disposable section = BeginSection("Supported Properties");
  bool edited = false;
  for (size_t index = 0; index < properties.size(); ++index) {
    // The buttons of all rows have the same label, so the index is what tells them apart.
    const Disposable id = BeginId(std::to_string(index));
    edited |= DrawTextBox(fmt::format("Property {}", index), properties[index], LabelSize);
    SameRow();
    if (Button("-", EditButtonSize)) {
      properties.erase(properties.begin() + std::ptrdiff_t(index));
      // The erased row shifts those after it, so this pass stops here and the next one draws the
      // list with its new indices.
      return true;
    }
  }
  if (Button("+", EditButtonSize)) {
    properties.emplace_back();
    edited = true;
  }
  return edited;
}

bool DrawEvent(const Core::EventSchema& event, EventData& data) {
  const Disposable id = BeginId(event.Name);
  bool sent = !data.FullyDisabled;
  bool edited = DrawToggle(data.Name, sent);
  data.FullyDisabled = !sent;
  // An event that is not sent at all shows no parameters, but those switched off earlier stay in
  // its data.
  if (!sent) return edited;

  for (const std::string_view parameter : event.Parameters) {
    const std::string key(parameter);
    // A parameter counts as sent unless it is listed, so one newly added to an event starts
    // switched on.
    bool kept = !data.DisabledParams.contains(key);
    FieldLabel(" ", EditButtonSize);
    edited |= DrawToggle(key, kept);
    if (kept) {
      data.DisabledParams.erase(key);
    } else {
      data.DisabledParams.insert(key);
    }
  }
  return edited;
}

}  // namespace

void AnalyticsConfigDrawer::Prune(Core::AnalyticsDriverConfig& driver) const {
  std::erase_if(driver.EventsData, [this](const EventData& data) {
    return !data.MakeSense() || std::ranges::find(_events, data.Name, &Core::EventSchema::Name) == _events.end();
  });
}

bool AnalyticsConfigDrawer::Draw(Utilities::Prefs& prefs, Core::AnalyticsConfig& config) {
  // An entry is pruned only after a pass without edits. One flag serves all three drivers, so an
  // edit to one puts off the pruning of the others as well.
  if (!_changed) {
    Prune(config.FirebaseDriverData);
    Prune(config.TovrikDriverData);
    Prune(config.AppMetricaDriverData);
  }
  bool edited = DrawSimpleFields(Reflect(config), {"FirebaseDriverData", "TovrikDriverData", "AppMetricaDriverData"});
  // The "|=" always evaluates its right side, so the drivers below an edit are still drawn in the
  // same pass.
  edited |= DrawDriver(prefs, "Firebase", config.FirebaseDriverData, Reflect(config.FirebaseDriverData));
  edited |= DrawDriver(prefs, "Tovrik", config.TovrikDriverData, Reflect(config.TovrikDriverData));
  edited |= DrawDriver(prefs, "AppMetrica", config.AppMetricaDriverData, Reflect(config.AppMetricaDriverData));
  _changed = edited;
  return edited;
}

bool AnalyticsConfigDrawer::DrawDriver(Utilities::Prefs& prefs, const std::string& name,
                                       Core::AnalyticsDriverConfig& driver, ObjectRef fields) {
  const Disposable id = BeginId(name);
  bool edited = DrawToggle("##Enabled", driver.Enabled);
  SameRow();
  const std::string key = "AnalyticsConfigDrawer." + name;
  // Each driver's fold is kept in the preferences under its own key. A disabled driver is passed
  // as folded, and that is stored, so it does not unfold by itself when enabled again.
  prefs.SetBool(key, DrawFoldout(name, prefs.GetBool(key) && driver.Enabled));
  if (!prefs.GetBool(key)) return edited;

  edited |= DrawSimpleFields(fields, {"Enabled", "Properties", "EventsData"});
  Space(PropertiesSpace);
  edited |= DrawProperties(driver.Properties);
  const Disposable section = BeginSection("Supported Events");
  for (const Core::EventSchema* event : _events) {
    const auto stored = std::ranges::find(driver.EventsData, event->Name, &EventData::Name);
    // The edit works on a copy, and an event without an entry starts from one that disables
    // nothing. The config stays untouched unless something was clicked.
    EventData data = stored != driver.EventsData.end() ? *stored : EventData{std::string(event->Name)};
    if (!DrawEvent(*event, data)) continue;
    // The old entry goes before the new one is added at the end, so an event has at most one.
    // Switching a parameter off stores an entry, and switching it on again leaves none.
    std::erase_if(driver.EventsData, [&](const EventData& other) { return other.Name == data.Name; });
    if (data.MakeSense()) driver.EventsData.push_back(data);
    edited = true;
  }
  return edited;
}

}  // namespace Kelvane::Tools
