/*
 * Plays the farm's task list as a player would and checks what is shown against what is held in
 * memory and on disk. The rows are first tested as plain data; the other tests start the game at
 * level 30, open the list by a tap or through PopupsController, and go on with scripted commands.
 * Purchases cut off by a kill are imitated by writing a progress document while the game is down,
 * which the next start has to settle. Where the controller opens a popup, the handle it returns
 * tells when the popup closed and with which result. The promo tests put a scripted campaign
 * runner in place and count what is asked of it.
 */
#include "core/profile/common_profile.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/ui/inspection.hpp"
#include "game/data/boosters/boosters_profile.hpp"
#include "game/data/boosters/paid_counter_type.hpp"
#include "game/data/current/locations_config_provider.hpp"
#include "game/data/meta/locations_rewards_config.hpp"
#include "game/data/meta/meta_progress.hpp"
#include "game/data/rewards/currency_type.hpp"
#include "game/events/meta_events_listener.hpp"
#include "game/meta/tasks/tasks_controller.hpp"
#include "game/meta/tasks_popup/location_tasks_popup.hpp"
#include "game/meta/tasks_popup/task_view_data.hpp"
#include "game/navigation/link_navigator_instruction.hpp"
#include "game/popups/popups_controller.hpp"
#include "tests/support/game_test.hpp"
#include "tests/support/scripted_campaigns.hpp"

namespace Kelvane::Zovavod {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

TaskSetup Task(std::string id) { return {.Id = std::move(id), .CostInStars = StarPrice(2), .HintKey = "hint." + id}; }

/// Each row as its id, with "+" for a bought one and "*" for a new one.
std::vector<std::string> Marked(const std::vector<TaskViewData>& rows) {
  std::vector<std::string> marked;
  for (const TaskViewData& row : rows) marked.push_back(row.Id + (row.IsCompleted ? "+" : "") + (row.IsNew ? "*" : ""));
  return marked;
}

// The bought task is no longer among the visible ones, so its row has to be put back from the last
// shown list. In the second case b stood second among a, b, c, d and is expected second again,
// while e, which that list lacks, comes last as new. In the third case d stood fourth but only a
// is left, so d follows a.
TEST(TaskViewData, TheBoughtTaskStaysWhereItStoodAndNewOnesComeLastEvenWhenTheListHasShrunk) {
  struct Case {
    const char* Name;
    std::vector<TaskSetup> Visible;
    std::string Bought;
    // Ids of the rows at the showing before, the bought one still among them. They give the bought
    // row its place and tell which rows are new.
    std::vector<std::string> LastShown;
    // False passes a null setup: the bought id then has no task behind it, and its row is left
    // out.
    bool HasSetup;
    std::vector<std::string> Rows;
  };
  const TaskSetup a = Task("a"), c = Task("c"), d = Task("d"), e = Task("e");
  // In the first case nothing was bought, so no row is marked as new, though none of a, c and d
  // stands in the last shown list.
  for (const Case& test : std::initializer_list<Case>{
           {"first opening", {a, c, d}, "", {"x"}, false, {"a", "c", "d"}},
           {"second of four, one new", {a, c, d, e}, "b", {"a", "b", "c", "d"}, true, {"a", "b+", "c", "d", "e*"}},
           {"last of four, the list shorter since", {a}, "d", {"a", "b", "c", "d"}, true, {"a", "d+"}},
           {"the only one, nothing left", {}, "a", {"a"}, true, {"a+"}},
           {"bought but not shown before", {a, c}, "b", {"a", "c"}, true, {"a", "c"}},
           {"bought with its setup gone", {a, c}, "b", {"a", "b", "c"}, false, {"a", "c"}},
       }) {
    SCOPED_TRACE(test.Name);
    const TaskSetup bought = Task(test.Bought);
    const auto rows = MakeTaskViewData(test.Visible, test.Bought, test.LastShown, test.HasSetup ? &bought : nullptr);
    EXPECT_THAT(Marked(rows), ElementsAreArray(test.Rows));
  }
}

// Starts the game on the farm and gives short ways to the state behind the popup. Each accessor
// resolves its object at the call instead of keeping it, so it can be used on both sides of a
// restart.
class TasksPopup : public GameTest {
 protected:
  // The commands in before run ahead of the restart, so that what they write is there when the
  // game loads.
  void OpenFarm(std::string_view before = {}) { Drive(std::string(before) + "\nrestart --level 30\nuntil Play"); }
  // Needs the farm on screen and returns once a buy button is there, so a caller may tap
  // TaskRow/Buy at once.
  void OpenTasks() { Drive("tap Area\nuntil TaskRow/Buy"); }

  MetaProgress& Progress() { return Resolve<MetaProgress>(); }
  int Stars() { return Resolve<Core::Wallet>().Currencies.Get(CurrencyType::Star).Value(); }
  void SetStars(int stars) { Resolve<Core::Wallet>().Set(CurrencyType::Star, stars, "test"); }
  // Reads the section from its file, not from memory, so a check on it proves that the save has
  // happened.
  Json Saved(std::string_view section) { return Drive(fmt::format("file profiles/{}.json", section))["content"]; }
  bool Visible(std::string_view name) { return Drive(fmt::format("visible {}", name))["visible"].get<bool>(); }
};

TEST_F(TasksPopup, ATappedTaskIsPaidAndSavedBeforeItsStarsFlyAndShowsItsCheckMarkWhenTheListOpensAgain) {
  OpenFarm();
  SetStars(10);
  OpenTasks();
  const std::vector<TaskSetup> shown = Resolve<TasksController>().GetCurrentTasks();
  // One row must be left after the purchase, or the wait for TaskRow/Buy at the second opening
  // would have nothing to find.
  ASSERT_GE(shown.size(), 2U);
  Drive("tap TaskRow/Buy");
  // The tap buys whichever row it meets, so the id is read back from the progress instead of being
  // assumed.
  const std::string bought = Progress().LastBoughtTaskId();
  ASSERT_FALSE(bought.empty());
  // The bought task has left the current tasks by now, so its cost is looked up by id.
  const int cost = Resolve<TasksController>().GetTaskSetupById(bought)->CostInStars.Stars();
  // Still in the air: the popup is open, and a kill now finds the purchase whole on disk.
  EXPECT_TRUE(Visible("LocationTasksPopup"));
  EXPECT_EQ(Stars(), 10 - cost);
  // Progress and wallet lie in two files. A kill between their writes would leave a task bought
  // but not paid for, and the Unsettled record is what tells the next start of it. An empty TaskId
  // here means that nothing is owed any more.
  const Json progress = Saved("MetaProgress");
  EXPECT_THAT(progress["CurrentLocation"]["CompletedTasks"], ElementsAre(bought));
  EXPECT_EQ(progress["Unsettled"]["TaskId"], "");
  EXPECT_EQ(Saved("Common")["Wallet"]["star"]["Value"], 10 - cost);

  // The popup closes and opens again, the bought row in its old place with its check mark, and goes.
  Drive("wait 2\nuntil TaskRow/Buy");
  // Emptied once the list has opened with the bought row in it, so that a later opening does not
  // bring the row back.
  EXPECT_TRUE(Progress().LastBoughtTaskId().empty());
  Drive("wait 3");
  // After the restart the completed task can come only from the disk.
  Drive("restart --level 30\nuntil Play");
  EXPECT_THAT(Progress().CurrentLocation.CompletedTasks, ElementsAre(bought));
}

TEST_F(TasksPopup, ATaskWithoutItsPictureYetShowsWithoutOneAndLogsNothing) {
  OpenFarm();
  TaskSetup pictured = Task("a");
  // No picture lies at this address. The row's Sprite is then expected to be empty, so that the
  // view has nothing to load and no error to log; an address that does exist is passed on as it
  // is.
  pictured.Sprite = Utilities::AssetReference("sprites/meta/tasks/nowhere/a");
  EXPECT_EQ(MakeTaskViewData({pictured}, "", {}, nullptr).front().Sprite, "");
  pictured.Sprite = Utilities::AssetReference("icons/star");
  EXPECT_EQ(MakeTaskViewData({pictured}, "", {}, nullptr).front().Sprite, "icons/star");
  OpenTasks();
  EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(TasksPopup, APurchaseKilledBeforeItsBalanceWasSavedIsPaidOnceAtTheNextStart) {
  OpenFarm();
  const std::string area = Progress().CurrentLocation.Id;
  const TaskSetup task = Resolve<TasksController>().GetCurrentTasks().front();
  const int cost = task.CostInStars.Stars();
  // The progress document as a kill between the two saves leaves it: the task is already
  // completed, and Unsettled names its cost. The last field differs from case to case and is
  // passed in whole. Literal braces are doubled because fmt takes single ones for placeholders.
  const auto progress = [&](std::string_view record) {
    return fmt::format(
        R"({{"Version":"5.0.0","CurrentLocation":{{"Id":"{}","State":"InProgress","CompletedTasks":["{}"]}},)"
        R"("LastBoughtTaskId":"{}","Unsettled":{{"TaskId":"{}","Cost":{},{}}}}})",
        area, task.Id, task.Id, task.Id, cost, record);
  };
  // The record on disk with the wallet's count of task purchases on disk below it or at it, whatever the balance:
  // after a failing write of the wallet and then of the record's clearing, the player may have earned the stars back.
  // A record of an older version names only the balance before, and takes nothing.
  const struct {
    // Count is the number that this purchase has in the wallet's count of task purchases, the
    // first being 1.
    std::string Record;
    // The wallet's count at the kill. Below the record's Count the payment never reached the disk
    // and the cost is still owed; at it, the purchase is paid.
    int PaidOnDisk;
    // With Count 2 over a count of 1 the second purchase is unpaid, which leaves 40 - cost; with
    // Count 1 over 1 all 40 stars stay.
    int Expected;
  } kills[] = {{R"("Count":1)", 0, 40 - cost},
               {R"("Count":1)", 1, 40},
               {R"("Count":2)", 1, 40 - cost},
               {R"("StarsBefore":40)", 0, 40}};
  for (const auto& kill : kills) {
    SCOPED_TRACE(kill.Record + " " + std::to_string(kill.PaidOnDisk));
    SetStars(40);
    // The count is kept by the same wallet as the stars, so the two are saved together and a
    // balance that has changed since cannot mislead the start.
    Resolve<Core::Wallet>().Set(PaidCounterType::TaskPurchases, kill.PaidOnDisk, "test");
    // The document is written after quit, when no running game can save its own progress over it,
    // and before the restart that has to read it.
    Drive(fmt::format("wait 0.1\nquit\nwrite profiles/MetaProgress.json {}\nrestart --level 30\nuntil Play",
                      progress(kill.Record)));
    EXPECT_EQ(Stars(), kill.Expected);
    EXPECT_TRUE(Progress().Unsettled.TaskId.empty());
    // The first start has cleared the record, so a second one must find nothing left to take.
    Drive("restart --level 30\nuntil Play");
    EXPECT_EQ(Stars(), kill.Expected) << "paid twice";
  }
}

TEST_F(TasksPopup, TheChestOfAnAreaWhosePurchaseWasKilledIsPaidWithItsStarsOnce) {
  OpenFarm();
  // Copies: a restart makes the lists afresh.
  const LocationSetup area = Resolve<LocationsConfigProvider>().LocationsSource()->Locations.front();
  std::string completed;
  // The comma goes before each id except the first, since JSON allows none at the end.
  for (const TaskSetup& task : area.Tasks) completed += fmt::format(R"({}"{}")", completed.empty() ? "" : ",", task.Id);
  const TaskSetup last = area.Tasks.back();
  // Here the last task of the area was bought, so the area is already built and finished while the
  // record still carries both the cost and a chest of two hints. The start must settle the two
  // together, as nothing else in the document says that the chest is owed.
  const std::string progress = fmt::format(
      R"({{"Version":"5.0.0","CurrentLocation":{{"Id":"{}","State":"Built","CompletedTasks":[{}]}},)"
      R"("FinishedLocations":["{}"],"LastBoughtTaskId":"{}","Unsettled":{{"TaskId":"{}","Count":{},"Cost":{},)"
      R"("Chest":[{{"Type":"Hint","Amount":2}}]}}}})",
      area.Id, completed, area.Id, last.Id, last.Id, 1, last.CostInStars.Stars());
  const int hints = Resolve<BoostersProfile>().GetBoosterAmount(BonusType::Hint);
  SetStars(40);
  Drive(fmt::format("wait 0.1\nquit\nwrite profiles/MetaProgress.json {}\nrestart --level 30\nuntil Play", progress));
  EXPECT_EQ(Stars(), 40 - last.CostInStars.Stars());
  EXPECT_EQ(Resolve<BoostersProfile>().GetBoosterAmount(BonusType::Hint), hints + 2);
  Drive("restart --level 30\nuntil Play");
  EXPECT_EQ(Resolve<BoostersProfile>().GetBoosterAmount(BonusType::Hint), hints + 2) << "paid twice";
}

TEST_F(TasksPopup, ATaskThatTheStarsDoNotReachChangesNothingAndOffersTheLevels) {
  OpenFarm();
  SetStars(0);
  OpenTasks();
  Drive("tap TaskRow/Buy\nuntil NotEnoughStarsPopup/Play");
  EXPECT_TRUE(Progress().CurrentLocation.CompletedTasks.empty());
  EXPECT_EQ(Stars(), 0);
  Drive("tap NotEnoughStarsPopup/Close\nwait 1\nuntil TaskRow/Buy");
  EXPECT_FALSE(Visible("NotEnoughStarsPopup"));
  // This time the popup is left by Play instead of Close, and until-level holds the test until a
  // level has begun.
  Drive("tap TaskRow/Buy\nuntil NotEnoughStarsPopup/Play\ntap NotEnoughStarsPopup/Play\nuntil-level");
}

TEST_F(TasksPopup, StepsAsideForTheNotEnoughStarsPopupAndComesBackAsIfShownAfreshTellingTheTutorials) {
  OpenFarm();
  SetStars(0);
  std::vector<std::string> raised;
  // Declared after raised and so destroyed before it, since the handlers write to that vector by
  // reference.
  DisposableSet watches;
  auto& listener = Resolve<MetaEventsListener>();
  using enum GameEventType;
  for (const auto& [type, name] : std::initializer_list<std::pair<GameEventType, std::string>>{
           {HOME_TASKS_SHOWING, "HOME_TASKS_SHOWING"},
           {HOME_TASKS_SHOWN, "HOME_TASKS_SHOWN"},
           {POPUP_TEMPORARY_HIDE, "POPUP_TEMPORARY_HIDE"},
           {NOT_ENOUGH_STARS_SHOWING, "NOT_ENOUGH_STARS_SHOWING"},
           {NOT_ENOUGH_STARS_SHOWN, "NOT_ENOUGH_STARS_SHOWN"}}) {
    // The name is captured by value because the loop's binding is gone by the time an event comes.
    watches += listener.On(type).Subscribe([&raised, name](const GameEvent&) { raised.push_back(name); });
  }
  auto& popups = Resolve<PopupsController>();
  // Opened through the controller instead of by a tap, because the end of the test needs the
  // handle with the list's result.
  const auto shown = popups.ShowLocationTasksPopup(false, {}, {}, false, false);
  Drive("until TaskRow/Buy\ntap TaskRow/Buy\nuntil NotEnoughStarsPopup/Play\nwait 1");
  // The order matters: the list hides before the other popup begins to show, and a popup raises
  // its showing event ahead of its shown one.
  EXPECT_THAT(raised, ElementsAre("HOME_TASKS_SHOWING", "HOME_TASKS_SHOWN", "POPUP_TEMPORARY_HIDE",
                                  "NOT_ENOUGH_STARS_SHOWING", "NOT_ENOUGH_STARS_SHOWN"));

  // Covered and uncovered in its turn.
  raised.clear();
  // The last popup is now the one about the stars. Restoring it must raise both of its events
  // again, as its first showing did.
  popups.TemporaryHideLastPopup();
  popups.RestoreLastPopup();
  EXPECT_THAT(raised, ElementsAre("POPUP_TEMPORARY_HIDE", "NOT_ENOUGH_STARS_SHOWING", "NOT_ENOUGH_STARS_SHOWN"));

  raised.clear();
  Drive("until NotEnoughStarsPopup/Close\ntap NotEnoughStarsPopup/Close\nwait 1\nuntil TaskRow/Buy");
  EXPECT_THAT(raised, ElementsAre("HOME_TASKS_SHOWING", "HOME_TASKS_SHOWN"));
  // Leaving for the levels closes the list as its close does: the farm knows from its own play action.
  Drive("tap TaskRow/Buy\nuntil NotEnoughStarsPopup/Play\ntap NotEnoughStarsPopup/Play\nwait 1");
  ASSERT_TRUE(shown.IsCompleted());
  EXPECT_EQ(shown.Result().Result, LocationTasksResult::Close);
}

TEST_F(TasksPopup, TheAreasCompletionTellsTheTutorialsThatTheListHasShown) {
  OpenFarm();
  int shownCount = 0;
  const Disposable watch =
      Resolve<MetaEventsListener>().On(GameEventType::HOME_TASKS_SHOWN).Subscribe([&](const GameEvent&) {
        ++shownCount;
      });
  // The first argument opens the list for the area's completion. Such a showing closes by itself
  // with GetChestRewards, so waiting is enough and nothing is tapped.
  const auto shown = Resolve<PopupsController>().ShowLocationTasksPopup(true, {}, {}, false, false);
  Drive("wait 3");
  ASSERT_TRUE(shown.IsCompleted());
  EXPECT_EQ(shown.Result().Result, LocationTasksResult::GetChestRewards);
  // Counted and not merely flagged, so that an event raised twice would be noticed.
  EXPECT_EQ(shownCount, 1);
}

TEST_F(TasksPopup, TheChestShowsItsRewardsUntilTheNextTapAndAChestlessAreaShowsNothing) {
  OpenFarm();
  OpenTasks();
  Drive("tap Progress/Chest\nuntil ChestRewardsTooltip/RewardIcon");
  Drive("tap 10 10\nwait 0.5");
  EXPECT_FALSE(Visible("ChestRewardsTooltip"));

  // The list is already open when the config is emptied, so the chest's tap has to look the
  // rewards up anew.
  Resolve<LocationsRewardsConfig>().Data.Items.clear();
  Drive("tap Progress/Chest\nwait 0.5");
  EXPECT_FALSE(Visible("ChestRewardsTooltip"));
  EXPECT_TRUE(Visible("LocationTasksPopup"));
}

TEST_F(TasksPopup, TheChestShowsWhatItPaysAndPaysWhatItShows) {
  OpenFarm();
  const LocationSetup area = Resolve<LocationsConfigProvider>().LocationsSource()->Locations.front();
  // A wild card and shuffles, with coins that the wallet holds no amount of and hints of no amount; the cards of a
  // generator run no times are shown as none.
  LocationsRewardData& chests = Resolve<LocationsRewardsConfig>().Data;
  const CollectionGeneratorData noCards{"collection_generator_general", 0};
  chests.Items = {
      {.LocationId = area.Id,
       .RewardChest = {.Rewards = {{.BonusType = BonusType::CollectionWildCard, .Amount = 1},
                                   {.BonusType = BonusType::Coins, .Amount = 50},
                                   {.BonusType = BonusType::Hint, .Amount = 0},
                                   {.BonusType = BonusType::CollectionCards, .CollectionsGenerator = noCards},
                                   {.BonusType = BonusType::Shuffle, .Amount = 2}}}}};
  OpenTasks();
  Drive("tap Progress/Chest\nuntil ChestRewardsTooltip/RewardIcon");
  std::vector<std::string> shown;
  const Json ui = Drive("ui");
  // Goes through the nodes of the whole screen and keeps the texts under the tooltip in their
  // order, so the check below covers the order of the rows too.
  for (const Json& node : ui["nodes"])
    if (node["path"].get<std::string>().find("ChestRewardsTooltip") != std::string::npos && !node["text"].empty())
      shown.push_back(node["text"]);
  EXPECT_THAT(shown, ElementsAre("x1", "x2"));
  // The empty card row is an icon without a count.
  const Node* grid = Inspection::FindVisible("ChestRewardsTooltip/Root/Body/Grid");
  ASSERT_NE(grid, nullptr);
  // Three of the five rows: the wild card, the cards and the shuffles. Only active children count,
  // since the grid may hold icons that it does not show.
  EXPECT_EQ(std::ranges::count_if(grid->Children(), [](const auto& icon) { return icon->IsActive(); }), 3);
  Drive("tap 10 10\nwait 0.5\ntap LocationTasksPopup/Close\nwait 1");

  LocationProgressModel model{.Id = area.Id, .State = LocationState::InProgress, .IsIntroShown = true};
  // Completes every task but the last, so that the single purchase below finishes the area and
  // pays its chest. The sum stands on the left because size() is unsigned and taking one from zero
  // would wrap round.
  for (size_t task = 0; task + 1 < area.Tasks.size(); ++task) model.CompletedTasks.push_back(area.Tasks[task].Id);
  Progress().SetLocationProgress(model);
  SetStars(area.Tasks.back().CostInStars.Stars());
  // Wild cards are held by the wallet and shuffles by the boosters' profile, so both are read
  // together before and after the purchase.
  const auto held = [&] {
    return std::pair(Resolve<Core::Wallet>().Currencies.Get(CurrencyType::WildCard).Value(),
                     Resolve<BoostersProfile>().GetBoosterAmount(BonusType::Shuffle));
  };
  const auto [wildCards, shuffles] = held();
  ASSERT_TRUE(Resolve<TasksController>().BuyTask(area.Tasks.back().Id));
  EXPECT_EQ(held(), std::pair(wildCards + 1, shuffles + 2));
}

TEST_F(TasksPopup, TheBorrowedStarCounterClosesThePopupAndGoesBackToTheFarm) {
  OpenFarm();
  auto& popups = Resolve<PopupsController>();
  const auto shown = popups.ShowLocationTasksPopup(false, {}, {}, false, false);
  // The same node is tapped here and on the farm below; what the tap does depends on whether the
  // list has the counter at that moment.
  Drive("until TaskRow/Buy\ntap Stars\nwait 1");
  ASSERT_TRUE(shown.IsCompleted());
  EXPECT_EQ(shown.Result().Result, LocationTasksResult::Close);
  // Back on the farm it opens nothing.
  Drive("tap Stars\nwait 1");
  EXPECT_FALSE(Visible("LocationTasksPopup"));
}

TEST_F(TasksPopup, TheAreaCompletedPopupGoesByItselfAndAClosedOneLeavesNoTimerBehind) {
  OpenFarm();
  auto& popups = Resolve<PopupsController>();
  const auto first = popups.ShowAreaCompletedPopup();
  Drive("until AreaCompletedPopup/Close\nwait 1\ntap AreaCompletedPopup/Close\nwait 1");
  ASSERT_TRUE(first.IsCompleted());
  EXPECT_EQ(first.Result().Result, Core::Popup::Result::Close);

  // Opened again two seconds after the first: that one's five seconds end first, and must not close this one.
  const auto second = popups.ShowAreaCompletedPopup();
  // The first popup's five seconds end about three seconds into this wait, while the second popup
  // still has a second to go after it.
  Drive("wait 4");
  EXPECT_FALSE(second.IsCompleted());
  EXPECT_TRUE(Visible("AreaCompletedPopup"));
  // Now 5.5 seconds have gone by since the second popup opened, half a second more than its own
  // time.
  Drive("wait 1.5");
  ASSERT_TRUE(second.IsCompleted());
  EXPECT_EQ(second.Result().Result, Core::Popup::Result::Close);
}

TEST_F(TasksPopup, APromoThatGoesTakesTheListWithIt) {
  OpenFarm();
  Drive(R"(campaigns {"campaigns": [{"name": "gift", "type": "Bonus", "spots": ["task_screen_promo"], )"
        R"("screen": {"type": "Custom", "id": "boosters_screen_promo"}, "products": [{"id": "gift", )"
        R"("type": "Bonus", "payout": {"items": [{"bonus": "hint", "count": 3}]}}]}], "offers": []})");
  OpenTasks();
  Drive("until PromoBoosters/Buy\nwait 1\ntap PromoBoosters/Buy\nuntil ContinueButtonPopup/Continue 10");
  // Waits for the farm and not for a buy button: once the gift is taken, the list does not come
  // back.
  Drive("tap ContinueButtonPopup/Continue\nuntil-farm 10");
  EXPECT_FALSE(Visible("PromoBoosters"));
  EXPECT_FALSE(Visible("LocationTasksPopup"));
}

// The runner is replaced in the constructor, before a test body opens the farm, so that the
// campaigns asked for from then on go to the script.
class TasksPopupPromo : public TasksPopup {
 protected:
  TasksPopupPromo() { Replace<Core::ICampaignRunner>(_campaigns); }
  // Tests queue the answers for a spot with Script and read in Asked which spots the game has
  // asked for.
  Core::ScriptedCampaigns _campaigns;
};

TEST_F(TasksPopupPromo, IsAskedForInAnOpeningThePlayerMayLeaveAndNotWhileTheAreasCompletionShows) {
  OpenFarm();
  auto& popups = Resolve<PopupsController>();
  for (const bool showChest : {false, true}) {
    SCOPED_TRACE(showChest);
    // Cleared so that each round counts only its own askings, not those of the farm's start or of
    // the round before.
    _campaigns.Asked.clear();
    const auto shown = popups.ShowLocationTasksPopup(showChest, {}, {}, false, false);
    // The completion's showing closes by itself.
    Drive("wait 3");
    EXPECT_EQ(std::ranges::count(_campaigns.Asked, "task_screen_promo"), showChest ? 0 : 1);
    if (!showChest) Drive("tap LocationTasksPopup/Close\nwait 1");
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_EQ(shown.Result().Result, showChest ? LocationTasksResult::GetChestRewards : LocationTasksResult::Close);
  }
}

TEST_F(TasksPopupPromo, APromoThatIsTakenMakesRoomForTheNextAndOneDeclinedDoesNot) {
  OpenFarm();
  _campaigns.Script("task_screen_promo", Core::CampaignResult::Applied);
  // The first answer makes the list ask again and the second ends the asking, which gives two
  // askings in all. Neither answer closes the list.
  _campaigns.Script("task_screen_promo", Core::CampaignResult::Declined);
  _campaigns.Asked.clear();
  const auto shown = Resolve<PopupsController>().ShowLocationTasksPopup(false, {}, {}, false, false);
  Drive("wait 3");
  EXPECT_EQ(std::ranges::count(_campaigns.Asked, "task_screen_promo"), 2);
  EXPECT_FALSE(shown.IsCompleted());
  Drive("tap LocationTasksPopup/Close\nwait 1");
  EXPECT_TRUE(shown.IsCompleted());
}

TEST_F(TasksPopupPromo, ALinkThatLeadsElsewhereClosesTheListUnlessTheAreasCompletionShowsInIt) {
  OpenFarm();
  auto& popups = Resolve<PopupsController>();
  for (const bool showChest : {false, true}) {
    SCOPED_TRACE(showChest);
    const auto shown = popups.ShowLocationTasksPopup(showChest, {}, {}, false, false);
    // Long enough for the list to be open, and short enough for the completion's showing to be
    // still under way when the link comes.
    Drive("wait 0.2");
    Resolve<LinkNavigatorInstruction>().NavigateTo("promo_link", /*isInternal=*/false);
    Drive("wait 1");
    // One second after the link the player's own list has closed, while the completion is still
    // running and ends only in the wait that follows.
    EXPECT_EQ(shown.IsCompleted(), !showChest) << "the completion plays to its end";
    Drive("wait 3");
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_EQ(shown.Result().Result, showChest ? LocationTasksResult::GetChestRewards : LocationTasksResult::Close);
  }
}

}  // namespace
}  // namespace Kelvane::Zovavod
