/*
 * Checks how an LtoAnimationsManager takes turns among offer icons, asking it through IsPlaying
 * and IsRegistered while simulated time runs. The fixture builds each icon from JSON with a clip
 * of a chosen length, the test hands it over with AddLto, and RunFrames or RunSeconds then lets
 * rounds start and end. Tests and manager share one BalanceConfig, whose count of icons playing at
 * once one test changes on the way.
 */
#include <set>

#include "engine/animation/animator.hpp"
#include "engine/components.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/node.hpp"
#include "game/data/levels/balance_config.hpp"
#include "game/meta/offers/lto_animations_manager.hpp"
#include "sdk/limited_time_offer_base.hpp"
#include "tests/support/scene_test.hpp"

namespace Kelvane::Zovavod {

/// An icon that does nothing when tapped.
class StillIcon final : public Tovrik::LimitedTimeOfferBase {
 public:
  static void Describe(Type<StillIcon>& type) { type.Bases<LimitedTimeOfferBase>(); }

 protected:
  void OnButtonClick() override {}
};

namespace {

using Icon = Tovrik::LimitedTimeOfferBase;

/// Icons with a one-clip animator each, of the length the test gives, taking turns under one manager.
class LtoAnimationsTest : public SceneTest {
 protected:
  LtoAnimationsTest() {
    RegisterEngineComponents(_world.Registry());
    _world.Registry().Add<StillIcon>();
  }

  Icon& MakeIcon(float seconds, bool withAnimator = true) {
    // The counter goes up first, so the clips are test/hop1, test/hop2 and so on, and icons of
    // different lengths don't replace each other's asset.
    const std::string clips = fmt::format("test/hop{}", ++_clips);
    // The length also places the last key, so the scale reaches 1.2 just as the clip ends; Hop
    // then passes to Rest, which has no clip and no way out.
    _assets.Provide(
        clips + ".json",
        fmt::format(R"({{"Clips": {{"hop": {{"Length": {}, "Tracks": {{"Face:scale": [[0, 1], [{}, 1.2]]}}}}}},
        "Layers": [{{"States": {{"Hop": {{"Clip": "hop", "Transitions": [{{"To": "Rest", "AtEnd": true}}]}}, "Rest": {{}}}}}}]}})",
                    seconds, seconds));
    Node& node = Build(withAnimator ? fmt::format(R"({{"name": "Icon", "components": {{"StillIcon": {{}},
        "Animator": {{"Controller": "{}"}}}}, "children": [{{"name": "Face"}}]}})",
                                                  clips)
                                    : R"({"name": "Icon", "components": {"StillIcon": {}}})");
    // The badge hides itself until it has an offer; these stand in for icons on show.
    node.SetActive(true);
    return *node.GetComponent<StillIcon>();
  }

  std::set<const Icon*> Playing(const std::vector<Icon*>& icons) const {
    std::set<const Icon*> playing;
    for (const Icon* icon : icons)
      if (_manager->IsPlaying(*icon)) playing.insert(icon);
    return playing;
  }

  /// Runs to the start of the next round, and gives its icons.
  std::set<const Icon*> NextRound(const std::vector<Icon*>& icons) {
    // The first loop lets the running round end, the second waits for the next to begin. Each
    // gives up after 600 frames, so a stalled manager fails a check in the test and does not hang
    // it.
    for (int frame = 0; frame < 600 && !Playing(icons).empty(); ++frame) RunFrames();
    for (int frame = 0; frame < 600 && Playing(icons).empty(); ++frame) RunFrames();
    return Playing(icons);
  }

  // Has to stay above _manager, whose initializer takes it: members are built in the order of
  // their declaration.
  BalanceConfig _balance;
  std::shared_ptr<LtoAnimationsManager> _manager = std::make_shared<LtoAnimationsManager>(_balance);
  int _clips = 0;
};

TEST_F(LtoAnimationsTest, OneIconPlaysAgainADelayAfterEachEnd) {
  Icon& icon = MakeIcon(0.5f);
  _manager->AddLto(icon);
  _manager->AddLto(icon);
  RunFrames(2);
  EXPECT_TRUE(_manager->IsPlaying(icon));
  EXPECT_TRUE(icon.GetNode().GetComponent<Animator>()->IsEnabled());
  RunSeconds(0.55f);
  EXPECT_FALSE(_manager->IsPlaying(icon));
  EXPECT_FALSE(icon.GetNode().GetComponent<Animator>()->IsEnabled());
  // The clip ended shortly before the check above, so the icon still rests after 0.9 s more and
  // plays 0.2 s later: the pause lies between roughly 0.95 and 1.2 s.
  RunSeconds(0.9f);
  EXPECT_FALSE(_manager->IsPlaying(icon));
  RunSeconds(0.2f);
  EXPECT_TRUE(_manager->IsPlaying(icon));
}

TEST_F(LtoAnimationsTest, ARoundPrefersTheIconsThatSatOutTheLastOne) {
  std::vector<Icon*> icons;
  for (int i = 0; i < 4; ++i) icons.push_back(&MakeIcon(0.5f));
  for (Icon* icon : icons) _manager->AddLto(*icon);
  RunFrames(2);
  // The first to be ready plays by itself; the others join the rounds after it.
  EXPECT_EQ(Playing(icons).size(), 1u);
  const std::set<const Icon*> first = NextRound(icons);
  ASSERT_EQ(first.size(), 2u);
  for (int round = 0; round < 4; ++round) {
    const std::set<const Icon*> next = NextRound(icons);
    ASSERT_EQ(next.size(), 2u);
    // In even rounds EXPECT_NE compares with true, so neither icon may be from the first pair; in
    // odd rounds it compares with false, so both must be.
    for (const Icon* icon : next) EXPECT_NE(first.contains(icon), round % 2 == 0) << "round " << round;
  }
}

TEST_F(LtoAnimationsTest, WithThreeIconsTheOneThatSatOutPlaysWithOneOfTheOthers) {
  std::vector<Icon*> icons;
  for (int i = 0; i < 3; ++i) icons.push_back(&MakeIcon(0.5f));
  for (Icon* icon : icons) _manager->AddLto(*icon);
  RunFrames(2);
  std::set<const Icon*> last = NextRound(icons);
  for (int round = 0; round < 6; ++round) {
    ASSERT_EQ(last.size(), 2u);
    const std::set<const Icon*> next = NextRound(icons);
    ASSERT_EQ(next.size(), 2u);
    // Two of the three icons are in last, as asserted above, so the search finds exactly one.
    const Icon* rested = *std::ranges::find_if(icons, [&last](const Icon* icon) { return !last.contains(icon); });
    EXPECT_TRUE(next.contains(rested)) << "round " << round;
    last = next;
  }
}

TEST_F(LtoAnimationsTest, NoneOrOnlyStillIconsNeverPlayAndAPlayingIconThatLeavesLetsTheRestGoOn) {
  // Set after the manager was built, so the test relies on the manager reading the count from this
  // object as it runs.
  _balance.PlayingAtTheSameTimeLtoCount = 0;
  Icon& first = MakeIcon(0.5f);
  _manager->AddLto(first);
  RunSeconds(3);
  EXPECT_FALSE(_manager->IsPlaying(first));

  _balance.PlayingAtTheSameTimeLtoCount = 1;
  Icon& still = MakeIcon(0.5f, false);
  _manager->AddLto(still);
  EXPECT_FALSE(_manager->IsRegistered(still));
  _manager->RemoveLto(still);

  Icon& second = MakeIcon(0.8f);
  _manager->AddLto(second);
  RunFrames(2);
  // Either icon may have gone first. If it was not first, second is assumed, and the ASSERT
  // confirms that before the test goes on.
  const Icon& playing = _manager->IsPlaying(first) ? first : second;
  ASSERT_TRUE(_manager->IsPlaying(playing));
  _manager->RemoveLto(const_cast<Icon&>(playing));
  EXPECT_FALSE(_manager->IsRegistered(playing));
  RunSeconds(1.2f);
  const Icon& other = &playing == &first ? second : first;
  EXPECT_TRUE(_manager->IsPlaying(other));
}

}  // namespace
}  // namespace Kelvane::Zovavod
