/*
 * Recounts the star balance against the prices of the tasks still open, on the regular path or on
 * the path of the current event mode. The regular path only tops up what the remaining levels
 * cannot bring, while the event path sets the balance to the exact need, up or down. Both refuse a
 * result above the most that a save holds.
 */
#include "game/meta/tasks/currency_count_protection.hpp"

#include <algorithm>

#include "core/profile/common_profile.hpp"
#include "core/profile/profile_section.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/base/log.hpp"
#include "game/data/current/common_levels_progress.hpp"
#include "game/data/current/locations_config_provider.hpp"
#include "game/data/events/time_limited_events_currency.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/data/meta/meta_progress.hpp"
#include "game/data/rewards/currency_type.hpp"
#include "game/meta/tasks/tasks_controller.hpp"

namespace Kelvane::Zovavod {

void CurrencyCountProtection::Initialize() {
  // The order matters: a payment still owed has to leave the balance before the recount reads it.
  _tasks.SettleUnsettledPurchase();
  ProtectionAgainstLackOfStars();
}

void CurrencyCountProtection::ProtectionAgainstLackOfStars() {
  const std::string& eventId = _events.CurrentEvent.Value();
  if (eventId.empty()) {
    RecountRegular();
  } else {
    RecountEvent(eventId);
  }
}

void CurrencyCountProtection::RecountRegular() {
  if (_levels.IsSpaceLeague()) return;
  const auto open = _locations.GetMetaAllNonCompletedTasks();
  if (!open) return;

  // Added up wide: prices and level counts come from documents, and their sums may pass what an int holds.
  int64_t need = 0;
  for (const TaskSetup& task : *open) need += task.CostInStars.Stars();
  for (const LocationSetup& location : _locations.LocationsSource()->Locations) {
    // The current area is left out here, as this loop adds areas at their full price; finished
    // ones need nothing more.
    if (location.Id == _progress.CurrentLocation.Id || _progress.IsLocationFinished(location.Id)) continue;
    for (const TaskSetup& task : location.Tasks) need += task.CostInStars.Stars();
  }
  // Each level left counts as one star, and never fewer than 0 levels are left.
  const int64_t left = std::max<int64_t>(int64_t{_levels.GetLevelsCount()} - _levels.LevelsPassed().Value(), 0);
  const int balance = _wallet.Currencies.Get(CurrencyType::Star).Value();
  const int64_t stars = std::max(balance, 0);
  // With 3 stars, 5 levels left and a need of 10, 8 falls short and the target is 5; with 6 stars
  // it stays 6.
  int64_t target = stars + left < need ? need - left : stars;
  if (target > Core::MostSavedCount) {
    Log::Warning(fmt::format("The stars' recount of {} is refused: a wallet holds at most {}; the balance stays",
                             target, int64_t(Core::MostSavedCount)));
    return;
  }
  if (target != balance) _wallet.Set(CurrencyType::Star, int(target), "recount");
}

void CurrencyCountProtection::RecountEvent(const std::string& eventId) {
  // A mode whose levels have not been loaded yet has not been played through.
  if (!_profile.LevelsInfo->contains(eventId) || !_levels.AllEventLevelsPassed(eventId)) return;
  int64_t need = 0;
  for (const TaskSetup& task : _tasks.GetEventAllNonCompletedTasks(eventId)) need += task.CostInStars.Stars();
  if (need > Core::MostSavedCount) {
    Log::Warning(fmt::format("The stars' recount of the mode {} to {} is refused: a wallet holds at most {}", eventId,
                             need, int64_t(Core::MostSavedCount)));
    return;
  }
  // The difference is signed: 7 held against a need of 5 adds -2.
  const int balance = _eventStars.StarsAmount().Value();
  if (balance != need) _eventStars.AddStars(int(need) - balance, "recount");
}

}  // namespace Kelvane::Zovavod
