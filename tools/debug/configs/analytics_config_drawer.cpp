#include "tools/debug/configs/analytics_config_drawer.hpp"

#include "libs/utilities/prefs.hpp"
#include "tools/debug/gui/gui_tools.hpp"
#include "tools/debug/gui/object_editor.hpp"

namespace Kelvane::Tools {
namespace {

using namespace GUITools;
using EventData = Core::AnalyticsDriverConfig::EventData;

bool DrawEvent(const Core::EventSchema& event, EventData& data) {
  const Disposable id = BeginId(event.Name);
  bool sent = !data.FullyDisabled;
  bool edited = DrawToggle(data.Name, sent);
  data.FullyDisabled = !sent;
  if (!sent) return edited;

  for (const std::string_view parameter : event.Parameters) {
    const std::string key(parameter);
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

bool AnalyticsConfigDrawer::Draw(Utilities::Prefs& prefs, Core::AnalyticsConfig& config) {
  bool edited = DrawSimpleFields(Reflect(config), {"FirebaseDriverData", "TovrikDriverData", "AppMetricaDriverData"});
  edited |= DrawDriver(prefs, "Firebase", config.FirebaseDriverData, Reflect(config.FirebaseDriverData));
  edited |= DrawDriver(prefs, "Tovrik", config.TovrikDriverData, Reflect(config.TovrikDriverData));
  edited |= DrawDriver(prefs, "AppMetrica", config.AppMetricaDriverData, Reflect(config.AppMetricaDriverData));
  return edited;
}

bool AnalyticsConfigDrawer::DrawDriver(Utilities::Prefs& prefs, const std::string& name,
                                       Core::AnalyticsDriverConfig& driver, ObjectRef fields) {
  const Disposable id = BeginId(name);
  bool edited = DrawToggle("##Enabled", driver.Enabled);
  SameRow();
  const std::string key = "AnalyticsConfigDrawer." + name;
  prefs.SetBool(key, DrawFoldout(name, prefs.GetBool(key) && driver.Enabled));
  if (!prefs.GetBool(key)) return edited;

  edited |= DrawSimpleFields(fields, {"Enabled", "EventsData"});
  const Disposable section = BeginSection("Supported Events");
  for (const Core::EventSchema* event : _events) {
    const auto stored = std::ranges::find(driver.EventsData, event->Name, &EventData::Name);
    EventData data = stored != driver.EventsData.end() ? *stored : EventData{std::string(event->Name)};
    if (!DrawEvent(*event, data)) continue;
    std::erase_if(driver.EventsData, [&](const EventData& other) { return other.Name == data.Name; });
    if (data.MakeSense()) driver.EventsData.push_back(data);
    edited = true;
  }
  return edited;
}

}  // namespace Kelvane::Tools
