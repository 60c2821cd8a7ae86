#include "game/meta/tasks/currency_count_protection.hpp"

#include <algorithm>

#include "core/wallet/wallet.hpp"
#include "game/data/boosters/currency_type.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/data/levels/common_levels_progress.hpp"
#include "game/data/meta/locations_config_provider.hpp"
#include "game/data/meta/meta_progress.hpp"
#include "game/meta/tasks/tasks_controller.hpp"

namespace Kelvane::Zovavod {

void CurrencyCountProtection::Initialize() {
  _tasks.SettleUnsettledPurchase();
  ProtectionAgainstLackOfStars();
}

void CurrencyCountProtection::ProtectionAgainstLackOfStars() {
  if (_events.CurrentEvent.Value().empty()) RecountRegular();
}

void CurrencyCountProtection::RecountRegular() {
  if (_levels.IsSpaceLeague()) return;
  const auto open = _locations.GetMetaAllNonCompletedTasks();
  if (!open) return;

  int need = 0;
  for (const TaskSetup& task : *open) need += task.CostInStars.Stars();
  for (const LocationSetup& location : _locations.LocationsSource()->Locations) {
    if (location.Id == _progress.CurrentLocation.Id || _progress.IsLocationFinished(location.Id)) continue;
    for (const TaskSetup& task : location.Tasks) need += task.CostInStars.Stars();
  }
  const int left = std::max(_levels.GetLevelsCount() - _levels.LevelsPassed().Value(), 0);
  const int balance = _wallet.Currencies.Get(CurrencyType::Star).Value();
  const int stars = std::max(balance, 0);
  const int target = stars + left < need ? need - left : stars;
  if (target != balance) _wallet.Set(CurrencyType::Star, target, "recount");
}

}  // namespace Kelvane::Zovavod
