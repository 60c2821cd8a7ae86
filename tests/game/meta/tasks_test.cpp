/*
 * Tests the rules for buying tasks with stars straight on the controllers and the saves, without a
 * tap. A purchase goes through two files: first the farm's progress with its Unsettled record,
 * then the wallet with the stars, the chest and the marks of what has been paid. Several tests
 * block one of the two writes and check that the next start settles what is left just once. Others
 * cover the recount that raises the stars, saves and remote values that are old or wrong, and the
 * areas that ship with the game, whose costs must add up to the levels that pay for them.
 */
#include <filesystem>
#include <set>

#include <fmt/format.h>

#include "core/profile/common_profile.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/host/files.hpp"
#include "game/campaigns/applied_rewards_provider.hpp"
#include "game/data/boosters/boosters_profile.hpp"
#include "game/data/current/locations_config_provider.hpp"
#include "game/data/events/time_limited_events_config.hpp"
#include "game/data/meta/locations_rewards_config.hpp"
#include "game/data/meta/meta_analytics_progress.hpp"
#include "game/data/meta/meta_config.hpp"
#include "game/data/meta/meta_currency.hpp"
#include "game/data/meta/meta_locations_cache.hpp"
#include "game/data/meta/meta_progress.hpp"
#include "game/data/rewards/currency_type.hpp"
#include "game/data/space_league/space_league_progress.hpp"
#include "game/meta/tasks/currency_count_protection.hpp"
#include "game/meta/tasks/meta_locations_data.hpp"
#include "game/meta/tasks/tasks_controller.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Puts the farm into a wanted state by writing the progress directly, so a test need not buy its
// way there. References from List() lead into the loaded config; tests that restart the game copy
// the ids and setups they need beforehand.
class Tasks : public GameTest {
 protected:
  /// The farm, with thirty levels passed.
  void OpenFarm(std::string_view before = {}) { Drive(std::string(before) + "\nrestart --level 30\nuntil Play"); }

  // The source is dereferenced without a check, so the config must have loaded: call it after
  // OpenFarm.
  const LocationsSource& List() { return *Resolve<LocationsConfigProvider>().LocationsSource(); }
  MetaProgress& Progress() { return Resolve<MetaProgress>(); }
  TasksController& Controller() { return Resolve<TasksController>(); }
  int Stars() { return Resolve<Core::Wallet>().Currencies.Get(CurrencyType::Star).Value(); }
  void SetStars(int stars) { Resolve<Core::Wallet>().Set(CurrencyType::Star, stars, "test"); }

  /// Makes the area current with those of its tasks bought.
  const LocationSetup& Start(int index, int bought = 0) {
    const LocationSetup& location = List().Locations.at(index);
    LocationProgressModel model{.Id = location.Id, .State = LocationState::InProgress, .IsIntroShown = true};
    // Marks the first tasks in list order, with no charge and no look at what blocks them. The
    // index is not checked, so bought may be at most the number of tasks.
    for (int task = 0; task < bought; ++task) model.CompletedTasks.push_back(location.Tasks[task].Id);
    Progress().SetLocationProgress(model);
    return location;
  }

  /// Makes the area current with all but its last task bought, the areas before it built, so that the levels left pay
  /// for every task left and the stars are not raised, and two stars more than the last task costs.
  const LocationSetup& BeforeTheLastTask(int index) {
    const LocationSetup& location = Start(index, int(List().Locations.at(index).Tasks.size()) - 1);
    for (int earlier = 0; earlier < index; ++earlier) Progress().SetLocationFinished(List().Locations[earlier].Id);
    SetStars(location.Tasks.back().CostInStars.Stars() + 2);
    // Going out of focus and back brings the state set above to the disk before a test starts to
    // block the writes. Without it the next start would find the stars of an earlier save.
    Drive("focus off\nfocus on");
    return location;
  }
  // Goes through CreateChestRewards, so type and amount are those that a purchase pays. An empty
  // chest throws at at(0).
  BonusRewardData FirstChestReward(const std::string& locationId) {
    return Resolve<AppliedRewardsProvider>()
        .CreateChestRewards(Resolve<LocationsRewardsConfig>().Data.GetRewardsByLocationId(locationId))
        .at(0);
  }

  static std::vector<std::string> Ids(const std::vector<TaskSetup>& tasks) {
    std::vector<std::string> ids;
    for (const TaskSetup& task : tasks) ids.push_back(task.Id);
    return ids;
  }
};

TEST_F(Tasks, ATaskIsBoughtWithEnoughStarsOnceAndShowsTheStepThatWaitedForIt) {
  OpenFarm();
  const LocationSetup& yard = Start(0);
  const TaskSetup& first = yard.Tasks.front();
  // Steps of one chain differ in their last digit, so the item after apple_trees_1 is
  // apple_trees_2. This holds as long as the step's number has one digit.
  const std::string next = yard.Tasks.front().IdItem.substr(0, first.IdItem.size() - 1) + "2";
  // A task's id is the area's id and the item joined by a dot, as in orchard.apple_trees_2.
  const auto nextId = yard.Id + "." + next;
  EXPECT_THAT(Ids(Controller().GetCurrentTasks()), Not(Contains(nextId)));
  // A step whose turn has not come is missing from the current tasks but known to the location's
  // data as Locked.
  EXPECT_EQ(Resolve<MetaLocationsData>().GetData(yard.Id).TryGetTaskByItem(next)->State, TaskState::Locked);

  // One star short of the cost: the purchase must be refused and leave both the stars and the
  // progress alone.
  SetStars(first.CostInStars.Stars() - 1);
  EXPECT_FALSE(Controller().BuyTask(first.Id));
  EXPECT_EQ(Stars(), first.CostInStars.Stars() - 1);
  EXPECT_TRUE(Progress().CurrentLocation.CompletedTasks.empty());

  SetStars(first.CostInStars.Stars() + 5);
  EXPECT_TRUE(Controller().BuyTask(first.Id));
  EXPECT_EQ(Stars(), 5);
  EXPECT_EQ(Controller().LastBoughtBuildingId, first.IdItem);
  EXPECT_EQ(Progress().LastBoughtTaskId(), first.Id);
  EXPECT_THAT(Ids(Controller().GetCurrentTasks()), Contains(nextId));
  EXPECT_THAT(Ids(Controller().GetCurrentTasks()), Not(Contains(first.Id)));
  EXPECT_EQ(Resolve<MetaLocationsData>().GetData(yard.Id).TryGetTaskByItem(first.IdItem)->State, TaskState::Completed);

  // A task already bought and an id that no task has are both refused without a charge, though
  // five stars are in hand.
  EXPECT_FALSE(Controller().BuyTask(first.Id));
  EXPECT_FALSE(Controller().BuyTask("no.such_task"));
  EXPECT_EQ(Stars(), 5);
  EXPECT_THAT(Progress().CurrentLocation.CompletedTasks, ElementsAre(first.Id));

  // The mode is switched only to see it in the event. The five stars left are enough for the
  // second task: shipped costs begin at one or two and rise by at most one, so it costs three at
  // most.
  Resolve<SpaceLeagueProgress>().IsSpaceModeOn.Set(true);
  EXPECT_TRUE(Controller().BuyTask(yard.Tasks[1].Id));
  const std::vector<Json> events = Events("task_completed");
  // Five purchases were tried and two went through; the refused ones send no event.
  ASSERT_EQ(events.size(), 2U);
  EXPECT_EQ(events[0]["mode"], "default");
  EXPECT_EQ(events[0]["area_number"], "1");
  EXPECT_EQ(events[0]["levelNumber"], "30");
  EXPECT_EQ(events[1]["mode"], "space");
}

TEST_F(Tasks, TheLastTaskBuildsTheAreaAndPaysItsChestOnceEvenAcrossARestart) {
  OpenFarm();
  const int area = 2;
  const LocationSetup& location = Start(area, int(List().Locations[area].Tasks.size()) - 1);
  const std::string id = location.Id;
  // Copied, since the restarts below load the config afresh.
  const TaskSetup last = location.Tasks.back();
  const std::vector<BonusRewardData> chest = Resolve<AppliedRewardsProvider>().CreateChestRewards(
      Resolve<LocationsRewardsConfig>().Data.GetRewardsByLocationId(id));
  ASSERT_FALSE(chest.empty());
  // Its cards go to the album; its boosters are counted here.
  std::vector<BonusRewardData> chestBoosters;
  std::ranges::copy_if(chest, std::back_inserter(chestBoosters),
                       [](const BonusRewardData& reward) { return reward.Type != BonusType::CollectionCards; });
  // Resolves the profile at each call, so the same lambda serves before and after a restart.
  const auto boosters = [&] {
    std::vector<int> amounts;
    for (const BonusRewardData& reward : chestBoosters)
      amounts.push_back(Resolve<BoostersProfile>().GetBoosterAmount(reward.Type));
    return amounts;
  };
  std::vector<int> paid = boosters();
  for (size_t index = 0; index < chestBoosters.size(); ++index) paid[index] += chestBoosters[index].Amount;
  SetStars(last.CostInStars.Stars());

  ASSERT_TRUE(Controller().BuyTask(last.Id));
  EXPECT_EQ(Progress().CurrentLocation.State, LocationState::Built);
  EXPECT_EQ(Resolve<MetaLocationsData>().GetState(id), LocationState::Built);
  EXPECT_TRUE(Progress().IsLocationFinished(id));
  EXPECT_EQ(boosters(), paid);
  // GetRewards hands the waiting rewards out and empties the store: the first call returns the
  // whole chest, cards included, and the second returns nothing.
  EXPECT_EQ(Resolve<AppliedRewardsProvider>().GetRewards(AppliedRewardSource::LocationChest).size(), chest.size());
  EXPECT_TRUE(Resolve<AppliedRewardsProvider>().GetRewards(AppliedRewardSource::LocationChest).empty());
  EXPECT_TRUE(Resolve<MetaAnalyticsProgress>().ClaimAreaChestRequested);
  // Areas are numbered from one here, so index 2 is reported as 3.
  EXPECT_EQ(Resolve<MetaAnalyticsProgress>().ClaimChestAreaNumber, area + 1);

  // Killed before the chest was shown: what was bought and paid stays so, once.
  Drive("wait 1\nrestart\nuntil Play");
  EXPECT_EQ(Progress().CurrentLocation.State, LocationState::Built);
  EXPECT_EQ(boosters(), paid);
  // With stars to spare, the refusal can come only from the task's being completed already.
  SetStars(1000);
  EXPECT_FALSE(Controller().BuyTask(last.Id));

  // A save that has lost the last purchase sells the task again but not the chest, nor does one that has lost the
  // finished areas too, or the whole section: the wallet's save holds the chest.
  std::erase(Progress().CurrentLocation.CompletedTasks, last.Id);
  EXPECT_TRUE(Controller().BuyTask(last.Id));
  EXPECT_EQ(boosters(), paid);
  EXPECT_THAT(Progress().FinishedLocations, ElementsAre(id));
  std::erase(Progress().CurrentLocation.CompletedTasks, last.Id);
  Progress().FinishedLocations.clear();
  EXPECT_TRUE(Controller().BuyTask(last.Id));
  EXPECT_EQ(boosters(), paid);
  Drive("quit");
  const std::filesystem::path section = _session.DataFolder() / "profiles" / "MetaProgress.json";
  // Half of the text is no longer valid JSON, so the whole section is lost at the next start. This
  // is done after quit, so that no save of the running game replaces it. The wallet lies in
  // another file and keeps its mark.
  const std::string saved = Files::ReadText(section).value_or("");
  Files::WriteAtomically(section, saved.substr(0, saved.size() / 2));
  Drive("until Play");
  // The broken section is expected to be logged, so its errors are taken here and do not count
  // against the test.
  TakeErrors();
  // The progress is empty after the loss, so the area is set up again with just its last task to
  // buy.
  Start(area, int(List().Locations[area].Tasks.size()) - 1);
  SetStars(last.CostInStars.Stars());
  EXPECT_TRUE(Controller().BuyTask(last.Id));
  EXPECT_EQ(boosters(), paid);
  EXPECT_TRUE(Resolve<AppliedRewardsProvider>().GetRewards(AppliedRewardSource::LocationChest).empty());

  // An area that an older version finished, without the wallet's mark, is marked at the next start.
  ASSERT_EQ(Resolve<Core::CommonProfile>().DoneOnce.erase("area_chest/" + id), 1u);
  // At this start the finished areas still hold the id, and the mark is made again from them. They
  // are cleared only afterwards, so that the mark alone keeps the chest from being paid again.
  Drive("quit\nuntil Play");
  std::erase(Progress().CurrentLocation.CompletedTasks, last.Id);
  Progress().FinishedLocations.clear();
  SetStars(last.CostInStars.Stars());
  EXPECT_TRUE(Controller().BuyTask(last.Id));
  EXPECT_EQ(boosters(), paid);
}

TEST_F(Tasks, APurchaseIsChargedOnlyWhenRecordedAndItsChestIsPaidOnceTheWalletReachesTheDisk) {
  OpenFarm();
  const int area = 2;
  const LocationSetup& location = BeforeTheLastTask(area);
  const std::string id = location.Id;
  const TaskSetup last = location.Tasks.back();
  const BonusRewardData reward = FirstChestReward(id);
  const auto boosters = [&] { return Resolve<BoostersProfile>().GetBoosterAmount(reward.Type); };
  const int before = boosters();

  // A directory in the draft's place makes the section's save fail until it is removed. The
  // progress is written first, so without it the purchase must be refused with nothing changed in
  // memory.
  std::filesystem::create_directory(Draft("MetaProgress"));
  EXPECT_FALSE(Controller().BuyTask(last.Id));
  EXPECT_EQ(Stars(), last.CostInStars.Stars() + 2);
  EXPECT_EQ(boosters(), before);
  EXPECT_FALSE(Progress().CurrentLocation.IsTaskCompleted(last.Id));
  EXPECT_FALSE(Progress().IsLocationFinished(id));
  std::filesystem::remove(Draft("MetaProgress"));

  // The wallet is not written before the game ends: the next start takes the stars and pays the chest.
  std::filesystem::create_directory(Draft("Common"));
  // The purchase stands although the wallet's write fails, because the record in the progress is
  // enough for the next start to settle it.
  ASSERT_TRUE(Controller().BuyTask(last.Id));
  EXPECT_EQ(boosters(), before + reward.Amount);
  Drive("quit");
  // Removed only after quit, so that the save at the end of the game fails too and the disk keeps
  // the wallet from before the purchase.
  std::filesystem::remove(Draft("Common"));
  // The first start settles the record and the second must find nothing to settle. Two stars are
  // left both times, as the test began with the cost and two more.
  for (int start = 0; start < 2; ++start) {
    Drive("until Play");
    EXPECT_EQ(Stars(), 2) << start;
    EXPECT_EQ(boosters(), before + reward.Amount) << start;
    EXPECT_TRUE(Progress().IsLocationFinished(id)) << start;
    EXPECT_TRUE(Progress().Unsettled.TaskId.empty()) << start;
    Drive("quit");
  }
  // The blocked write must have been reported and not passed over in silence.
  EXPECT_THAT(TakeErrors(), Contains(testing::HasSubstr("Failed to save section Common")));
}

TEST_F(Tasks, AChestThatTheWalletMissedIsPaidAtTheNextStartThoughTheNextAreaIsOpen) {
  OpenFarm();
  const int area = 2;
  const LocationSetup& location = BeforeTheLastTask(area);
  const TaskSetup last = location.Tasks.back();
  const BonusRewardData reward = FirstChestReward(location.Id);
  const auto boosters = [&] { return Resolve<BoostersProfile>().GetBoosterAmount(reward.Type); };
  const int before = boosters();
  const std::filesystem::path draft = Draft("Common");

  // The wallet cannot be written while the last task is bought and the next area is opened.
  std::filesystem::create_directory(draft);
  ASSERT_TRUE(Controller().BuyTask(last.Id));
  // Replaces the current area, so nothing in CurrentLocation points to the finished one any more.
  // That its chest is owed is now told by the Unsettled record.
  Start(area + 1);
  // Only the wallet is blocked, so this save has to succeed; the start below depends on its having
  // both the new area and the record.
  ASSERT_TRUE(Progress().SaveNow());
  Drive("quit");
  std::filesystem::remove(draft);
  Drive("until Play");
  EXPECT_EQ(boosters(), before + reward.Amount);
  EXPECT_TRUE(Progress().Unsettled.TaskId.empty());
  TakeErrors();
}

TEST_F(Tasks, APurchaseWhoseRecordOutlivesItsPaymentIsChargedOnceWhateverTheBalanceDoesAfter) {
  OpenFarm();
  const TaskSetup task = Controller().GetCurrentTasks().front();
  // Enough for the start's recount of the stars to leave them as they are.
  SetStars(40);
  Drive("focus off\nfocus on");

  // The wallet cannot be written while the task is bought, and then the farm's progress cannot be as the record goes.
  std::filesystem::create_directory(Draft("Common"));
  ASSERT_TRUE(Controller().BuyTask(task.Id));
  // The block passes from the wallet to the progress. The payment can now be saved, but the record
  // cannot be cleared, so the disk holds a paid purchase that still looks open.
  std::filesystem::create_directory(Draft("MetaProgress"));
  std::filesystem::remove(Draft("Common"));
  // Levels won bring the stars back to what they were before the purchase.
  SetStars(40);
  Drive("focus off\nfocus on\nquit");
  std::filesystem::remove(Draft("MetaProgress"));
  for (int start = 0; start < 2; ++start) {
    Drive("until Play");
    EXPECT_EQ(Stars(), 40) << start;
    EXPECT_TRUE(Progress().CurrentLocation.IsTaskCompleted(task.Id)) << start;
    EXPECT_TRUE(Progress().Unsettled.TaskId.empty()) << start;
    Drive("quit");
  }
  TakeErrors();
}

TEST_F(Tasks, TheStarsAreMendedSoThatTheLevelsLeftPayForEveryTaskLeft) {
  OpenFarm();
  auto& levels = Resolve<Core::CommonProfile>().LevelsInfo->at("common");
  const int levelCount = levels.LevelsCount;
  // The cost of every task in every area, which is what the player has to be able to pay from the
  // stars in hand and the levels left.
  int total = 0;
  for (const LocationSetup& location : List().Locations)
    for (const TaskSetup& task : location.Tasks) total += task.CostInStars.Stars();
  const int firstArea = [&] {
    int cost = 0;
    for (const TaskSetup& task : List().Locations[0].Tasks) cost += task.CostInStars.Stars();
    return cost;
  }();

  struct Case {
    std::string Name;
    int Passed;
    int Stars;
    int Expected;
    // False leaves the game with no current location; the recount then changes nothing, not even a
    // balance below zero.
    bool Started = true;
    bool Space = false;
    // Makes the first area built and finished, so that its cost drops out of what is still needed.
    bool FirstBuilt = false;
  };
  // With 50 levels left to pay a star each, total - 50 must be in hand, so 10 stars are raised to
  // that. With no level passed the levels cover the whole cost, so -3 is lifted only to zero. With
  // no level left and the first area built, the rest is needed in full: total - firstArea.
  const std::vector<Case> cases{
      {"too few stars are raised to what is needed", levelCount - 50, 10, total - 50},
      {"enough stars stay", levelCount - 50, total, total},
      {"more than enough are never lowered", 0, total + 7, total + 7},
      {"below zero becomes zero", 0, -3, 0},
      {"space league counts nothing", levelCount - 50, 10, 10, true, true},
      {"before any location nothing is counted", levelCount - 50, -3, -3, false},
      {"a built area costs nothing more", levelCount, 0, total - firstArea, true, false, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    levels.PassedLevels.Set(test.Passed);
    Resolve<SpaceLeagueProgress>().IsSpaceModeOn.Set(test.Space);
    // The cases share one game, so each sets the levels, the mode and the finished areas anew and
    // does not depend on their order.
    Progress().FinishedLocations.clear();
    if (!test.Started) {
      Progress().SetLocationProgress({});
    } else if (test.FirstBuilt) {
      Start(0, int(List().Locations[0].Tasks.size()));
      // Start marks the area as in progress even with all its tasks bought, so the state is set by
      // hand.
      Progress().CurrentLocation.State = LocationState::Built;
      Progress().SetLocationFinished(List().Locations[0].Id);
    } else {
      Start(0);
    }
    SetStars(test.Stars);
    Resolve<CurrencyCountProtection>().ProtectionAgainstLackOfStars();
    EXPECT_EQ(Stars(), test.Expected);
  }
}

TEST_F(Tasks, TheDebugSettingOfTheStarsIsRecordedAsTheDebugMenus) {
  OpenFarm();
  std::vector<std::string> sources;
  const Disposable changes =
      Resolve<Core::Wallet>().OnChanged().Subscribe([&](const auto& change) { sources.push_back(change.Source); });
  Resolve<MetaCurrency>().SetStarsDebug(0);
  EXPECT_EQ(Stars(), 0);
  // The wallet passes a source along with each change. A single entry shows that the stars are set
  // in one step.
  EXPECT_THAT(sources, ElementsAre("DebugMenu"));
}

TEST_F(Tasks, TheStarsRecountAddsUpCountsFromDocumentsWithoutOverflowing) {
  OpenFarm();
  auto& levels = Resolve<Core::CommonProfile>().LevelsInfo->at("common");
  levels.PassedLevels.Set(0);
  Start(0);
  for (const int stars : {1'000'000'000, 5, 0}) {
    SCOPED_TRACE(stars);
    // The largest int, with no level passed. Added to 1,000,000,000 stars it makes 3,147,483,647,
    // more than an int holds, and signed overflow is undefined in C++; the recount must still find
    // that nothing is lacking.
    levels.LevelsCount = std::numeric_limits<int>::max();
    SetStars(stars);
    Resolve<CurrencyCountProtection>().ProtectionAgainstLackOfStars();
    EXPECT_EQ(Stars(), stars) << "the levels left pay for every task";
  }
}

TEST_F(Tasks, OldSavesLoseTheirStaleTaskMarksAndKeepTheirPlace) {
  // A save of 2.0.0 loses both its last bought task and its last available ones, while one of
  // 4.0.0 keeps them. The finished areas and the current one must come through from either.
  for (const auto& [version, kept] : {std::pair{"2.0.0", false}, {"4.0.0", true}}) {
    SCOPED_TRACE(version);
    OpenFarm(fmt::format(R"(write profiles/MetaProgress.json {{"Version":"{}","LastBoughtTaskId":"orchard.ladder_1",)"
                         R"("LastAvailableTaskIds":["orchard.bridge_1"],"FinishedLocations":["hen_yard"],)"
                         R"("CurrentLocation":{{"Id":"orchard","State":1,"CompletedTasks":["orchard.ladder_1"]}}}})",
                         version));
    EXPECT_EQ(Progress().LastBoughtTaskId().empty(), !kept);
    EXPECT_EQ(Progress().LastAvailableTaskIds().empty(), !kept);
    EXPECT_THAT(Progress().FinishedLocations, ElementsAre("hen_yard"));
    EXPECT_EQ(Progress().CurrentLocation.Id, "orchard");
    EXPECT_EQ(List().Locations[1].Id, "orchard");
    // The loaded progress no longer carries the version of the save, so it has been brought up to
    // date.
    EXPECT_NE(Progress().Version, version);
    // The next round writes its own save before it restarts, so the game is ended first and cannot
    // write over it.
    Drive("quit\nforget-errors");
  }
}

TEST_F(Tasks, AWrongSaveOrRemoteValueCostsOnlyItself) {
  // Provided before the farm opens, since the config is read at the start. Zero wild cards and an
  // unknown list of locations must both give way: the checks below find 20 and the ten areas.
  Provide("Configs/MetaConfig.json", R"({"ProgressbarWildCardCount": 0, "LocationsConfig": {"id": "nope"}})");
  OpenFarm(
      R"(write profiles/MetaProgress.json {"Version":"5.0.0","LocationsCount":-4,"FinishedLocations":["atlantis","hen_yard","hen_yard"],"CurrentLocation":{"ConfigId":"gone","Id":"orchard","State":1,"CompletedTasks":["orchard.apple_trees_1","orchard.apple_trees_1","bogus"]}})");
  EXPECT_EQ(Resolve<MetaConfig>().ProgressbarWildCardCount, 20);
  EXPECT_EQ(List().Locations.size(), 10U);
  EXPECT_EQ(List().Locations[0].Id, "hen_yard");
  EXPECT_EQ(List().Locations[1].Id, "orchard");
  // The count of -4 in the save is replaced by the number of areas that there are.
  EXPECT_EQ(Progress().LocationsCount, 10);
  for (const LocationSetup& location : List().Locations)
    for (const TaskSetup& task : location.Tasks) EXPECT_GE(task.CostInStars.Stars(), 0) << task.Id;

  SetStars(100);
  // The save lists this task twice beside one that does not exist. It still counts as bought, so
  // it cannot be bought again, and the step behind it is open.
  EXPECT_FALSE(Controller().BuyTask("orchard.apple_trees_1"));
  EXPECT_THAT(Ids(Controller().GetCurrentTasks()), Contains("orchard.apple_trees_2"));
  EXPECT_EQ(Stars(), 100);
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(Tasks, NewAreasAreAnnouncedOnlyWhileThePlayerIsInTheSpaceLeague) {
  OpenFarm();
  auto& provider = Resolve<LocationsConfigProvider>();
  const int count = int(List().Locations.size());
  struct Case {
    // The count of areas that the save holds before the update; zero or less stands for none
    // known.
    int Saved;
    bool Space;
    bool New;
    int Kept;
  };
  // Take a count of 10. With 0 or -4 saved, the count becomes 10 and nothing is announced. With 8
  // saved, the league announces new areas and keeps the 8, so the news is still there at the next
  // update, while outside it the count goes to 10 without news. A saved 15 stays.
  for (const Case& test : std::vector<Case>{{0, false, false, count},
                                            {-4, true, false, count},
                                            {count - 2, true, true, count - 2},
                                            {count - 2, false, false, count},
                                            {count + 5, true, false, count + 5}}) {
    SCOPED_TRACE(test.Saved);
    Progress().LocationsCount = test.Saved;
    Resolve<SpaceLeagueProgress>().IsSpaceModeOn.Set(test.Space);
    provider.UpdateNewLocationsState();
    EXPECT_EQ(provider.IsNewLocationsExists(), test.New);
    EXPECT_EQ(Progress().LocationsCount, test.Kept);
  }
}

TEST_F(Tasks, AFaultInALocationDocumentNamesItsFileAndNode) {
  Provide("meta/locations/default.json",
          R"({"Id": "default", "Locations": [{"Id": "yard", "Tasks": [{"Id": "gate", "CostInStars": "many"}]}]})");
  // Waits a fixed time and not for Play, since a start with a document that cannot be read may not
  // get that far.
  Drive("restart --level 30\nwait 3");
  const std::vector<std::string> errors = TakeErrors();
  // Asserted and not merely expected, because front() of an empty vector is undefined.
  ASSERT_FALSE(errors.empty());
  EXPECT_THAT(errors.front(), testing::HasSubstr("meta/locations/default"));
  EXPECT_THAT(errors.front(), testing::HasSubstr("CostInStars"));
}

TEST_F(Tasks, TheShippedAreasAreTenAndCostAStarForEachCommonLevel) {
  // The documents ship with the game, so a first start with no network plays them too.
  OpenFarm();
  const int levelCount = Resolve<Core::CommonProfile>().LevelsInfo->at("common").LevelsCount;
  const LocationsConfigProvider& provider = Resolve<LocationsConfigProvider>();
  const auto& rewards = Resolve<LocationsRewardsConfig>().Data;
  const Json english = Json::parse(Assets::Current().ReadFile("texts/en/locations.json"));
  const Json german = Json::parse(Assets::Current().ReadFile("texts/de/locations.json"));
  const auto translated = [&](const std::string& key) { return english.contains(key) && german.contains(key); };

  ASSERT_EQ(List().Locations.size(), 10U);
  int total = 0;
  // Runs on from area to area without being set back, so the first task of an area is held to the
  // price of the last one before it. The very first task costs one or two stars.
  int previous = 1;
  std::set<ChestColor> colours;
  for (const LocationSetup& location : List().Locations) {
    SCOPED_TRACE(location.Id);
    EXPECT_GE(location.Tasks.size(), 8U);
    EXPECT_LE(location.Tasks.size(), 12U);
    EXPECT_EQ(location.LocationTemplate.Address, "locations/" + location.Id);
    const LocationPopupSetup* popup = provider.LocationsPopupSource()->Get(location.Id);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(translated(popup->NameKey));
    const RewardChestSetup chest = rewards.GetRewardsByLocationId(location.Id);
    // A chest's cards show once a set is open; every other row always shows.
    const auto notCards = [](BonusType type) { return type != BonusType::CollectionCards; };
    // Compares numbers of rows with the cards left out on both sides, so a reward that is dropped
    // on the way from config to chest shows up here.
    EXPECT_EQ(std::ranges::count_if(Resolve<AppliedRewardsProvider>().CreateChestRewards(chest), notCards,
                                    &BonusRewardData::Type),
              std::ranges::count_if(chest.Rewards, notCards, &ChestRewardSetup::BonusType));
    EXPECT_FALSE(chest.Rewards.empty());
    colours.insert(chest.Color);
    std::set<std::string> items;
    for (size_t index = 0; index < location.Tasks.size(); ++index) {
      const TaskSetup& task = location.Tasks[index];
      SCOPED_TRACE(task.Id);
      // insert reports false for an item already in the set, so two tasks of an area cannot share
      // one.
      EXPECT_TRUE(items.insert(task.IdItem).second);
      EXPECT_TRUE(translated(task.HintKey));
      // Gently: never cheaper than the task before, and at most a star dearer.
      EXPECT_GE(task.CostInStars.Stars(), previous);
      EXPECT_LE(task.CostInStars.Stars(), previous + 1);
      previous = task.CostInStars.Stars();
      total += task.CostInStars.Stars();
      for (const std::string& blocking : task.BlockingTasks) {
        const auto before = std::ranges::find(location.Tasks, blocking, &TaskSetup::Id);
        // A blocking task must stand earlier in the list. An id that the area does not have gives
        // end(), whose distance is the number of tasks, so it fails this check as well.
        EXPECT_LT(before - location.Tasks.begin(), std::ptrdiff_t(index)) << blocking;
      }
    }
  }
  // One star for each level, neither more nor less: the recount of the stars relies on this sum
  // when it sets the levels left against the tasks left.
  EXPECT_EQ(total, levelCount);
  EXPECT_EQ(colours.size(), 7U);

  // Every won level pays the default accrual; the first area is paid for within fifteen levels.
  int firstArea = 0;
  for (const TaskSetup& task : List().Locations[0].Tasks) firstArea += task.CostInStars.Stars();
  EXPECT_LE(firstArea, 15 * Resolve<MetaConfig>().DefaultStarsAccrual);
}

TEST_F(Tasks, EachShippedModeHasOneAreaNamedInBothLanguagesThatCostsAStarForEachOfItsLevels) {
  // Each mode ships 24 levels, and each won level pays one star of the mode.
  constexpr int LevelsOfAMode = 24;
  OpenFarm();
  const LocationsConfigProvider& provider = Resolve<LocationsConfigProvider>();
  const Json english = Json::parse(Assets::Current().ReadFile("texts/en/modes_content.json"));
  const Json german = Json::parse(Assets::Current().ReadFile("texts/de/modes_content.json"));
  const auto translated = [&](const std::string& key) { return english.contains(key) && german.contains(key); };
  const EventConfigData& modes = Resolve<TimeLimitedEventsConfig>().Events;

  ASSERT_NE(provider.EventsLocationsSource(), nullptr);
  std::vector<std::string> located;
  for (const LocationSetup& location : provider.EventsLocationsSource()->Locations) {
    SCOPED_TRACE(location.Id);
    // Gathered for the check at the end, which asks for exactly these modes in whichever order
    // they come.
    located.push_back(location.Id);
    EXPECT_GE(location.Tasks.size(), 8U);
    EXPECT_LE(location.Tasks.size(), 12U);
    EXPECT_EQ(location.LocationTemplate.Address, "locations/" + location.Id);
    const LocationPopupSetup* popup = provider.EventsLocationsPopupSource()->Get(location.Id);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(translated(popup->NameKey));
    // The area's id is also the key of its mode, and that is how the two documents are joined.
    const EventConfigItemData* mode = modes.TryGetItem(location.Id);
    ASSERT_NE(mode, nullptr);
    // One star for a won level is what lets the total below be compared with the number of levels.
    EXPECT_EQ(mode->IncreaseCurrencyCount, 1);
    const auto cards =
        std::ranges::count(mode->RewardChest.Rewards, BonusType::CollectionCards, &ChestRewardSetup::BonusType);
    EXPECT_EQ(cards, 1);
    EXPECT_GE(mode->RewardChest.Rewards.size() - cards, 3U) << "boosters beside the cards";
    // A chest's cards show once a set is open; every other row always shows.
    const auto notCards = [](BonusType type) { return type != BonusType::CollectionCards; };
    EXPECT_EQ(std::ranges::count_if(Resolve<AppliedRewardsProvider>().CreateChestRewards(mode->RewardChest), notCards,
                                    &BonusRewardData::Type),
              std::ssize(mode->RewardChest.Rewards) - cards);
    int total = 0;
    // Set back for each area, unlike in the common list, because each mode pays for its own area
    // with its own stars.
    int previous = 1;
    std::set<std::string> items;
    for (const TaskSetup& task : location.Tasks) {
      SCOPED_TRACE(task.Id);
      EXPECT_TRUE(task.Id.starts_with(location.Id + "."));
      EXPECT_TRUE(items.insert(task.IdItem).second);
      EXPECT_TRUE(translated(task.HintKey));
      EXPECT_GE(task.CostInStars.Stars(), previous);
      EXPECT_LE(task.CostInStars.Stars(), previous + 1);
      previous = task.CostInStars.Stars();
      total += task.CostInStars.Stars();
    }
    EXPECT_EQ(total, LevelsOfAMode);
  }
  EXPECT_THAT(located, testing::UnorderedElementsAre("wildwest", "christmas"));
}

}  // namespace
}  // namespace Kelvane::Zovavod
