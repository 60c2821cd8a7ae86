/*
 * Picks which request a tapped booster button sends to the activator, by the stock in the profile
 * and the campaign on offer. Activate drops taps on a stopped level, hands AdditionalCell to its
 * own path, and for the rest looks at the stock first and a campaign second. OffersVideo tells in
 * advance whether that campaign would be a rewarded one with no UI.
 */
#include "game/core_game/hud/booster_taps.hpp"

#include "core/audio/audio_service.hpp"
#include "game/analytics/game_analytics_events.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/campaigns/tovrik_service_wrapper.hpp"
#include "game/core_game/boosters/booster_activator.hpp"
#include "game/core_game/rules/level_state.hpp"
#include "game/data/boosters/boosters_profile.hpp"
#include "game/ui/widgets/booster_badge.hpp"
#include "game/ui/widgets/last_clicks_provider.hpp"

namespace Kelvane::Zovavod {
namespace {

/// The hint reports its own use, when it knows what it has found.
BoosterActivator::UsedEvent UsedEventOf(BonusType booster) {
  switch (booster) {
    case BonusType::Shuffle:
      return ShuffleUsedEvent();
    case BonusType::NightLamp:
      return LampUsedEvent();
    case BonusType::TimerClock:
      return ClockUsedEvent();
    case BonusType::AdditionalCell:
      return AddCellUsedEvent();
    default:
      return std::nullopt;
  }
}

}  // namespace

// Looks up the same spot as a tap does, but silently, since the badges ask this without any tap.
bool BoosterTaps::OffersVideo(BonusType booster) const {
  return IsRewardedCampaignWithNoUI(
      _tovrik.CampaignFor(BoosterActivator::TappedCampaign(booster), {}, /*silent=*/true));
}

Task<> BoosterTaps::Activate(BonusType booster) {
  if (_levelState.IsLevelStopped().Value()) co_return;
  // Branches off before the check below, so a booster at work does not block the extra cell here.
  if (booster == BonusType::AdditionalCell) {
    co_await ActivateAddCell();
    co_return;
  }
  if (_activator.AnyBoosterActive()) co_return;

  if (_profile.GetBoosterAmount(booster) > 0) {
    if (booster == BonusType::Hint) _audio.PlaySound(BoosterSounds::Hint).Forget();
    if (booster == BonusType::Shuffle) _audio.PlaySound(BoosterSounds::Shuffle).Forget();
    _audio.PlaySound(UiSounds::Click).Forget();
    co_await _activator.TryActivate(booster, UsedEventOf(booster));
    co_return;
  }
  // The click is heard before whatever the campaign brings up.
  const auto campaign = _tovrik.CampaignFor(BoosterActivator::TappedCampaign(booster));
  // The campaign was fetched before this wait, so the test and the request below use the same one.
  co_await _audio.PlaySound(UiSounds::Click);
  if (IsRewardedCampaignWithNoUI(campaign)) {
    co_await _activator.TryActivateRewarded(booster, UsedEventOf(booster), campaign);
  } else {
    co_await _activator.TryActivate(booster, UsedEventOf(booster), campaign);
  }
}

Task<> BoosterTaps::ActivateAddCell() {
  constexpr BonusType Cell = BonusType::AdditionalCell;
  // A video needs an empty stock: with one cell owned, the regular request runs even if a video is
  // on offer.
  if (OffersVideo(Cell) && _profile.GetBoosterAmount(Cell) < 1) {
    co_await _audio.PlaySound(UiSounds::Click);
    _activator.TryActivateRewarded(Cell, UsedEventOf(Cell)).Forget();
    co_return;
  }
  _audio.PlaySound(UiSounds::Click).Forget();
  _lastClicks.SetLastSpotName(BoosterActivator::TappedCampaign(Cell));
  co_await _activator.TryActivate(Cell, UsedEventOf(Cell));
}

}  // namespace Kelvane::Zovavod
