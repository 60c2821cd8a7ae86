/*
 * Describes the player's saved progress and carries saves of older versions over to the current
 * fields. The level counts that the game reads live in the tracks of the common profile, so
 * CurrentLevel and the reset of the round go through Track. Migrations that touch only this
 * section run at once; those that need the tracks are handed to WhenCommonProfileIsLoaded, which
 * first waits for the other section.
 */
#include "game/data/levels/player_progress.hpp"

#include "core/levels/track_load.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/base/log.hpp"

namespace Kelvane::Zovavod {

using Core::DefaultLevelsName::Common;
using Core::DefaultLevelsName::Repeat;

namespace {

// The error_code overload reports a failure instead of throwing. On an error remove_all returns
// the largest unsigned value, which would also count as "existed", so the failure has to be tested
// first.
void DeleteLevelPacks() {
  std::error_code failure;
  const bool existed = std::filesystem::remove_all(Core::TrackCache::Root(), failure) > 0;
  Log::Info(failure   ? "Error deleting folder: " + failure.message()
            : existed ? "Folder deleted successfully."
                      : "Folder not found.");
}

}  // namespace

void PlayerProgress::Describe(Type<PlayerProgress>& type) {
  type.Bases<ProfileSection>();
  type.Field("IsFirstGame", &PlayerProgress::IsFirstGame);
  type.Field("RevivedCurrentLevel", &PlayerProgress::RevivedCurrentLevel);
  type.Field("AddedCell", &PlayerProgress::AddedCell);
  type.Field("UsedLamp", &PlayerProgress::UsedLamp);
  type.Field("ClockTutorialTriggered", &PlayerProgress::ClockTutorialTriggered);
  type.Field("ShownClock", &PlayerProgress::ShownClock);
  // The range starts at -1 rather than 0 because -1 stands for no saved time.
  type.Field("CurTimerValue", &PlayerProgress::CurTimerValue).Range(-1, Core::MostSavedCount);
  type.Field("CurAIHits", &PlayerProgress::CurAIHits).Range(0, Core::MostSavedCount);
  type.Field("EatenAnimal", &PlayerProgress::EatenAnimal);
  type.Field("OnFieldAnimals", &PlayerProgress::OnFieldAnimals);
  type.Field("StackAnimals", &PlayerProgress::StackAnimals);
  type.Field("Shuffled", &PlayerProgress::Shuffled);
  type.Field("NewsFeedUnlocked", &PlayerProgress::NewsFeedUnlocked);
  type.Field("AnimalsSwipesCount", &PlayerProgress::AnimalsSwipesCount).Range(0, Core::MostSavedCount);
  type.Field("BoostersUsedCount", &PlayerProgress::BoostersUsedCount).Range(0, Core::MostSavedCount);
  type.Field("CurrentSpaceRound", &PlayerProgress::_currentSpaceRound).Range(0, Core::MostSavedCount);
  type.Field("SpaceLevelsPassed", &PlayerProgress::_spaceLevelsPassed).Range(0, Core::MostSavedCount);
  type.Field("PassedLevels", &PlayerProgress::_passedLevels).Range(0, Core::MostSavedCount);
  type.Field("LevelsPassed", &PlayerProgress::_levelsPassed).Range(0, Core::MostSavedCount);
  type.Field("IsLevelProgressRestored", &PlayerProgress::IsLevelProgressRestored);
  Core::BumpToVersion(type, "2.3.0", &PlayerProgress::BumpTo230);
  Core::BumpToVersion(type, "3.0.0", &PlayerProgress::BumpTo300);
  Core::BumpToVersion(type, "3.4.0", &PlayerProgress::BumpTo340);
  // This is minor version 14, so it comes after 3.4.0 although 314 is less than 340.
  Core::BumpToVersion(type, "3.14.0", &PlayerProgress::BumpTo314);
  Core::BumpToVersion(type, "3.15.0", &PlayerProgress::BumpTo315);
  Core::BumpToVersion(type, "4.2.0", &PlayerProgress::BumpTo420);
  Core::BumpToVersion(type, "4.3.1", &PlayerProgress::BumpTo431);
}

int PlayerProgress::CurrentLevel() const { return Track(Common).PassedLevels.Value() + 1; }

// The flag is a saved field, so the answer holds across runs and for higher thresholds: once level
// 10 has met a threshold of 10, a later call with 30 still returns true.
bool PlayerProgress::CanShowNewsFeed(int showLevelNumber) {
  if (CurrentLevel() >= showLevelNumber) NewsFeedUnlocked = true;
  return NewsFeedUnlocked;
}

// Clears only the completed count of the repeat track; its passed levels stay.
void PlayerProgress::ResetSpaceLeagueRound() { Track(Repeat).CompletedLevelsCount.Set(0); }

// Being const does not protect the profile: the member is a reference, so callers get a track that
// they can change.
Core::LevelsInfo& PlayerProgress::Track(const std::string& tag) const { return _commonProfile.LevelsInfo->at(tag); }

void PlayerProgress::BumpTo230() { _levelsPassed.Set(_passedLevels); }

// Leaves one of two values: 0 to 19 passed levels become 0, and 20 or more become 20. The saved
// level goes too, all but its revive flag.
void PlayerProgress::BumpTo300() {
  constexpr int KeptLevels = 20;
  _levelsPassed.Set(_levelsPassed.Value() < KeptLevels ? 0 : KeptLevels);
  ClearSavedLevel();
}

// Replaces the counts of both tracks with the old counters. These are read when the wait ends, not
// when the migration is called.
void PlayerProgress::BumpTo340() {
  WhenCommonProfileIsLoaded([this] {
    Track(Common).PassedLevels.Set(_levelsPassed.Value());
    Track(Repeat).PassedLevels.Set(_spaceLevelsPassed.Value());
    ClearSavedLevel();
  }).Forget();
}

void PlayerProgress::BumpTo314() { NewsFeedUnlocked = true; }

void PlayerProgress::BumpTo315() {
  WhenCommonProfileIsLoaded([this] {
    Track(Repeat).CompletedLevelsCount.Set(_currentSpaceRound.Value());
    ClearSavedLevel();
    DeleteLevelPacks();
  }).Forget();
}

// Caps the passed levels at the length of the track: 120 passed of 100 become 100, while 80 stay
// 80.
void PlayerProgress::BumpTo420() {
  WhenCommonProfileIsLoaded([this] {
    Core::LevelsInfo& repeat = Track(Repeat);
    // A save from before the tracks were counted does not know the count yet; the levels it has passed stay.
    if (repeat.LevelsCount > 0) repeat.PassedLevels.Set(std::min(repeat.PassedLevels.Value(), repeat.LevelsCount));
  }).Forget();
}

// Unlike the step for 3.15.0, this one keeps the unfinished level and removes only the packs.
void PlayerProgress::BumpTo431() { WhenCommonProfileIsLoaded(DeleteLevelPacks).Forget(); }

// The callable is taken by value so that the coroutine owns it while suspended. Callers forget the
// task, so an object captured by the callable must outlive the wait.
Task<> PlayerProgress::WhenCommonProfileIsLoaded(std::function<void()> migrate) {
  co_await _commonProfile.WaitForSection();
  migrate();
}

}  // namespace Kelvane::Zovavod
