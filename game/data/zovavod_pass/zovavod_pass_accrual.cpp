/*
 * Turns a won level into horseshoes: the mode, the current event, the level's type and the
 * configuration give the count, which the currency then adds for the active passes.
 */
#include "game/data/zovavod_pass/zovavod_pass_accrual.hpp"

#include "engine/base/log.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/data/space_league/space_league_progress.hpp"
#include "game/data/zovavod_pass/zovavod_pass_currency.hpp"
#include "game/data/zovavod_pass/zovavod_pass_extension.hpp"

namespace Kelvane::Zovavod {

void ZovavodPassAccrual::AddForWonLevel(LevelType levelType) {
  try {
    const int count = ZovavodPassExtension::GetHorseshoeCount(
        _spaceLeague.IsSpaceModeOn.Value(), !_events.CurrentEvent.Value().empty(), levelType, _config);
    _currency.TryAdd(count, "default");
  } catch (const std::exception& failure) {
    // A pass with an unsupported currency ends up here; what was added for currencies before it
    // stays added.
    Log::Error(std::string("ZovavodPass: the won level's horseshoes were not added: ") + failure.what());
  }
}

}  // namespace Kelvane::Zovavod
