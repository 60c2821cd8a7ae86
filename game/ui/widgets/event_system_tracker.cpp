/*
 * Polls for a pointer press on each update and, when there is one, passes two texts to the crash
 * reporter. Without a reporter it does nothing.
 */
#include "game/ui/widgets/event_system_tracker.hpp"

#include "core/services/service.hpp"
#include "engine/input/event_system.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/node.hpp"
#include "game/analytics/crash_keys.hpp"

namespace Kelvane::Zovavod {

void EventSystemTracker::Update() {
  if (!_crashReporter || !Input::WasPointerPressed()) return;
  const std::vector<Node*> hits = EventSystem::RaycastInterface(Input::PointerPosition());
  const Node* pressed = EventSystem::Current().HandlerAt(Input::PointerPosition());

  // A press handled by a node named Play, with interface under the pointer, gives "Current
  // Selected GO:Play;Is Over GO:True".
  std::string click = pressed ? fmt::format("Current Selected GO:{};", pressed->Name()) : "";
  click += hits.empty() ? "Is Over GO:False" : "Is Over GO:True";
  std::string raycasts;
  // With no hits this text stays empty but is still passed on.
  for (const Node* hit : hits) raycasts += fmt::format("Name: {};", hit->Name());
  _crashReporter->SetCustomKey(std::string(CommonServices::CrashlyticsCustomKeys::LastClick), click);
  _crashReporter->SetCustomKey(std::string(CommonServices::CrashlyticsCustomKeys::LastRaycasts), raycasts);
}

}  // namespace Kelvane::Zovavod
