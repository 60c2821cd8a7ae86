/*
 * Checks that saved progress survives migration and damage, and how the track being played is
 * chosen, counted and rewarded. Most tests write save files through a Drive script, run the game
 * until Play appears, then resolve the live profiles and read them. The tracks share one map in
 * the common profile, LevelsInfo, keyed by "common", "repeat" or an event's id. The last two tests
 * work on plain objects and need no running game.
 */
#include "game/data/current/common_levels_progress.hpp"

#include <filesystem>

#include "core/config/common_config.hpp"
#include "core/profile/common_profile.hpp"
#include "core/wallet/wallet.hpp"
#include "game/analytics/event_mode_analytics_events.hpp"
#include "game/data/boosters/boosters_profile.hpp"
#include "game/data/events/level_lose_delay_config.hpp"
#include "game/data/events/time_limited_events_currency.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/data/levels/player_progress.hpp"
#include "game/data/meta/meta_currency.hpp"
#include "game/data/meta/meta_progress.hpp"
#include "game/data/space_league/space_league_progress.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

/// A player who has been through the farm's tutorial and welcomed to card collections, whatever else the save says.
class Progress : public GameTest {
 protected:
  void SetUp() override {
    Drive(FarmTaught);
    Drive(CollectionsWelcomed);
  }
};

TEST_F(Progress, OldSavesAreCarriedThroughEveryMigration) {
  Drive(
      R"(write profiles/PlayerProgress.json {"Version":"2.0.0","PassedLevels":57,"CurrentSpaceRound":{"Value":4},"CurAIHits":2}
           write profiles/BoostersProfile.json {"Version":"2.0.0","BoosterAmounts":{"Hint":7}}
           write cloud_levels/common/stale.txt old
           until Play
           file cloud_levels/common/stale.txt
           expect exists == false)");
  // The 57 of a 2.0.0 save is not taken over as it stands: the player arrives at level 21, while
  // the 3.3.0 save in the next test keeps its 57 and arrives at 58. The hits of the current level
  // are dropped too.
  EXPECT_EQ(Resolve<PlayerProgress>().CurrentLevel(), 21);
  EXPECT_EQ(Resolve<PlayerProgress>().CurAIHits, 0);
  EXPECT_TRUE(Resolve<PlayerProgress>().CanShowNewsFeed(100));
  // The old space round, 4, lives on as the completed count of the repeat track.
  EXPECT_EQ(Resolve<Core::CommonProfile>().LevelsInfo->at("repeat").CompletedLevelsCount.Value(), 4);
  EXPECT_EQ(Resolve<BoostersProfile>().GetBoosterAmount(BonusType::Hint), 7);
}

TEST_F(Progress, ASaveFromBefore340KeepsItsSpaceLevels) {
  Drive(
      R"(write profiles/PlayerProgress.json {"Version":"3.3.0","LevelsPassed":{"Value":57},"SpaceLevelsPassed":{"Value":5}}
           until Play)");
  // The current level is one past the passed ones: 57 passed gives 58.
  EXPECT_EQ(Resolve<PlayerProgress>().CurrentLevel(), 58);
  EXPECT_EQ(Resolve<Core::CommonProfile>().LevelsInfo->at("repeat").PassedLevels.Value(), 5);
}

TEST_F(Progress, ACommonProfileWithoutTheRepeatTrackIsUpgradedWhole) {
  Drive(
      R"(write profiles/Common.json {"Version":"3.10.0","LevelsInfo":{"common":{"PassedLevels":{"Value":40},"LevelsCount":300}}}
           write profiles/PlayerProgress.json {"Version":"3.10.0","CurrentSpaceRound":{"Value":3}}
           until Play)");
  // The common track keeps its own 40 passed levels, giving level 41, while the absent repeat
  // track is filled from the space round in the other file.
  EXPECT_EQ(Resolve<PlayerProgress>().CurrentLevel(), 41);
  EXPECT_EQ(Resolve<Core::CommonProfile>().LevelsInfo->at("repeat").CompletedLevelsCount.Value(), 3);
}

TEST_F(Progress, ABadValueInTheCommonProfileCostsOnlyThatValue) {
  Drive(
      R"(write profiles/Common.json {"Att":{"Value":"maybe"},"LevelsInfo":{"common":{"PassedLevels":{"Value":30},"CompletedLevelsCount":{"Value":2147483647},"LevelsCount":300},"repeat":{}},"Wallet":{"star":{"Value":12}},"UsedCurrencies":["star"]}
           until Play)");
  const Core::CommonProfile& common = Resolve<Core::CommonProfile>();
  EXPECT_EQ(common.LevelsInfo->at("common").PassedLevels.Value(), 30);
  // The count held the largest 32-bit integer and falls back to 0, while the 30 beside it in the
  // same track is kept.
  EXPECT_EQ(common.LevelsInfo->at("common").CompletedLevelsCount.Value(), 0);
  EXPECT_EQ(common.Att.Value(), Core::AttState());
  // The stars of the levels are not paid again because the record of their payment is missing.
  EXPECT_EQ(Resolve<MetaCurrency>().StarsAmount().Value(), 12);
  // The payment counts as made although the save has no record of it; the wallet's 12 stars stand
  // for it, and the 30 passed levels add nothing.
  EXPECT_TRUE(Resolve<MetaProgress>().IsEarnStarsShown);
}

TEST_F(Progress, TheStarsOfEarlierLevelsAreMarkedPaidOnlyOnceTheyAreOnDisk) {
  Drive(
      R"(write profiles/Common.json {"LevelsInfo":{"common":{"PassedLevels":{"Value":30},"LevelsCount":300},"repeat":{}}}
           quit)");
  // A folder where the wallet's draft goes makes its writes fail.
  const std::filesystem::path draft = Draft("Common");
  std::filesystem::create_directory(draft);
  Drive("until ErrorPanel/Close 60\ntap ErrorPanel/Close\nuntil Play");
  // The 30 stars are there in memory, one for each passed level, but the mark stays unset because
  // the write that should carry them failed.
  EXPECT_EQ(Resolve<MetaCurrency>().StarsAmount().Value(), 30);
  EXPECT_FALSE(Resolve<MetaProgress>().IsEarnStarsShown);
  Drive("quit");
  // The folder goes only after the game has quit, so none of the first run's writes can succeed
  // and the next start finds the stars still unpaid.
  std::filesystem::remove(draft);
  // The first start pays the stars and marks them; the second must find the mark on disk and stay
  // at 30 instead of paying again and reaching 60.
  for (int start = 0; start < 2; ++start) {
    Drive("until Play 60");
    EXPECT_EQ(Resolve<MetaCurrency>().StarsAmount().Value(), 30) << start;
    EXPECT_TRUE(Resolve<MetaProgress>().IsEarnStarsShown) << start;
    Drive("quit");
  }
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Failed to save section Common")));
}

TEST_F(Progress, AnEventThatTheSaveNamesWithoutItsProgressGivesWayToTheRegularGame) {
  Drive(R"(write profiles/Common.json {"LevelsInfo":{"common":{"PassedLevels":{"Value":30}},"repeat":{}}}
           write profiles/TimeLimitedEventsProgress.json {"CurrentEvent":{"Value":"gone"},"Progressions":{}}
           until Play)");
  // The save names "gone" but holds no progress under that id, so the current event is cleared to
  // the empty id, which stands for no event.
  EXPECT_EQ(Resolve<TimeLimitedEventsProgress>().CurrentEvent.Value(), "");
  EXPECT_FALSE(Resolve<CommonLevelsProgress>().IsEventLevel());
}

TEST_F(Progress, TheActiveTrackIsTheEventsThenTheLeaguesThenTheCampaigns) {
  Drive("until-level");
  const int campaign = Resolve<Core::CommonProfile>().LevelsInfo->at("common").LevelsCount;
  // Level campaign + 11 lies past the end of the campaign, so the numbers checked below must tell
  // the campaign's end from the 11 levels beyond it.
  Drive(fmt::format("restart --level {}\nuntil-farm 60", campaign + 11));
  auto& levels = Resolve<CommonLevelsProgress>();
  auto& events = Resolve<TimeLimitedEventsProgress>();
  // The zoo is finished at 4 of 4 and the cars are under way at 2 of 9. Neither is the current
  // event yet.
  for (const auto& [id, passed, count] : {std::tuple{"zoo", 4, 4}, {"cars", 2, 9}}) {
    events.AddEventProgress(id, {}, false);
    auto& track = (*Resolve<Core::CommonProfile>().LevelsInfo)[id];
    track.PassedLevels.Set(passed);
    track.LevelsCount = count;
  }
  // The campaign's number stops at its last level, although the player stands 11 levels past it.
  EXPECT_EQ(levels.CurrentLevelNumber(), campaign);
  EXPECT_EQ(&levels.GetSavedLevel(), &Resolve<PlayerProgress>());

  Resolve<SpaceLeagueProgress>().IsSpaceModeOn.Set(true);
  // Both levelNumber and spaceLevelNumber count from the campaign's end, hence 11, and the default
  // number stays at that end. The mode number 4 matches the zoo, the larger of the two event
  // tracks, even with no event current.
  EXPECT_EQ(
      levels.GetLevelsNumberParams(true),
      (OrderedMap<std::string, int>{
          {"levelNumber", 11}, {"defaultLevelNumber", campaign}, {"spaceLevelNumber", 11}, {"modeLevelNumber", 4}}));

  // Space mode is still on here, so the saved level moving to the zoo's progress shows that the
  // event goes first.
  events.CurrentEvent.Set("zoo");
  EXPECT_TRUE(levels.CurrentTleFinished());
  EXPECT_EQ(&levels.GetSavedLevel(), &events.GetEventProgress("zoo"));
}

TEST_F(Progress, AModeIsAvailableFromItsLevelOrToWhoeverHoldsIt) {
  Provide("meta/locations/events.json", R"({"Id": "events", "Locations": [{"Id": "wildwest"}, {"Id": "christmas"}]})");
  Drive("until-level");
  auto& wallet = Resolve<Core::Wallet>();
  auto& config = Resolve<TimeLimitedEventsConfig>();
  config.Events.Items = {{.Id = "wildwest", .CurrencyType = EventCurrencyType::Wildwest, .LevelAvailable = 10}};
  config.UnlockRestoredLevel = 5;
  // The second argument counts passed levels, and the level after them is compared with
  // LevelAvailable: 8 passed means level 9, short of 10, while 9 passed means level 10.
  EXPECT_FALSE(config.IsModeAvailableByLevel("wildwest", 8, wallet));
  EXPECT_TRUE(config.IsModeAvailableByLevel("wildwest", 9, wallet));
  // Ids are matched with their case, so "Wildwest" is a different mode.
  EXPECT_FALSE(config.IsModeAvailableByLevel("Wildwest", 9, wallet));

  wallet.SetOwned({{TimeLimitedEventType::Christmas, true}}, "test");
  // Christmas has no entry in the config and is open only because the wallet holds it. Its bound
  // is compared with the passed levels themselves: 4 is short of the 5 set above, and 5 is enough.
  EXPECT_FALSE(config.IsModeAvailableByLevel("christmas", 4, wallet));
  EXPECT_TRUE(config.IsModeAvailableByLevel("christmas", 5, wallet));
}

TEST_F(Progress, AModesStarsAndLevelsAreItsOwnAndOutliveItsConfiguration) {
  Drive("until-level");
  auto& wallet = Resolve<Core::Wallet>();
  auto& config = Resolve<TimeLimitedEventsConfig>();
  auto& events = Resolve<TimeLimitedEventsProgress>();
  auto& stars = Resolve<TimeLimitedEventsCurrency>();
  Resolve<Core::CommonConfig>().Currencies.emplace_back().Name = "cars_star";
  const EventConfigItemData cars{.Id = "cars", .CurrencyType = EventCurrencyType::Cars, .IncreaseCurrencyCount = 3};
  config.Events.Items = {cars};
  events.AddEventProgress("cars", cars, false);
  events.CurrentEvent.Set("cars");

  stars.AddStars("default");
  config.Events.Items.clear();
  // The config lists no events any more, yet this call adds 3 again, for 6 in total. The amount
  // must therefore come from the item handed to AddEventProgress.
  stars.AddStars("default");
  EXPECT_EQ(wallet.Currencies.Get(EventCurrencyType::Cars).Value(), 6);
  EXPECT_EQ(stars.StarsAmount().Value(), 6);

  auto& track = (*Resolve<Core::CommonProfile>().LevelsInfo)["cars"];
  track.LevelsCount = 20;
  track.PassedLevels.Set(19);
  auto& counters = Resolve<TimeLimitedEventsProgressController>();
  counters.ResetLevelAttempts();
  counters.Fail();
  counters.Fail();
  // A reset starts the attempts at 1, and two failures raise them to 3.
  EXPECT_EQ(track.LevelAttempts.Value(), 3);
  counters.Increase();
  // The win takes the track from 19 to 20 and starts the attempts at 1 again.
  EXPECT_EQ(std::pair(track.PassedLevels.Value(), track.LevelAttempts.Value()), std::pair(20, 1));
  counters.Fail();
  counters.Increase();
  // With all 20 levels passed, a further win changes nothing: the level stays at 20, and the
  // attempts keep the 2 that the failure brought.
  EXPECT_EQ(std::pair(track.PassedLevels.Value(), track.LevelAttempts.Value()), std::pair(20, 2));
}

TEST(EventModeAnalytics, ATaggedEventIsNamedAfterItsMode) {
  const TimeLimitedEventLevelOpenEvent event("back_to_school", "demo");
  // The mode's id becomes the prefix of the event's name and does not appear among its parameters.
  EXPECT_EQ(event.Name(), "back_to_school_level_open");
  EXPECT_EQ(event.GetParams(), (Core::EventParameters{{"state", "demo"}}));
}

TEST(LevelLoseDelay, AnEventsOwnEntryComesBeforeTheGeneralOneAndRegularLevelsUseNeither) {
  // The zoo has an entry of its own and gets 3. The cars have none and fall to the general entry
  // with 2. An empty id means a regular level, which skips both and gets 1.5.
  const LevelLoseDelayConfig config{
      {{true, TimeLimitedEventType::Zoo, LevelLostReason::TimerOut, 3}, {false, {}, LevelLostReason::TimerOut, 2}}};
  EXPECT_EQ(config.GetDelay("zoo", LevelLostReason::TimerOut), 3);
  EXPECT_EQ(config.GetDelay("cars", LevelLostReason::TimerOut), 2);
  EXPECT_EQ(config.GetDelay("", LevelLostReason::TimerOut), 1.5f);
}

}  // namespace
}  // namespace Kelvane::Zovavod
