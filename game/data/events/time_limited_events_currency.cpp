/*
 * Keeps the stars and the level progress of the event that the player is in. Both classes start
 * from CurrentEvent: one turns it into a configured item and then into the wallet currency to
 * change, the other uses it as the key of the track in the profile. An event must therefore be
 * current before stars or tracks are asked for, which IsCurrent tells.
 */
#include "game/data/events/time_limited_events_currency.hpp"

#include "core/levels/level_provider_service.hpp"
#include "core/profile/common_profile.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/base/errors.hpp"
#include "engine/base/saturating.hpp"
#include "engine/describe/enum_info.hpp"
#include "game/data/events/time_limited_events_progress.hpp"

namespace Kelvane::Zovavod {

// The item kept in the progress record serves when the configuration no longer lists the event.
// The result may refer into the configured Items, which a remote update replaces, so use it at
// once and do not store it.
const EventConfigItemData& TimeLimitedEventsCurrency::EventConfig() const {
  const std::string& eventId = _progress.CurrentEvent.Value();
  if (const EventConfigItemData* item = _config.Events.TryGetItem(eventId)) return *item;
  EventProgressData& record = _progress.GetEventProgress(eventId);
  if (!record.ConfigItemData) throw Error("The event " + eventId + " has no configuration");
  return *record.ConfigItemData;
}

std::string TimeLimitedEventsCurrency::Currency() const { return std::string(WireNameOf(EventConfig().CurrencyType)); }

bool TimeLimitedEventsCurrency::IsCurrent() const { return !_progress.CurrentEvent.Value().empty(); }

std::string CurrentStarIcon(const Core::CommonConfig& config, TimeLimitedEventsCurrency& eventStars,
                            MetaCurrency& farmStars) {
  return eventStars.IsCurrent() ? StarIcon(config, eventStars) : StarIcon(config, farmStars);
}

// The property is that of the event current at the call; after a change of event it has to be
// asked for again.
ReadOnlyReactiveProperty<int> TimeLimitedEventsCurrency::StarsAmount() const {
  return _wallet.Currencies.Get(EventConfig().CurrencyType);
}

void TimeLimitedEventsCurrency::AddStars(const std::string& source) {
  AddStars(EventConfig().IncreaseCurrencyCount, source);
}

void TimeLimitedEventsCurrency::AddStars(int amount, const std::string& source) {
  _wallet.Add(EventConfig().CurrencyType, amount, source);
}

void TimeLimitedEventsCurrency::TryDecreaseStars(const std::string& source) {
  TryDecreaseStars(EventConfig().DecreaseCurrencyCount, source);
}

void TimeLimitedEventsCurrency::TryDecreaseStars(int amount, const std::string& source) {
  _wallet.Remove(EventConfig().CurrencyType, amount, source);
}

void TimeLimitedEventsCurrency::ResetStars(const std::string& source) {
  _wallet.Set(EventConfig().CurrencyType, 0, source);
}

void TimeLimitedEventsCurrency::SetStarsDebug(int amount) { _wallet.Set(EventConfig().CurrencyType, amount, "debug"); }

Core::LevelsInfo& TimeLimitedEventsProgressController::CurrentTrack() const {
  return _profile.LevelsInfo->at(_progress.CurrentEvent.Value());
}

void TimeLimitedEventsProgressController::Increase() {
  Core::LevelsInfo& track = CurrentTrack();
  // At the end of the track nothing changes and nothing is saved: with 50 levels, 49 passed
  // becomes 50, and a further win returns here.
  if (track.PassedLevels.Value() >= _levels.GetLevelsCount(_progress.CurrentEvent.Value())) return;
  track.PassedLevels.Set(SaturatingAdd(track.PassedLevels.Value(), 1));
  track.LevelAttempts.Set(1);
  _profile.Save();
}

void TimeLimitedEventsProgressController::ResetLevelAttempts() { CurrentTrack().LevelAttempts.Set(1); }

void TimeLimitedEventsProgressController::Fail() {
  // Attempts count from 1, so the first failure on a level makes it 2.
  CurrentTrack().LevelAttempts.Set(SaturatingAdd(CurrentTrack().LevelAttempts.Value(), 1));
}

}  // namespace Kelvane::Zovavod
