/*
 * Ties the farm's first-time steps to their sources: three game events and the offer profile's
 * stream of viewed offers.
 */
#include "game/meta/module/meta_ftue_events_sender.hpp"

#include "game/analytics/game_analytics_events.hpp"
#include "game/data/offers/lto_profile.hpp"

namespace Kelvane::Zovavod {

void MetaFtueEventsSender::SubscribeSteps() {
  using enum GameEventType;
  SendOn<MainScreenShownEvent>(HOME_SHOW);
  SendOn<PlayFromMainScreenEvent>(HOME_LEVEL_CLICK);
  SendOn<SettingsOpenedFtueEvent>(SETTINGS_OPENED);
  // This step carries the offer's spot, so its event is built in a lambda.
  _subscriptions += _ltoProfile.OnLtoViewed().Subscribe(
      [this](const Tovrik::LtoInfo& offer) { Complete(BadgeTappedEvent(offer.Spot)); });
}

}  // namespace Kelvane::Zovavod
