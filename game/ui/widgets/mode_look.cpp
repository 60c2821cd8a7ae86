/*
 * Chooses which look is visible each time the component is enabled. An event that changes while it
 * stays enabled shows only at the next enabling.
 */
#include "game/ui/widgets/mode_look.hpp"

#include "game/data/events/time_limited_events_progress.hpp"

namespace Kelvane::Zovavod {

void ModeLook::Describe(Type<ModeLook>& type) {
  type.Bases<Component>();
  type.Field("_regular", &ModeLook::_regular);
  type.Field("_modes", &ModeLook::_modes);
}

void ModeLook::OnEnable() {
  const std::string current = _events ? _events->CurrentEvent.Value() : "";
  bool dressed = false;
  for (const auto& [mode, look] : _modes) {
    // A mode listed without a node does not count as dressed, so the regular look appears.
    if (!look) continue;
    look->SetActive(mode == current);
    dressed = dressed || mode == current;
  }
  if (_regular) _regular->SetActive(!dressed);
}

}  // namespace Kelvane::Zovavod
