#include "engine/animation/animator.hpp"
#include "engine/base/random.hpp"
#include "engine/components.hpp"
#include "engine/di/container.hpp"
#include "engine/render/model_renderer.hpp"
#include "game/core_game/effects/effect_pools.hpp"
#include "game/core_game/effects/head_effects.hpp"
#include "game/core_game/effects/shock_effect.hpp"
#include "game/core_game/module/view_components.hpp"
#include "game/core_game/view/idle_animation.hpp"
#include "game/core_game/view/view_data.hpp"
#include "tests/support/scene_test.hpp"

namespace Kelvane::Zovavod {
namespace {

class LevelViewTest : public SceneTest {
 protected:
  LevelViewTest() {
    RegisterEngineComponents(_world.Registry());
    RegisterLevelViewComponents(_world.Registry());
    _pools = Instantiate("templates/level/stage", _scene.Root()).GetComponentInChildren<EffectPools>();
    _container.BindInstance(_synchronizer);
    _container.Start();
  }

  AnimalViewData& SpawnPig() {
    return Instantiate("templates/level/views/pig", _scene.Root(), {.InjectFrom = &_container})
        .RequireComponent<AnimalViewData>();
  }

  AnimalIdleAnimationSynchronizer _synchronizer;
  Container& _container = _scene.CreateContainer(nullptr);
  EffectPools* _pools = nullptr;

  void TearDown() override {
    _world.UnloadScene(_scene).Forget();
    RunFrames();
  }
};

TEST(IdleIndex, TheCommonIdleGetsOneDrawMoreThanItsWeight) {
  const std::vector<AnimationParams> variants{{.Weight = 5}, {.Weight = 3}};
  EXPECT_EQ(IdleIndexFor(variants, 5), 0);
  EXPECT_EQ(IdleIndexFor(variants, 6), 1);
}

TEST_F(LevelViewTest, AnimalsTakeTurnsAtSpecialIdles) {
  // The same draws every run, whatever ran before.
  Random::Seed(1);
  std::vector<Animator*> herd;
  for (int count = 0; count < 8; ++count) herd.push_back(&SpawnPig().GetAnimator());
  std::set<Animator*> performers;
  for (int frame = 0; frame < 1800; ++frame) {
    RunFrames();
    auto special = herd;
    std::erase_if(special, [](Animator* animal) { return animal->CurrentState() == "Idle0"; });
    ASSERT_LE(special.size(), 1u);
    performers.insert(special.begin(), special.end());
  }
  EXPECT_GT(performers.size(), 2u);
}

TEST_F(LevelViewTest, EffectsBeyondThePoolsSizeAreDestroyedAndCancellingEndsAnEmojiQuietly) {
  const std::size_t pooled = _pools->GetNode().Children().size();
  CancellationSource cancellation;
  {
    const std::array loans{_pools->Get<EmojiEffect>(), _pools->Get<EmojiEffect>(), _pools->Get<EmojiEffect>()};
    EXPECT_EQ(_pools->GetNode().Children().size(), pooled + 1);
    EXPECT_TRUE(loans[0]->PlayEmojiForState(ElementState::Idle, _scene.Root(), {}).IsCompleted());
    const Task<> shown = loans[1]->PlayEmoji(EmojiType::Love, _scene.Root(), cancellation.Token());
    RunFrames(5);
    EXPECT_FALSE(shown.IsCompleted());
    cancellation.Cancel();
    EXPECT_TRUE(shown.IsCompleted());
  }
  RunFrames();
  EXPECT_EQ(_pools->GetNode().Children().size(), pooled);
}

TEST_F(LevelViewTest, AShockHoldsWhilePausedAndLeavesNoSootHoweverItEnds) {
  const AnimalViewData& pig = SpawnPig();
  for (const bool isCutShort : {false, true}) {
    auto shock = _pools->Get<ShockEffect>();
    shock->Play(pig.RigHead(), {pig.Renderer(), pig.ShockBones(), pig.ShockReference()}, 3);
    shock->PlayFadeToRegular(3).Forget();
    RunSeconds(1.5f);
    shock->Pause();
    RunSeconds(5);
    EXPECT_GT(pig.Renderer().Cover.A, 0.5f);
    shock->Resume();
    if (isCutShort) shock = {};
    RunSeconds(isCutShort ? 0 : 1.6f);
    EXPECT_EQ(pig.Renderer().Cover.A, 0);
    EXPECT_FALSE(pig.ShockBones()->IsActiveSelf());
  }
}

}  // namespace
}  // namespace Kelvane::Zovavod
