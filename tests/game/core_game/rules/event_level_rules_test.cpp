/*
 * Plays the first level of a time-limited mode and checks that its attempts, wins, stars and
 * events go to the mode and not to the common track. The setup puts the mode into the saved
 * progress and replaces its first level with a sketch. The tests then lose, win, quit in mid-win,
 * or win with the mode owned, and compare balances and tracks.
 */
#include "core/levels/level_packs.hpp"
#include "core/levels/track_load.hpp"
#include "core/profile/common_profile.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/host/host.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/graphics/image.hpp"
#include "game/data/events/event_types.hpp"
#include "sdk/tovrik_manager.hpp"
#include "tests/support/level_test.hpp"
#include "tools/levels/level_files.hpp"

namespace Kelvane::Zovavod {
namespace {

/// The first level of the wild west mode, which the player has not bought, is six pairs in open rows.
class EventLevelRules : public LevelTest {
 protected:
  // The progress file is written while the game is down and read at the next start. The player is
  // at level 30 of the common track, which the tests use to see that this track stays put.
  void SetUp() override {
    Drive(R"(restart --level 30
             until Play
             quit
             write profiles/TimeLimitedEventsProgress.json {"Version": "5.0.0", "CurrentEvent": {"Value": "wildwest"}, "Progressions": {"wildwest": {"ConfigItemData": {"Id": "wildwest", "CurrencyType": 1, "ModesLevelsUnlocked": 3}}}}
             restart
             until Play)");
    // The farm plays no music of its own for a mode yet.
    TakeErrors();
    const Core::TrackCache cache("wildwest");
    // The pack is extracted before its first level is overwritten, and both happen before Play
    // opens the level.
    cache.TryExtractToFolder({1, 24});
    std::vector<std::string> rows{"########"};
    for (const char* row : {".aaaAAA.", ".bbbBBB.", ".cccCCC.", ".dddDDD.", ".eeeEEE.", ".lllLLL."})
      rows.insert(rows.end(), 2, row);
    rows.push_back("########");
    Tools::LevelFiles::Write(cache.PathOf(Core::LevelPacks::LevelName(1)), SketchLevel(rows));
    Drive("tap Play\nuntil-level");
  }

  Core::LevelsInfo& Track(const std::string& tag) { return Resolve<Core::CommonProfile>().LevelsInfo->at(tag); }
  int Balance(const char* currency) { return Resolve<Core::Wallet>().Currencies.Get(currency).Value(); }
};

TEST_F(EventLevelRules, ALossIsTheModesAndItsReviveCountsAnAttemptOnTheModesTrack) {
  // The first five animals are all of different kinds, so none pair off and the stack fills.
  Send({0, 1, 2, 3, 4}, "Right");
  EXPECT_EQ(AwaitLoss(), "StackFilled");
  const std::vector<Json> failed = Events("wildwest_level_failed");
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_EQ(failed[0], Json::parse(R"({"level_number": "1", "level_fail_reason": "StackFilled", "mode": "wildwest",
                                      "FuuFactor": "0", "state": "demo"})"));
  Revive();
  // The revive raises the mode's attempts from 1 to 2, while the common track keeps its 1.
  EXPECT_EQ(Track("wildwest").LevelAttempts.Value(), 2);
  EXPECT_EQ(Track("common").LevelAttempts.Value(), 1);
}

TEST_F(EventLevelRules, AWinWhoseLaterRewardFailsIsStillPaidAndCountedTogether) {
  const int stars = Balance("wildwest_star");
  const int passed = Track("wildwest").PassedLevels.Value();
  // The progress chest reads its grades from the marketing SDK, which is gone, as it is while the game quits.
  Tovrik::TovrikManager::Shutdown();
  Drive("play\nwait 0.5");

  EXPECT_EQ(Balance("wildwest_star"), stars + 1);
  EXPECT_EQ(Track("wildwest").PassedLevels.Value(), passed + 1) << "a level paid is a level counted";
  // Exactly one error is expected: the failed chest reward is reported, yet it stops neither the
  // star nor the count.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("has not yet been initialized")));
}

TEST_F(EventLevelRules, AQuitAsTheLastPairLandsFindsTheMarketingSdkUntilTheGameHasGone) {
  const int stars = Balance("wildwest_star");
  const int passed = Track("wildwest").PassedLevels.Value();
  Drive("play 11\nmove 10\nwait 2.3");
  bool sdkAtTheLastSave = false;
  // The flag is taken during the quitting signal, because after the quit the SDK is expected to be
  // gone.
  const Disposable quitting =
      Host::Current().OnQuitting().Subscribe([&] { sdkAtTheLastSave = Tovrik::TovrikManager::Initialized(); });
  Drive("quit");
  EXPECT_TRUE(sdkAtTheLastSave) << "what the last save calls is there";
  EXPECT_FALSE(Tovrik::TovrikManager::Initialized()) << "and goes with the game";

  Drive("restart\nuntil Play");
  // The win may or may not have been reached before the quit, so the two differences are compared
  // with each other: 0 and 0 will do, or 1 and 1, but not a star without a level.
  EXPECT_EQ(Balance("wildwest_star") - stars, Track("wildwest").PassedLevels.Value() - passed)
      << "a win is paid as it is counted, or neither";
}

TEST_F(EventLevelRules, AWinOfAHeldModePaysItsStarsAsARegularLevel) {
  // Owning the mode changes the state reported with the win from demo to regular; the stars are
  // still the mode's own.
  Resolve<Core::Wallet>().SetOwned({{TimeLimitedEventType::Wildwest, true}}, "test");
  const int stars = Balance("star");
  ExpectWinnable();
  Drive("until WinPopup/Continue");
  const Node* star = nullptr;
  // The popup's scene is not known here, so the scenes are searched in turn and the first match is
  // kept.
  for (const auto& scene : World::Current().Scenes()) star = star ? star : scene->Root().Find("WinPopup/Star");
  ASSERT_TRUE(star);
  EXPECT_EQ(star->RequireComponent<Image>().SpriteAddress(), "sprites/ui/wildwest_star");
  EXPECT_EQ(Balance("wildwest_star"), 1);
  EXPECT_EQ(Balance("star"), stars);
  EXPECT_EQ(Track("wildwest").PassedLevels.Value(), 1);
  // The player stands at level 30, so 29 levels are passed, and the mode's win must not make them
  // 30.
  EXPECT_EQ(Track("common").PassedLevels.Value(), 29);
  EXPECT_EQ(Events("wildwest_level_completed").back()["state"], "regular");
  EXPECT_TRUE(Events("demo_levels_completed").empty());
}

}  // namespace
}  // namespace Kelvane::Zovavod
