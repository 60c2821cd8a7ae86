#pragma once

#include "core/levels/level_progress_service.hpp"
#include "core/levels/level_provider_service.hpp"
#include "core/profile/levels_info.hpp"
#include "engine/base/date_time.hpp"
#include "engine/base/disposable.hpp"
#include "engine/base/ordered_map.hpp"
#include "game/data/levels/level_info.hpp"
#include "game/data/levels/saved_level.hpp"

namespace Kelvane::Zovavod {

class PlayerProgress;
class SpaceLeagueProgress;
class TimeLimitedEventsProgress;

/// The game's one view of the tracks of levels: which is active (the current event's, else "repeat" in space mode, else
/// "common"), which level comes now, and its document. Level numbers start at 1. A daily level stands apart from them
/// all: while one is played there is no event and no league, and its unfinished state is never saved.
class CommonLevelsProgress final : public Object {
 public:
  using Loaded = Core::LoadedLevel<LevelInfo>;

  CommonLevelsProgress(Core::CommonProfile& commonProfile, SpaceLeagueProgress& spaceLeagueProgress,
                       TimeLimitedEventsProgress& eventsProgress, PlayerProgress& playerProgress,
                       Core::LevelProviderService& levelProvider, Core::LevelProgressService& levelProgressService);

  Task<> Initialize();

  /// Until the result is disposed, the level of the daily track with that number is played for the day.
  Disposable PlayDailyLevel(DateTime day, int number);
  bool IsDailyLevel() const { return _dailyDay.has_value(); }
  /// Only while a daily level is played.
  DateTime DailyDay() const { return _dailyDay.value(); }
  bool IsSpaceLeague() const;
  /// Empty in the regular game.
  const std::string& CurrentEvent() const;
  bool IsEventLevel() const { return !CurrentEvent().empty(); }
  std::string GetCurrentPackName() const;
  ReadOnlyReactiveProperty<int> LevelsPassed() const { return ActiveTrack().PassedLevels; }
  int CurrentLevelNumber() const { return ActiveTrack().CurrentLevelNumber(); }
  /// The number that the player is shown.
  int GetRealLevelNumber() const;
  int GetLevelsCount() const { return Track(GetCurrentPackName()).LevelsCount; }
  int GetEventLevelsCount(const std::string& eventId) const { return Track(eventId).LevelsCount; }
  bool AllLevelsPassed() const { return Track(Core::DefaultLevelsName::Common).IsFinished(); }
  /// Those of the regular track, whichever is active.
  int CommonLevelsPassed() const { return Track(Core::DefaultLevelsName::Common).PassedLevels.Value(); }
  bool AllEventLevelsPassed(const std::string& eventId) const { return Track(eventId).IsFinished(); }
  bool CurrentTleFinished() const { return IsEventLevel() && AllEventLevelsPassed(CurrentEvent()); }
  /// The level numbers that analytics events and campaign spots carry.
  OrderedMap<std::string, int> GetLevelsNumberParams(bool isRealLevelNumber) const;

  /// The unfinished level of the active track.
  SavedLevel& GetSavedLevel() const;
  /// Has the section that holds it saved at the end of the frame.
  void WriteSavedLevel(bool immediately = false) const;

  /// The level to play now, or null when it cannot be read. A level whose pack has changed loses its saved state.
  Task<std::shared_ptr<LevelInfo>> GetLevelInfo();
  Task<std::shared_ptr<LevelInfo>> GetEventLevelInfo(std::string eventId);
  /// The daily level being played.
  Task<std::shared_ptr<LevelInfo>> GetDailyLevelInfo();
  /// From the repeat track instead, once the common one is finished.
  Task<Loaded> GetLevelInfo(std::string tag, int levelIndex);
  Task<Loaded> GetEventLevelInfo(std::string eventId, int levelIndex);
  /// Standard when the level cannot be read.
  Task<LevelType> GetLevelType(bool isNextLevel);
  /// Whether the next level can be read as the device has it: an event's levels come with its own download.
  bool IsNextLevelAtHand() const;
  Task<LevelType> GetEventLevelType(std::string eventId, int levelIndex) { return TypeOfLevel({eventId, levelIndex}); }
  /// Everyone gets the same object until the cache is emptied. A damaged document is logged, and counts as Failed.
  Task<Loaded> GetLevel(Core::LevelData level);
  void ClearCache() { _cache.clear(); }

 private:
  /// Starts the load of each event mode's track and of the daily track that the app has and the save does not know yet,
  /// which gives it its record. The tracks that the save knows are loaded with the regular ones.
  void PrepareExtraTracks();
  /// A saved event whose levels are gone, or were never recorded, cannot be played: the regular game goes on.
  void LeaveEventWithoutLevels();
  Core::LevelsInfo& Track(const std::string& tag) const;
  /// An event whose levels have not been loaded yet has no track.
  Core::LevelsInfo& ActiveTrack() const;
  Task<Loaded> GetNumberedLevel(Core::LevelData level, bool isRepeat);
  Task<LevelType> TypeOfLevel(Core::LevelData level);
  void DropSavedLevelIfUpdated(const Loaded& loaded);

  Core::CommonProfile& _commonProfile;
  SpaceLeagueProgress& _spaceLeagueProgress;
  TimeLimitedEventsProgress& _eventsProgress;
  PlayerProgress& _playerProgress;
  Core::LevelProviderService& _levelProvider;
  Core::LevelProgressService& _levelProgressService;
  std::optional<DateTime> _dailyDay;
  int _dailyNumber = 0;
  /// A daily level's unfinished state, which lasts as long as the level does.
  mutable SavedLevel _dailySavedLevel;
  std::map<Core::LevelData, std::shared_ptr<LevelInfo>> _cache;
  Disposable _spaceModeSubscription;
};

}  // namespace Kelvane::Zovavod
