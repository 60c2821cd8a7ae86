/*
 * Sets the states of a hand-made movable beside a running level and reads the sounds and
 * vibrations that follow from the game's journals. A test spawns its movable first, which starts
 * the level and attaches the feedback, then changes states and asks what was heard. The journal
 * grows through the whole test, and a shared cursor makes each question cover what is new.
 */
#include "core/profile/common_profile.hpp"
#include "engine/base/random.hpp"
#include "game/audio/audio_service_wrapper.hpp"
#include "game/core_game/rules/runtime_manager.hpp"
#include "game/core_game/sounds/movable_feedback_factory.hpp"
#include "game/data/levels/movable.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

/// A movable of the test's own beside the first level, whose states are set by hand.
class LevelSounds : public GameTest {
 protected:
  // The feedback goes before the game that it was resolved from is torn down.
  void TearDown() override {
    _feedback.Dispose();
    GameTest::TearDown();
  }

  void Spawn(PropType type) {
    Drive("until-level");
    // The type is set before the feedback is attached, as the factory is given nothing but the
    // movable to choose by.
    _movable->PropType = type;
    _feedback = Resolve<MovableFeedbackFactory>().Attach(_movable);
  }

  void Become(ElementState state) {
    _movable->ElementState.Set(state);
    // One frame lets the feedback react before the next state replaces this one.
    _session.RunFrames(1);
  }

  /// "event clip" for what has started or been stopped under that folder of the sounds since the last call.
  std::vector<std::string> Heard(std::string_view folder) {
    const std::string prefix = fmt::format("sounds/{}", folder);
    std::vector<std::string> heard;
    // The cursor moves past lines of other folders too, so sounds skipped by one call cannot be
    // asked for later.
    for (const Json lines = Drive("journal sounds")["lines"]; _heard < lines.size(); ++_heard) {
      const std::string event = lines[_heard]["event"];
      const std::string clip = lines[_heard]["clip"];
      if (clip.starts_with(prefix) && event != "end" && event != "fade")
        heard.push_back(event + " " + clip.substr(prefix.size()));
    }
    return heard;
  }

  std::shared_ptr<Movable> _movable = std::make_shared<Movable>();
  Disposable _feedback;
  size_t _heard = 0;
};

TEST_F(LevelSounds, MergesClimbWhileTheyComeQuickly) {
  Drive("until-level");
  // The sixth merge stays at the top clip, 5; the five seconds after it are too long, so the
  // seventh starts again at 1.
  for (const float pause : {1, 1, 1, 1, 1, 5, 1}) {
    Resolve<AudioServiceWrapper>().PlayStackMergeSound();
    _session.RunSeconds(pause);
  }
  EXPECT_THAT(Heard("level/merge_"), ElementsAre("play 1", "play 2", "play 3", "play 4", "play 5", "play 5", "play 1"));
}

TEST_F(LevelSounds, AnAnimalCallsAndVibratesWithoutTouchingTheGamesChance) {
  Spawn(PropType::Animal);
  // A copy of the generator, advanced in step with the original: one draw made by the feedback
  // would set the two apart.
  Random untouched = Random::Game();
  // No frame runs in between, as the level itself might draw a number then.
  for (const auto state : {ElementState::Swiping, ElementState::Dizzy}) _movable->ElementState.Set(state);
  EXPECT_EQ(Random::Game().Next(), untouched.Next());
  EXPECT_THAT(Heard("animals/hen_"),
              ElementsAre(StartsWith("play walk"), StartsWith("stop walk"), StartsWith("play hit")));

  for (const auto state : {ElementState::OnRoad, ElementState::DizzyStars, ElementState::OnRoad}) Become(state);
  std::vector<std::string> presets;
  // The answer is named in the loop's initialiser so that it outlives the iteration over its
  // lines.
  for (const Json journal = Drive("journal haptics"); const Json& line : journal["lines"])
    presets.push_back(line["preset"]);
  EXPECT_THAT(presets, ElementsAre("LightImpact", "MediumImpact", "Selection"));
}

TEST_F(LevelSounds, ACartRollsUntilItIsPausedOrMuted) {
  Spawn(PropType::Cart);
  Become(ElementState::Swiping);
  Resolve<RuntimeManager>().Pause();
  Resolve<RuntimeManager>().Resume();
  Resolve<Core::CommonProfile>().Sounds.Set(Core::AudioState::Muted);
  Become(ElementState::OnRoad);
  // Pausing and muting give the two stops. The state set after muting adds nothing.
  EXPECT_THAT(Heard("cart/"), ElementsAre("loop roll", "stop roll", "loop roll", "stop roll"));
}

TEST_F(LevelSounds, TheFarmerGruntsAsHeWalksAndIsSilentOnceDespawned) {
  Spawn(PropType::AI);
  Become(ElementState::Swiping);
  Drive("wait 11");
  EXPECT_THAT(Heard("farmer/"), ElementsAre("loop steps", StartsWith("play grunt")));
  _feedback.Dispose();
  // Discards what was heard so far, including sounds ended by the disposal.
  Heard("");
  Become(ElementState::Dizzy);
  Drive("wait 11");
  EXPECT_THAT(Heard("farmer/"), IsEmpty());
}

TEST_F(LevelSounds, TheWolfPadsRunsAndFallsSilentAfterItsMeal) {
  Spawn(PropType::Bloodsucker);
  Become(ElementState::Swiping);
  EXPECT_THAT(Heard("wolf/"), ElementsAre("play walk", StartsWith("play growl")));
  Become(ElementState::Chasing);
  Drive("wait 2");
  EXPECT_THAT(Heard("wolf/"), Contains("play run").Times(3));
  Become(ElementState::WolfEating);
  Drive("wait 5");
  // Five seconds on, no further step or growl has joined these two.
  EXPECT_THAT(Heard("wolf/"), ElementsAre("play eat", "stop run"));
}

}  // namespace
}  // namespace Kelvane::Zovavod
