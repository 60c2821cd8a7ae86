/*
 * Runs the game through its purchase of event mode tasks and checks what is charged, what is paid
 * and what survives a restart, then checks the lookup of a mode's music and the coloured text of a
 * mode's name. The task tests share one fixture, which puts the player in the wild west mode
 * before a test buys, blocks saves or restarts. The save tests rest on the order of steps: a save
 * is blocked, a task bought, the save unblocked and the game started again. Stars, hints and the
 * mode's record are then compared with their values before the purchase.
 */
#include <filesystem>

#include <fmt/format.h>

#include "core/marketing/purchase_handler.hpp"
#include "core/profile/common_profile.hpp"
#include "core/wallet/wallet.hpp"
#include "game/campaigns/applied_rewards_provider.hpp"
#include "game/data/boosters/boosters_profile.hpp"
#include "game/data/current/common_levels_progress.hpp"
#include "game/data/events/time_limited_events_config.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/data/rewards/currency_type.hpp"
#include "game/meta/home/buttons/tle_buttons.hpp"
#include "game/meta/main_screen/event_sounds_config.hpp"
#include "game/meta/main_screen/main_screen_page.hpp"
#include "game/meta/tasks/currency_count_protection.hpp"
#include "game/meta/tasks/tasks_controller.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// An event mode's area of three tasks, drawn with the hen yard, and a chest of two hints; it is the modes' second.
constexpr std::string_view EventArea = R"({"Id": "events", "Locations": [{
  "Id": "christmas", "GroupLabel": "location_christmas", "LocationTemplate": "locations/hen_yard", "Tasks": [
    {"Id": "christmas.tree", "IdItem": "henhouse_1", "CostInStars": 1}]}, {
  "Id": "wildwest", "GroupLabel": "location_wildwest", "LocationTemplate": "locations/hen_yard", "Tasks": [
    {"Id": "wildwest.saloon", "IdItem": "henhouse_1", "CostInStars": 2},
    {"Id": "wildwest.well", "IdItem": "fence_1", "CostInStars": 1},
    {"Id": "wildwest.stable", "IdItem": "feeder_1", "CostInStars": 1, "BlockingTasks": ["wildwest.well"]}]}]})";

class EventTasks : public GameTest {
 protected:
  /// The regular farm at level 30, with the wild west mode current and entered.
  void Enter() {
    // The area has to be provided before the restart, since the start that follows is what reads
    // it; the mode's chest, record and currency are set up on the running game afterwards.
    Provide("meta/locations/events.json", std::string(EventArea));
    Drive("restart --level 30\nuntil Play");
    auto& events = Resolve<TimeLimitedEventsProgress>();
    auto& items = Resolve<TimeLimitedEventsConfig>().Events.Items;
    const auto wildwest = std::ranges::find(items, "wildwest", &EventConfigItemData::Id);
    // Replacing the configured chest fixes the prize at exactly 2 hints, which the tests count as
    // hints + 2.
    wildwest->RewardChest.Rewards = {{.BonusType = BonusType::Hint, .Amount = 2}};
    events.AddEventProgress("wildwest", *wildwest, false);
    events.SetLocationProgress("wildwest", {.Id = "wildwest", .State = LocationState::InProgress});
    events.CurrentEvent.Set("wildwest");
  }
  // The mode's stars are a currency apart from the farm's, so a test can show that one balance
  // moves while the other stands still. Each helper resolves its service anew and so can be used
  // after a restart too.
  int EventStars() { return Resolve<Core::Wallet>().Currencies.Get(EventCurrencyType::Wildwest).Value(); }
  void SetEventStars(int stars) { Resolve<Core::Wallet>().Set(EventCurrencyType::Wildwest, stars, "test"); }
  int Stars() { return Resolve<Core::Wallet>().Currencies.Get(CurrencyType::Star).Value(); }
  int Hints() { return Resolve<BoostersProfile>().GetBoosterAmount(BonusType::Hint); }
  EventProgressData& Record() { return Resolve<TimeLimitedEventsProgress>().GetEventProgress("wildwest"); }
  TasksController& Controller() { return Resolve<TasksController>(); }
  /// Entered, with all but the last task (the saloon) bought, its 2 stars held and saved; gives the hints held.
  int EnterBeforeTheLastTask() {
    Enter();
    // The two tasks are marked as bought without going through a purchase, so they take no stars
    // and only the saloon, at 2, is left to complete the area.
    Record().CurrentLocation.CompletedTasks = {"wildwest.well", "wildwest.stable"};
    SetEventStars(2);
    const int hints = Hints();
    // The change of focus makes the game save, so the disk holds the 2 stars and the two tasks
    // before a test starts to block saves.
    Drive("focus off\nfocus on");
    return hints;
  }
  /// Back in the regular game, so that the next start opens the regular farm.
  void Leave() { Resolve<TimeLimitedEventsProgress>().CurrentEvent.Set(""); }
};

TEST_F(EventTasks, AreBoughtWithTheModesStarsAndTheLastPaysTheModesChestOnce) {
  Enter();
  const int stars = Stars();
  SetEventStars(3);
  // With 3 stars the saloon (2) and the well (1) are each within reach; the stable would be too,
  // but it is blocked and so not counted.
  EXPECT_EQ(Controller().GetAvailableEventTasksAmount("wildwest"), 2);
  // The stable waits for the well.
  EXPECT_FALSE(Controller().BuyEventTask("wildwest", "wildwest.stable"));
  ASSERT_TRUE(Controller().BuyEventTask("wildwest", "wildwest.saloon"));
  EXPECT_FALSE(Controller().BuyEventTask("wildwest", "wildwest.saloon"));
  // 3 stars less the saloon's 2; the refused second purchase took nothing.
  EXPECT_EQ(EventStars(), 1);
  EXPECT_EQ(Stars(), stars);
  EXPECT_EQ(Controller().LastBoughtBuildingId, "henhouse_1");
  EXPECT_THAT(Events("demo_task_completed"), Contains(Json{{"mode", "wildwest"}}));
  const auto& levels = Resolve<CommonLevelsProgress>();
  // The event reports the current level kept within 0 and the number of levels, so a player past
  // the last level is reported at that number.
  const int level = std::clamp(levels.CurrentLevelNumber(), 0, levels.GetLevelsCount());
  EXPECT_THAT(Events("task_completed"),
              Contains(Json{{"mode", "wildwest"}, {"area_number", "2"}, {"levelNumber", std::to_string(level)}}));

  // Counted just before the last two purchases, so that the difference below is the chest alone.
  const int hints = Hints();
  ASSERT_TRUE(Controller().BuyEventTask("wildwest", "wildwest.well"));
  // The well has lifted the block and taken the last star, so the price is now the only ground for
  // refusal.
  EXPECT_FALSE(Controller().BuyEventTask("wildwest", "wildwest.stable")) << "no stars left";
  SetEventStars(1);
  ASSERT_TRUE(Controller().BuyEventTask("wildwest", "wildwest.stable"));
  EXPECT_EQ(Record().CurrentLocation.State, LocationState::Built);
  EXPECT_TRUE(Record().IsLocationFinished);
  EXPECT_EQ(Hints(), hints + 2);
  // The 2 hints are one reward with an amount of 2, hence one entry and not two.
  EXPECT_EQ(Resolve<AppliedRewardsProvider>().GetRewards(AppliedRewardSource::ModeChest).size(), 1u);
  EXPECT_TRUE(Controller().GetEventTasks("wildwest").empty());
  Leave();
}

TEST_F(EventTasks, TheRestCanBeBoughtOnlyWhenTheStarsCoverEveryTaskLeftHoweverDearTheyAre) {
  Enter();
  SetEventStars(3);
  EXPECT_FALSE(Controller().CanBuyRemainingEventTasks("wildwest")) << "the three tasks cost 4";
  SetEventStars(4);
  // 2 + 1 + 1 = 4. The stable counts towards the sum although the well still blocks it, because
  // buying the rest would buy the well as well.
  EXPECT_TRUE(Controller().CanBuyRemainingEventTasks("wildwest"));
  EXPECT_FALSE(Controller().CanBuyRemainingEventTasks("christmas")) << "not the current mode";
  Leave();

  // Three tasks of the dearest price add up beyond what an int holds; the farm's own areas are summed alike.
  Provide("meta/locations/events.json", R"({"Id": "events", "Locations": [{
    "Id": "wildwest", "GroupLabel": "location_wildwest", "LocationTemplate": "locations/hen_yard", "Tasks": [
      {"Id": "wildwest.saloon", "IdItem": "henhouse_1", "CostInStars": 1000000000},
      {"Id": "wildwest.well", "IdItem": "fence_1", "CostInStars": 1000000000},
      {"Id": "wildwest.stable", "IdItem": "feeder_1", "CostInStars": 1000000000}]}]})");
  Drive("restart --level 30\nuntil Play");
  Resolve<TimeLimitedEventsProgress>().CurrentEvent.Set("wildwest");
  // 3 x 1000000000 is 3000000000, above the 2147483647 a 32-bit int holds. Wrapped round it would
  // be -1294967296, which even 0 stars would seem to cover.
  SetEventStars(0);
  EXPECT_FALSE(Controller().CanBuyRemainingEventTasks("wildwest"));
  Leave();
}

TEST_F(EventTasks, StarsBecomeWhatTheOpenTasksCostOnceTheModesLevelsAreAllPlayed) {
  Enter();
  auto& track = (*Resolve<Core::CommonProfile>().LevelsInfo)["wildwest"];
  // With ten levels, 9 passed leaves one to play and 10 passed leaves none, which is the border
  // the cases test.
  track.LevelsCount = 10;
  const int stars = Stars();
  struct Case {
    std::string Name;
    int Passed;
    std::vector<std::string> Bought;
    int Stars;
    int Expected;
  };
  // All three tasks cost 2 + 1 + 1 = 4; with the saloon bought 1 + 1 = 2 remain, and with all
  // bought 0.
  const std::vector<Case> cases{
      {"levels left to play: nothing is counted", 9, {}, 1, 1},
      {"too few are raised to the open tasks' cost", 10, {}, 1, 4},
      {"too many are lowered to it", 10, {}, 9, 4},
      {"only the tasks not bought count", 10, {"wildwest.saloon"}, 0, 2},
      {"an area built costs nothing more", 10, {"wildwest.saloon", "wildwest.well", "wildwest.stable"}, 3, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    // Each case sets the passed levels, the bought tasks and the stars afresh, so none depends on
    // the one before. The area's state stays InProgress even when all three tasks are listed, so
    // the cost of 0 comes from the list.
    track.PassedLevels.Set(test.Passed);
    Record().CurrentLocation.CompletedTasks = test.Bought;
    SetEventStars(test.Stars);
    Resolve<CurrencyCountProtection>().ProtectionAgainstLackOfStars();
    EXPECT_EQ(EventStars(), test.Expected);
    EXPECT_EQ(Stars(), stars) << "the farm's stars are the regular game's";
  }
  Leave();
}

TEST_F(EventTasks, AreRefusedForAModeThatIsNotCurrent) {
  Enter();
  // 5 stars would pay for the whole area, so the refusals below cannot come from the price.
  SetEventStars(5);
  EXPECT_FALSE(Controller().BuyEventTask("christmas", "wildwest.saloon"));
  EXPECT_EQ(Controller().GetAvailableEventTasksAmount("christmas"), 0);
  // The wild west record and its stars remain; only the current mode is cleared, and that alone is
  // enough to refuse the purchase.
  Resolve<TimeLimitedEventsProgress>().CurrentEvent.Set("");
  EXPECT_FALSE(Controller().BuyEventTask("wildwest", "wildwest.saloon"));
  EXPECT_EQ(EventStars(), 5);
}

TEST_F(EventTasks, AreChargedOnlyWhenRecordedAndPaidOnceWhenTheWalletMissedTheDisk) {
  const int hints = EnterBeforeTheLastTask();

  // A directory standing at the path of the section's draft makes its save fail. Here it is the
  // mode's progress that cannot be written, so the purchase is refused and the stars, the hints
  // and the list of bought tasks stay as they were.
  std::filesystem::create_directory(Draft("TimeLimitedEventsProgress"));
  EXPECT_FALSE(Controller().BuyEventTask("wildwest", "wildwest.saloon"));
  EXPECT_EQ(EventStars(), 2);
  EXPECT_EQ(Hints(), hints);
  EXPECT_FALSE(Record().CurrentLocation.IsTaskCompleted("wildwest.saloon"));
  std::filesystem::remove(Draft("TimeLimitedEventsProgress"));

  // The wallet is not written before the game ends: the next start takes the stars and pays the chest, once.
  std::filesystem::create_directory(Draft("Common"));
  // The purchase goes through although the wallet's save fails: the progress is written and
  // carries the unsettled task, from which the next start can finish the payment.
  ASSERT_TRUE(Controller().BuyEventTask("wildwest", "wildwest.saloon"));
  EXPECT_EQ(Hints(), hints + 2);
  Leave();
  Drive("quit");
  // Unblocked only after the game has quit, so the disk still holds the 2 stars from before the
  // purchase.
  std::filesystem::remove(Draft("Common"));
  // The first start settles the purchase, taking the stars from 2 to 0; the second shows that the
  // settling was itself saved and is not repeated.
  for (int start = 0; start < 2; ++start) {
    Drive("until Play");
    EXPECT_EQ(EventStars(), 0) << start;
    EXPECT_EQ(Hints(), hints + 2) << start;
    EXPECT_TRUE(Record().IsLocationFinished) << start;
    EXPECT_TRUE(Record().Unsettled.TaskId.empty()) << start;
    Drive("quit");
  }
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Failed to save section Common")));
}

TEST_F(EventTasks, AreSettledWhenTheWalletReachesTheDiskLaterAndNotPaidAgainWhenTheStarsComeBack) {
  const int hints = EnterBeforeTheLastTask();
  const std::filesystem::path draft = Draft("Common");

  // The wallet misses the disk at the purchase, and reaches it at its next save.
  std::filesystem::create_directory(draft);
  ASSERT_TRUE(Controller().BuyEventTask("wildwest", "wildwest.saloon"));
  // The task stays unsettled for as long as the wallet that paid for it has not been saved.
  EXPECT_FALSE(Record().Unsettled.TaskId.empty());
  std::filesystem::remove(draft);
  // Two levels won bring the balance back to what it was before the purchase.
  SetEventStars(2);
  // This save writes the wallet, and with the payment on disk the unsettled task is cleared.
  Drive("focus off\nfocus on");
  EXPECT_TRUE(Record().Unsettled.TaskId.empty());
  Leave();
  Drive("quit\nuntil Play");
  EXPECT_EQ(EventStars(), 2);
  EXPECT_EQ(Hints(), hints + 2);
  EXPECT_TRUE(Record().Unsettled.TaskId.empty());
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Failed to save section Common")));
}

TEST_F(EventTasks, AreNotChargedAgainWhenTheRecordOutlivesThePaymentAndTheStarsComeBack) {
  const int hints = EnterBeforeTheLastTask();

  // The wallet misses the disk at the purchase, and the mode's progress misses it as the record goes.
  std::filesystem::create_directory(Draft("Common"));
  ASSERT_TRUE(Controller().BuyEventTask("wildwest", "wildwest.saloon"));
  // Blocked only after the purchase, which would be refused if the progress could not be written.
  // From here on the cleared record cannot reach the disk, while the wallet, unblocked next, can.
  std::filesystem::create_directory(Draft("TimeLimitedEventsProgress"));
  std::filesystem::remove(Draft("Common"));
  SetEventStars(2);
  Drive("focus off\nfocus on");
  Leave();
  Drive("quit");
  // The disk now holds a wallet that has paid and has 2 stars again, beside a record that still
  // names the task as unsettled. The starts below must clear that record without taking the 2
  // stars or paying the chest a second time.
  std::filesystem::remove(Draft("TimeLimitedEventsProgress"));
  for (int start = 0; start < 2; ++start) {
    Drive("until Play");
    EXPECT_EQ(EventStars(), 2) << start;
    EXPECT_EQ(Hints(), hints + 2) << start;
    EXPECT_TRUE(Record().Unsettled.TaskId.empty()) << start;
    Drive("quit");
  }
  TakeErrors();
}

TEST(EventSounds, TheFirstRecordOfExactlyTheIdNamesTheMusic) {
  EventSoundsConfig config;
  config._items = {{"wildwest", "AmbientMusicCategory.Wildwest"},
                   {"wildwest", "AmbientMusicCategory.Cars"},
                   {"christmas", "AmbientMusicCategory.Christmas"}};
  EXPECT_EQ(config.GetMetaMusicKey("wildwest"), "AmbientMusicCategory.Wildwest");
  EXPECT_EQ(config.GetMetaMusicKey("christmas"), "AmbientMusicCategory.Christmas");
  // The id is matched with its case, so "Wildwest" is not found, and an empty id is an error like
  // an unknown one.
  for (const char* missing : {"Wildwest", "zoo", ""}) {
    try {
      config.GetMetaMusicKey(missing);
      ADD_FAILURE() << missing;
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(error.what(), fmt::format("Not found setup for event '{}'", missing));
    }
  }
}

TEST(TleBubble, NamesTheModeInItsColourAtALargerSize) {
  // Each channel is scaled to 255 and written as two hex digits: 0.82352941 gives 210, or D2, and
  // 0.23921569 gives 61, or 3D.
  EXPECT_EQ(TleButton::ColoredModeName("Wild West", {1, 0.82352941f, 0.23921569f, 1}),
            "<size=105%><color=#FFD23DFF>Wild West</color></size>");
  // 0.5 x 255 is 127.5, which is rounded up to 128, or 80; cutting it off would give 7F.
  EXPECT_EQ(TleButton::ColoredModeName("X", {0, 0, 0, 0.5f}), "<size=105%><color=#00000080>X</color></size>");
}

}  // namespace
}  // namespace Kelvane::Zovavod
