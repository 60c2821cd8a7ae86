/*
 * Rewrites the progress of a profile so that the game goes on from a chosen level. Construction
 * starts a task that first waits for the level data and for the restorer, then sets the passed
 * levels, and then brings boosters, tutorials, the farm and the album into line with them. The
 * later steps take the same level number, which has to be a real one by then. Nearly all
 * thresholds are compared with "greater than": a player who stands at a level has not yet been
 * through what it brings.
 */
#include "tools/driver/head_start.hpp"

#include "core/collections/collections_config.hpp"
#include "core/levels/level_progress_service.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/base/strings.hpp"
#include "game/core_game/tutorials/tutor_progress.hpp"
#include "game/data/boosters/boosters_config.hpp"
#include "game/data/boosters/game_modules_profile.hpp"
#include "game/data/collections/collections_progress.hpp"
#include "game/data/current/locations_config_provider.hpp"
#include "game/data/levels/player_progress.hpp"
#include "game/data/meta/locations_source.hpp"
#include "game/data/meta/meta_progress.hpp"
#include "game/data/tutorials/meta_tutorial_progress.hpp"
#include "game/starter/progress_restorer.hpp"
#include "libs/utilities/collections.hpp"

namespace Kelvane::Tools {

using namespace Zovavod;

namespace {

// Where the common track brings in each new thing.
constexpr int FirstMixedLevel = 4;
// A start at level 16 still meets the cart's tutorials; from 17 on they count as done.
constexpr int FirstCartLevel = 16;
constexpr int FirstTimerLevel = 20;
constexpr int FirstElectricLevel = 24;
constexpr int FirstFarmerLevel = 32;
// Settles both the unlocking of the clock booster and its tutorial, so that the two stay together.
constexpr int SecondTimerLevel = 35;
constexpr int FirstWolfLevel = 43;

}  // namespace

HeadStart::HeadStart(int level, Core::CommonProfile& profile, PlayerProgress& playerProgress,
                     GameModulesProfile& modules, BoostersConfig& boosters, TutorProgress& tutors,
                     Core::LevelProgressService& levels, Zovavod::ProgressRestorer& restorer,
                     Zovavod::MetaProgress& metaProgress, Zovavod::LocationsConfigProvider& locations,
                     Zovavod::MetaTutorialProgress& metaTutorial, Zovavod::CollectionsProgress& collections,
                     Collections::CollectionsConfig& collectionsConfig)
    : _profile(profile),
      _playerProgress(playerProgress),
      _modules(modules),
      _boosters(boosters),
      _tutors(tutors),
      _levels(levels),
      _restorer(restorer),
      _metaProgress(metaProgress),
      _locations(locations),
      _metaTutorial(metaTutorial),
      _collections(collections),
      _collectionsConfig(collectionsConfig) {
  // The task runs on by itself after the constructor returns, so the profile may not be changed
  // yet at that point, and the objects passed in must outlive the task.
  Apply(level).Forget();
}

std::optional<int> HeadStart::ParseLevel(std::string_view word) {
  if (word == "past-campaign") return PastTheCampaign;
  const std::optional<int> level = Strings::Parse<int>(word);
  // Text that is no number, 0 and negative numbers all give nothing.
  return level && *level >= 1 ? level : std::nullopt;
}

Task<> HeadStart::Apply(int level) {
  // By then the sections have been loaded, and the lengths of the tracks are known. The player asked for is the one
  // the start finds, whatever it would have put back.
  co_await _levels.GetLevelData();
  co_await _restorer.Restored();
  Core::LevelsInfo& common = _profile.LevelsInfo->at(Core::DefaultLevelsName::Common);
  if (level == PastTheCampaign) level = common.LevelsCount + 1;
  // Passed levels are one fewer than the level to play. With 100 common levels, level 40 gives 39
  // and 0, level 101 gives 100 and 0, and level 103 gives 100 and 2 in the repeat track.
  common.PassedLevels.Set(std::clamp(level - 1, 0, common.LevelsCount));
  _profile.LevelsInfo->at(Core::DefaultLevelsName::Repeat)
      .PassedLevels.Set(std::max(0, level - 1 - common.LevelsCount));
  _playerProgress.ClearSavedLevel();
  UnlockBoosters(level);
  TeachTutorials(level);
  TeachTheFarm(level);
  WelcomeToTheAlbum(level);
  if (level > common.LevelsCount) BuildTheFarm();
}

void HeadStart::WelcomeToTheAlbum(int level) {
  // At the very level that shows the album the introduction is still to come.
  if (level <= _collectionsConfig.ShowCollectionsLevel) return;
  _collections.IsIntroFlowDone = true;
  _collections.Save();
}

void HeadStart::BuildTheFarm() {
  const Zovavod::LocationsSource* source = _locations.LocationsSource();
  // Without locations there is nothing to build, and the last one, taken below, would not exist.
  if (!source || source->Locations.empty()) return;
  for (const Zovavod::LocationSetup& location : source->Locations) _metaProgress.SetLocationFinished(location.Id);
  // Beyond being marked as finished, the last location gets a full progress entry, with each of
  // its tasks completed and its introduction shown.
  const Zovavod::LocationSetup& last = source->Locations.back();
  Zovavod::LocationProgressModel built{.Id = last.Id, .State = Zovavod::LocationState::Built, .IsIntroShown = true};
  for (const Zovavod::TaskSetup& task : last.Tasks) built.CompletedTasks.push_back(task.Id);
  _metaProgress.SetLocationProgress(built);
  _metaProgress.Save();
}

void HeadStart::UnlockBoosters(int level) {
  if (level > _boosters.HintShowLevel) _modules.UnlockModule(GameModuleType::BoosterHint);
  if (level > _boosters.ShuffleShowLevel) _modules.UnlockModule(GameModuleType::BoosterShuffle);
  if (level > FirstTimerLevel) {
    _modules.UnlockModule(GameModuleType::BoosterLamp);
    // Between the two timer levels a player has one attempt with the clock while its module is not
    // unlocked here: level 30 gives the lamp and this attempt, level 36 the clock as well.
    _modules.Attempts[GameModuleType::BoosterClock] = 1;
  }
  if (level > SecondTimerLevel) _modules.UnlockModule(GameModuleType::BoosterClock);
}

void HeadStart::TeachTheFarm(int level) {
  // At level 1 no level has been won yet, so the farm's tutorials are left to run.
  if (level < 2) return;
  using enum TutorName;
  for (const TutorName name :
       {TUTOR_HOME_LEVEL_INFO, TUTOR_HOME_TASKS_INFO, TUTOR_TASK_COMPLETE_BUTTON, TUTOR_TASK_COMPLETE_SECOND_BUTTON,
        TUTOR_NOT_ENOUGH_STARS, TUTOR_TASK_COMPLETE_THIRD_BUTTON, TUTOR_TASK_COMPLETE_FOURTH_BUTTON,
        TUTOR_NOT_ENOUGH_STARS_SECOND, TUTOR_HOME_LEVEL_SECOND_INFO, TUTOR_HOME_TASKS_SECOND_INFO})
    _metaTutorial.SetCompleted(name);
}

void HeadStart::TeachTutorials(int level) {
  // Adds the names only if the player is past the level that teaches them, and skips those already
  // in the list, so that applying a head start again makes no duplicates. Level 25 gets the
  // electric tutorials of 24, but not the farmer's of 32.
  const auto teach = [&](int taughtIn, std::initializer_list<TutorName> names) {
    if (level <= taughtIn) return;
    for (const TutorName name : names)
      if (!Utilities::Contains(_tutors.CompletedTutors, name)) _tutors.CompletedTutors.push_back(name);
  };
  using enum TutorName;
  teach(FirstMixedLevel, {TUTOR_TWO_DIFFERENT_ANIMALS_IN_STACK});
  teach(_boosters.HintShowLevel, {TUTOR_BOOSTER_HINT});
  teach(_boosters.ShuffleShowLevel,
        {TUTOR_BOOSTER_SHUFFLE, TUTOR_ALMOST_FULL_STACK, TUTOR_ALMOST_FULL_STACK_WITHOUT_CELL});
  teach(FirstCartLevel, {TUTOR_CART_INFO, TUTOR_CART_IN_STACK});
  teach(FirstTimerLevel, {TUTOR_TIMER, TUTOR_TIMER_OUT, TUTOR_BOOSTER_LAMP});
  teach(FirstElectricLevel, {TUTOR_ELECTRIC_INFO, TUTOR_ELECTRIC_HIT});
  teach(FirstFarmerLevel, {TUTOR_FARMER_INFO});
  teach(SecondTimerLevel, {TUTOR_BOOSTER_CLOCK});
  teach(FirstWolfLevel, {TUTOR_WOLF_INFO});
}

}  // namespace Kelvane::Tools
