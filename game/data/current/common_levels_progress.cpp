/*
 * Decides which track of levels is in play and loads its levels through a small cache. The order
 * of choice is daily level, then event, then space mode, then the regular game, and most questions
 * are answered by asking IsDailyLevel, IsEventLevel and IsSpaceLeague in that order. Progress
 * lives in the profile's level records, while unfinished levels live in the section of the mode
 * that owns them. Initialize must have finished before the tracks are asked for, because the
 * records come from sections that are loaded there.
 */
#include "game/data/current/common_levels_progress.hpp"

#include "core/levels/track_load.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/log.hpp"
#include "engine/describe/enum_info.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/data/levels/daily_track.hpp"
#include "game/data/levels/player_progress.hpp"
#include "game/data/space_league/space_league_progress.hpp"

namespace Kelvane::Zovavod {

using Core::DefaultLevelsName::Common;
using Core::DefaultLevelsName::Repeat;

CommonLevelsProgress::CommonLevelsProgress(Core::CommonProfile& commonProfile, SpaceLeagueProgress& spaceLeagueProgress,
                                           TimeLimitedEventsProgress& eventsProgress, PlayerProgress& playerProgress,
                                           Core::LevelProviderService& levelProvider,
                                           Core::LevelProgressService& levelProgressService)
    : _commonProfile(commonProfile),
      _spaceLeagueProgress(spaceLeagueProgress),
      _eventsProgress(eventsProgress),
      _playerProgress(playerProgress),
      _levelProvider(levelProvider),
      _levelProgressService(levelProgressService) {}

Task<> CommonLevelsProgress::Initialize() {
  // The steps below read the level records and the saved event, so all four sections have to be
  // there first.
  co_await WhenAll(_spaceLeagueProgress.WaitForSection(), _commonProfile.WaitForSection(),
                   _playerProgress.WaitForSection(), _eventsProgress.WaitForSection());
  // The loads that this starts are not awaited, so the next step sees only the records that exist
  // by then.
  PrepareExtraTracks();
  LeaveEventWithoutLevels();
  _spaceModeSubscription =
      _spaceLeagueProgress.IsSpaceModeOn.Subscribe([this](bool isOn) { _levelProgressService.StayOnRepeat = isOn; });
}

void CommonLevelsProgress::PrepareExtraTracks() {
  std::vector<std::string> tags{DailyTrack::Tag};
  for (const TimeLimitedEventType mode : ValuesOf<TimeLimitedEventType>()) tags.push_back(WireNameOf(mode));
  for (const std::string& tag : tags) {
    // The tag is checked against the app first, so no load is begun for a track that it does not
    // have.
    if (Core::TrackLoad::IsShipped(tag) && !_commonProfile.LevelsInfo->contains(tag))
      _levelProvider.PrepareLevels(tag).Forget();
  }
}

void CommonLevelsProgress::LeaveEventWithoutLevels() {
  if (!IsEventLevel()) return;
  const std::string& event = CurrentEvent();
  const char* lack = !Core::TrackLoad::IsShipped(event)            ? "of a track that the app does not have"
                     : !_commonProfile.LevelsInfo->contains(event) ? "missing from the saved levels"
                                                                   : nullptr;
  if (!lack) return;
  // `event` refers to the property's own string, so the warning must be written before Set empties
  // it.
  Log::Warning(fmt::format("The levels of the saved event \"{}\" are {}, so the regular game goes on", event, lack));
  _eventsProgress.CurrentEvent.Set("");
  _eventsProgress.Save();
}

// The unfinished state is emptied here, so a daily level starts afresh each time. Disposing the
// result clears only the day, which is what IsDailyLevel looks at. There is a single slot for the
// day, so dispose one result before starting the next: a late disposal of the first would end the
// second.
Disposable CommonLevelsProgress::PlayDailyLevel(DateTime day, int number) {
  _dailyDay = day;
  _dailyNumber = number;
  _dailySavedLevel = {};
  return Disposable([this] { _dailyDay.reset(); });
}

bool CommonLevelsProgress::IsSpaceLeague() const {
  return !IsDailyLevel() && _spaceLeagueProgress.IsSpaceModeOn.Value();
}

const std::string& CommonLevelsProgress::CurrentEvent() const {
  // The result is a reference, so the empty name must outlive the call.
  static const std::string None;
  return IsDailyLevel() ? None : _eventsProgress.CurrentEvent.Value();
}

// An event is named here even while its track has no record, whereas ActiveTrack then falls back
// to the repeat or common track.
std::string CommonLevelsProgress::GetCurrentPackName() const {
  if (IsDailyLevel()) return DailyTrack::Tag;
  return IsEventLevel() ? CurrentEvent() : IsSpaceLeague() ? Repeat : Common;
}

int CommonLevelsProgress::GetRealLevelNumber() const {
  // The repeat chain has its own numbering, used only when the common track is finished, space
  // mode is on and no event is played. In other cases the number is that of the active track.
  const bool isInRepeatChain = !IsEventLevel() && AllLevelsPassed() && IsSpaceLeague();
  return isInRepeatChain ? _levelProgressService.GetRepeatLevelNumber() : CurrentLevelNumber();
}

OrderedMap<std::string, int> CommonLevelsProgress::GetLevelsNumberParams(bool isRealLevelNumber) const {
  int modeLevel = 0;
  for (const auto& [eventId, progress] : _eventsProgress.Progressions) {
    // Picks the number of the event track that is furthest along, or 0 when none has a record. Say
    // one track has 4 passed and is at level 5: a second with 4 passed fails 4 >= 5 and is
    // ignored, while one with 5 passed and at level 6 takes over with 6.
    if (_commonProfile.LevelsInfo->contains(eventId) && Track(eventId).PassedLevels.Value() >= modeLevel)
      modeLevel = Track(eventId).CurrentLevelNumber();
  }
  return {{"levelNumber", isRealLevelNumber ? GetRealLevelNumber() : CurrentLevelNumber()},
          {"defaultLevelNumber", Track(Common).CurrentLevelNumber()},
          {"spaceLevelNumber", IsSpaceLeague() ? Track(Repeat).CurrentLevelNumber() : 0},
          {"modeLevelNumber", modeLevel}};
}

SavedLevel& CommonLevelsProgress::GetSavedLevel() const {
  // A daily level has its own state, so playing one leaves the unfinished level of the regular
  // game or of an event untouched.
  if (IsDailyLevel()) return _dailySavedLevel;
  if (IsEventLevel()) return _eventsProgress.CurrentEventData();
  return _playerProgress;
}

void CommonLevelsProgress::WriteSavedLevel(bool immediately) const {
  // A daily level that a kill cuts short is played afresh from the calendar.
  if (IsDailyLevel()) return;
  if (IsEventLevel()) {
    _eventsProgress.Save(immediately);
  } else {
    _playerProgress.Save(immediately);
  }
}

Task<std::shared_ptr<LevelInfo>> CommonLevelsProgress::GetLevelInfo() {
  const Loaded loaded = co_await GetLevel(co_await _levelProgressService.GetLevelData());
  DropSavedLevelIfUpdated(loaded);
  // The level object is shared with the cache, and GetNumberedLevel may have put another number on
  // it, so the number is set again at each call.
  if (loaded.Level) loaded.Level->LevelNumber = GetRealLevelNumber();
  co_return loaded.Level;
}

Task<std::shared_ptr<LevelInfo>> CommonLevelsProgress::GetEventLevelInfo(std::string eventId) {
  // The level after the last passed one: with 7 passed, level 8 is loaded.
  const Loaded loaded = co_await GetEventLevelInfo(eventId, Track(eventId).PassedLevels.Value() + 1);
  DropSavedLevelIfUpdated(loaded);
  co_return loaded.Level;
}

Task<std::shared_ptr<LevelInfo>> CommonLevelsProgress::GetDailyLevelInfo() {
  co_return (co_await GetNumberedLevel({DailyTrack::Tag, _dailyNumber}, /*isRepeat=*/false)).Level;
}

Task<CommonLevelsProgress::Loaded> CommonLevelsProgress::GetLevelInfo(std::string tag, int levelIndex) {
  // Only the track changes, not the number: once the common track is finished, a request for its
  // level 12 loads level 12 of the repeat track.
  return GetNumberedLevel({AllLevelsPassed() ? Repeat : tag, levelIndex}, AllLevelsPassed());
}

Task<CommonLevelsProgress::Loaded> CommonLevelsProgress::GetEventLevelInfo(std::string eventId, int levelIndex) {
  return GetNumberedLevel({eventId, levelIndex}, AllEventLevelsPassed(eventId));
}

Task<LevelType> CommonLevelsProgress::GetLevelType(bool isNextLevel) {
  if (IsEventLevel()) {
    // For an event, false means the level passed last: with 4 passed, it asks for level 4, and
    // true asks for the track's current number.
    const Core::LevelsInfo& track = Track(CurrentEvent());
    co_return co_await GetEventLevelType(CurrentEvent(),
                                         isNextLevel ? track.CurrentLevelNumber() : track.PassedLevels.Value());
  }
  const Task<Core::LevelData> level =
      isNextLevel ? _levelProgressService.GetNextLevelData() : _levelProgressService.GetLevelData();
  co_return co_await TypeOfLevel(co_await level);
}

bool CommonLevelsProgress::IsNextLevelAtHand() const {
  if (!IsEventLevel()) return true;
  // Track needs a record, so an event without one is answered here with false.
  if (!_commonProfile.LevelsInfo || !_commonProfile.LevelsInfo->contains(CurrentEvent())) return false;
  return _levelProvider.IsLevelAtHand(CurrentEvent(), Track(CurrentEvent()).CurrentLevelNumber());
}

Task<CommonLevelsProgress::Loaded> CommonLevelsProgress::GetLevel(Core::LevelData level) {
  constexpr size_t LevelsCacheCapacity = 3;
  // A hit counts as Successful, so Updated is reported only by the load that found the change, and
  // the saved state is not dropped again on later requests.
  if (_cache.contains(level)) co_return Loaded{_cache.at(level), Core::LoadLevelResult::Successful};
  Loaded loaded;
  try {
    loaded = co_await _levelProvider.GetLevel<LevelInfo>(level.Tag, level.Index);
  } catch (const Error& failure) {
    // `loaded` is still as it was made, without a level, so the caller gets null and not an
    // exception.
    Log::Error(fmt::format("Level {} of {} is damaged: {}", level.Index, level.Tag, failure.what()));
  }
  if (loaded.Level) {
    // The cache is emptied whole and not by age: with three levels held, a fourth leaves only
    // itself. Levels already handed out live on through their shared pointers.
    if (_cache.size() >= LevelsCacheCapacity) _cache.clear();
    _cache.emplace(level, loaded.Level);
  }
  co_return loaded;
}

Core::LevelsInfo& CommonLevelsProgress::Track(const std::string& tag) const {
  // The tag must have a record, as `at` throws without one. Where it may be missing, ask
  // `contains` first, as ActiveTrack does.
  return _commonProfile.LevelsInfo->at(tag);
}

// A daily level has no track here: it rules out both the event and the league, so the common track
// is returned while it is played.
Core::LevelsInfo& CommonLevelsProgress::ActiveTrack() const {
  if (IsEventLevel() && _commonProfile.LevelsInfo->contains(CurrentEvent())) return Track(CurrentEvent());
  return Track(IsSpaceLeague() ? Repeat : Common);
}

Task<CommonLevelsProgress::Loaded> CommonLevelsProgress::GetNumberedLevel(Core::LevelData level, bool isRepeat) {
  const Loaded loaded = co_await GetLevel(level);
  if (loaded.Level) {
    loaded.Level->IsRepeat = isRepeat;
    loaded.Level->LevelNumber = level.Index;
  }
  co_return loaded;
}

Task<LevelType> CommonLevelsProgress::TypeOfLevel(Core::LevelData level) {
  const Loaded loaded = co_await GetLevel(level);
  co_return loaded.Level ? loaded.Level->LevelType : LevelType::Standard;
}

void CommonLevelsProgress::DropSavedLevelIfUpdated(const Loaded& loaded) {
  if (loaded.Result != Core::LoadLevelResult::Updated) return;
  // The state cleared is that of the mode active at this moment. The provider is told last, once
  // the stale state is gone and its save has been asked for.
  GetSavedLevel().ClearSavedLevel();
  WriteSavedLevel();
  _levelProvider.ClearUpdatedLevels();
}

}  // namespace Kelvane::Zovavod
