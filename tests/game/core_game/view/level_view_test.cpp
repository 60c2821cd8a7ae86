/*
 * Drives the visual pieces of a level in a live scene: animal idles, pooled effects, slices
 * written into renderer property blocks, barrier corrections and offsets for the unsafe screen
 * bands. The fixture builds the stage, takes the effect pools from it and spawns pigs that are
 * injected from one container holding a shared idle synchronizer. A test then acts on a component,
 * lets frames or seconds run, and reads back node or renderer state. Where a node is destroyed or
 * a loan is given back, a frame runs before the result is counted.
 */
#include "engine/animation/animator.hpp"
#include "engine/base/random.hpp"
#include "engine/components.hpp"
#include "engine/di/container.hpp"
#include "engine/host/screen.hpp"
#include "engine/render/model_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/tilemap.hpp"
#include "game/core_game/effects/effect_pools.hpp"
#include "game/core_game/effects/head_effects.hpp"
#include "game/core_game/effects/shock_effect.hpp"
#include "game/core_game/module/view_components.hpp"
#include "game/core_game/scene/level_field.hpp"
#include "game/core_game/view/idle_animation.hpp"
#include "game/core_game/view/in_game_view.hpp"
#include "game/core_game/view/view_data.hpp"
#include "tests/support/scene_test.hpp"

namespace Kelvane::Zovavod {
namespace {

class LevelViewTest : public SceneTest {
 protected:
  LevelViewTest() {
    // Both registrations come before the stage is instantiated, because the template is built out
    // of registered components and the pools are looked up on it at once.
    RegisterEngineComponents(_world.Registry());
    RegisterLevelViewComponents(_world.Registry());
    _pools = Instantiate("templates/level/stage", _scene.Root()).GetComponentInChildren<EffectPools>();
    // The synchronizer is bound before the container starts, and both happen before a test can
    // spawn a pig that is injected from it.
    _container.BindInstance(_synchronizer);
    _container.Start();
  }

  AnimalViewData& SpawnPig() {
    return Instantiate("templates/level/views/pig", _scene.Root(), {.InjectFrom = &_container})
        .RequireComponent<AnimalViewData>();
  }

  AnimalIdleAnimationSynchronizer _synchronizer;
  // Default member initializers run before the constructor's body, so the container already exists
  // when the body binds into it.
  Container& _container = _scene.CreateContainer(nullptr);
  EffectPools* _pools = nullptr;

  void TearDown() override {
    // TearDown runs while the fixture's members are still alive, so the synchronizer outlasts the
    // pigs that were injected with it. The frame after it lets the forgotten unload task go on.
    _world.UnloadScene(_scene).Forget();
    RunFrames();
  }
};

TEST(IdleIndex, TheCommonIdleGetsOneDrawMoreThanItsWeight) {
  const std::vector<AnimationParams> variants{{.Weight = 5}, {.Weight = 3}};
  // The bound of a variant is inclusive: with weights 5 and 3, draw 5 still falls to index 0 and
  // draw 6 is the one that moves on to index 1. Counted from 0, the first variant therefore owns
  // six draws, 0 to 5.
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
    // A copy of the herd is stripped of the animals in the common idle, so what remains are those
    // performing a special one in this frame. At most one may remain.
    auto special = herd;
    std::erase_if(special, [](Animator* animal) { return animal->CurrentState() == "Idle0"; });
    ASSERT_LE(special.size(), 1u);
    performers.insert(special.begin(), special.end());
  }
  // More than two of the eight must have performed over the run, otherwise one animal could hold
  // the turn throughout and still meet the limit of one at a time.
  EXPECT_GT(performers.size(), 2u);
}

TEST_F(LevelViewTest, EffectsBeyondThePoolsSizeAreDestroyedAndCancellingEndsAnEmojiQuietly) {
  const std::size_t pooled = _pools->GetNode().Children().size();
  CancellationSource cancellation;
  {
    const std::array loans{_pools->Get<EmojiEffect>(), _pools->Get<EmojiEffect>(), _pools->Get<EmojiEffect>()};
    // Three loans add only one child, so two of them were served from nodes already under the pool
    // and the third had to be created.
    EXPECT_EQ(_pools->GetNode().Children().size(), pooled + 1);
    // Idle yields a task that is complete on return, before a frame has run, unlike the Love emoji
    // below, which is still showing after five.
    EXPECT_TRUE(loans[0]->PlayEmojiForState(ElementState::Idle, _scene.Root(), {}).IsCompleted());
    const Task<> shown = loans[1]->PlayEmoji(EmojiType::Love, _scene.Root(), cancellation.Token());
    RunFrames(5);
    EXPECT_FALSE(shown.IsCompleted());
    // Cancelling must complete the task within this call, since no frame runs before the next
    // check.
    cancellation.Cancel();
    EXPECT_TRUE(shown.IsCompleted());
  }
  RunFrames();
  // The loans ended with the scope above. The two pooled effects stay as children and the extra
  // one is gone, which brings the count back to where it began.
  EXPECT_EQ(_pools->GetNode().Children().size(), pooled);
}

TEST_F(LevelViewTest, AShockHoldsWhilePausedAndLeavesNoSootHoweverItEnds) {
  const AnimalViewData& pig = SpawnPig();
  // The first pass lets the fade run out, the second drops the effect halfway; both must leave the
  // pig with no cover and its shock bones hidden.
  for (const bool isCutShort : {false, true}) {
    auto shock = _pools->Get<ShockEffect>();
    shock->Play(pig.RigHead(), {pig.Renderer(), pig.ShockBones(), pig.ShockReference()}, 3);
    shock->PlayFadeToRegular(3).Forget();
    RunSeconds(1.5f);
    shock->Pause();
    RunSeconds(5);
    // The pause lasts longer than the whole fade of 3 seconds. If paused time counted, 1.5 + 5
    // seconds would be past the end and the cover would already be gone.
    EXPECT_GT(pig.Renderer().Cover.A, 0.5f);
    shock->Resume();
    // Assigning an empty loan gives the effect back while its fade is still under way.
    if (isCutShort) shock = {};
    // Unpaused time adds up to 1.5 + 1.6 = 3.1 seconds, just over the fade's 3. The released
    // effect gets no further time, so its traces must go with the release itself.
    RunSeconds(isCutShort ? 0 : 1.6f);
    EXPECT_EQ(pig.Renderer().Cover.A, 0);
    EXPECT_FALSE(pig.ShockBones()->IsActiveSelf());
  }
}

// A piece of fence names its slice on its renderer each time it is enabled, keeping the renderer's other values; the
// stage's fence layer draws its tiles in the slice of its own.
TEST_F(LevelViewTest, AFencePieceNamesItsSliceOnItsRendererAndKeepsTheRenderersOtherValues) {
  // The piece is built inactive so that the tint is on the renderer before the first enable writes
  // the slice.
  Node& piece = Build(R"({"name": "Piece", "model": "models/props/fence_post", "active": false,
      "components": {"ModelRenderer": {}, "FencePropView": {"_renderer": "#", "_sliceNumber": 3}}})");
  auto& renderer = piece.RequireComponent<ModelRenderer>();
  PropertyBlock own;
  own.SetFloat("_Tint", 0.25f);
  renderer.SetPropertyBlock(own);
  piece.SetActive(true);
  PropertyBlock block;
  renderer.GetPropertyBlock(block);
  EXPECT_EQ(block.GetFloat(ShaderProperties::SliceID), 3.f);
  EXPECT_EQ(block.GetFloat("_Tint"), 0.25f);

  // An empty block wipes the slice along with the tint, so the value read below can only come from
  // the second enable.
  renderer.SetPropertyBlock({});
  piece.SetActive(false);
  piece.SetActive(true);
  renderer.GetPropertyBlock(block);
  EXPECT_EQ(block.GetFloat(ShaderProperties::SliceID), 3.f) << "named again at each enable";

  const Node* fences = _scene.Root().Find("Grid/Fence");
  ASSERT_TRUE(fences);
  fences->RequireComponent<Tilemap>().GetPropertyBlock(block);
  EXPECT_EQ(block.GetFloat(ShaderProperties::SliceID), 0.f);
}

// A figure's shade is drawn in the slice that its template names, in place of what its drawable carried before.
TEST_F(LevelViewTest, AFiguresShadeTakesItsTemplatesSliceInPlaceOfItsOwnValues) {
  // Built inactive for the same reason as the fence piece: the tint must be in place before the
  // figure first wakes.
  Node& figure = Build(R"({"name": "Figure", "active": false,
      "components": {"MovableViewData": {"_renderer": "#Model", "_animator": "#Model", "_shadow": "#Shadow",
                                         "_sliceOfShadow": 2}},
      "children": [{"name": "Model", "model": "models/props/fence_post", "components": {"ModelRenderer": {},
                    "Animator": {}}},
                   {"name": "Shadow", "components": {"SpriteRenderer": {"Sprite": "sprites/world/shadow"}}}]})");
  auto& shade = figure.Find("Shadow")->RequireComponent<SpriteRenderer>();
  PropertyBlock own;
  own.SetFloat("_Tint", 0.25f);
  shade.SetPropertyBlock(own);
  figure.SetActive(true);
  RunFrames();
  PropertyBlock block;
  shade.GetPropertyBlock(block);
  EXPECT_EQ(block.GetFloat(ShaderProperties::SliceID), 2.f);
  EXPECT_FALSE(block.GetFloat("_Tint")) << "the block is cleared before the slice is named";

  figure.RequireComponent<MovableViewData>().Renderer().GetPropertyBlock(block);
  EXPECT_TRUE(block.IsEmpty()) << "only the shade takes the slice";
}

TEST_F(LevelViewTest, ABarrierTakesItsFacingsCorrectionsAndShowsThatFacingsShadowAlone) {
  // The trough's mesh turns and lifts when it faces down; its shadow lies turned and shifted under each facing.
  constexpr std::string_view Barrier = R"({"name": "Trough", "components": {"BarrierView": {}}, "children": [{
      "name": "Visual", "model": "models/props/trough",
      "components": {"ModelRenderer": {}, "BarrierViewData": {
        "_renderer": "#", "_barrierRotation": {"Down": [0, 90, 0]}, "_barrierShift": {"Down": [0, 0.2, 0]},
        "_shadowRotation": {"Right": [0, 45, 0]}, "_shadowShift": {"Right": [0.5, 0, 0]}, "_customShadows": true,
        "_upShadow": "#Up", "_rightShadow": "#Right", "_downShadow": "#Down", "_leftShadow": "#Left"}},
      "children": [{"name": "Up"}, {"name": "Right"}, {"name": "Down", "position": [0, 0, -0.3]}, {"name": "Left"}]}]})";
  Node& barrier = Build(std::string(Barrier));
  auto& view = barrier.RequireComponent<BarrierView>();
  auto& data = *barrier.GetComponentInChildren<BarrierViewData>();
  const auto active = [&](std::string_view name) {
    return barrier.Find(fmt::format("Visual/{}", name))->IsActiveSelf();
  };

  Prop placed;
  placed.PropType = PropType::Barrier;
  placed.Direction = Direction::Left;
  view.Initialize(placed, data);
  // The view writes the facing it settles on back into the prop: Left comes back as Right here,
  // and Up as Down below. Corrections and shadows are then taken for the written facing.
  EXPECT_EQ(placed.Direction, Direction::Right);
  EXPECT_TRUE(active("Right"));
  EXPECT_FALSE(active("Up") || active("Down") || active("Left"));
  EXPECT_NEAR(ToEuler(barrier.Find("Visual/Right")->LocalRotation()).y, 45, 1e-3);
  EXPECT_EQ(barrier.Find("Visual/Right")->LocalPosition(), Vec3(0.5f, 0, 0));
  // The barrier shift has an entry for Down only, so facing Right leaves the visual at its origin.
  EXPECT_EQ(data.GetNode().LocalPosition(), Vec3(0));

  placed.Direction = Direction::Up;
  view.UpdateView(placed);
  EXPECT_EQ(placed.Direction, Direction::Down);
  EXPECT_TRUE(active("Down"));
  EXPECT_FALSE(active("Right"));
  // Down has no entry among the shadow shifts, so its shadow keeps the position given in the
  // template.
  EXPECT_EQ(barrier.Find("Visual/Down")->LocalPosition(), Vec3(0, 0, -0.3f)) << "where it was placed";
  EXPECT_NEAR(ToEuler(data.GetNode().LocalRotation()).y, 90, 1e-3);
  EXPECT_EQ(data.GetNode().LocalPosition(), Vec3(0, 0.2f, 0));

  // Without all four shadows, none is touched.
  barrier.Find("Visual/Left")->Destroy();
  // The frame lets the destruction take effect, so the next update finds three shadows. Turning
  // Right would otherwise swap Down for Right.
  RunFrames();
  placed.Direction = Direction::Right;
  view.UpdateView(placed);
  EXPECT_TRUE(active("Down"));
  EXPECT_FALSE(active("Right"));
}

TEST_F(LevelViewTest, ObjectsAboveTheMiddleComeDownByTheUnsafeBandAndThoseBelowGoUp) {
  Node& high = Build(R"({"name": "High", "position": [4, 300, 7], "components": {"SafeAreaOffset": {}}})");
  Node& low = Build(R"({"name": "Low", "position": [0, -200, 0], "components": {"SafeAreaOffset": {}}})");
  Screen::SetSafeInsets(90, 60);
  RunFrames(2);
  // The insets are global to the screen, so they are reset before the checks. No frame has run
  // since, so the objects still stand where the old insets put them.
  Screen::SetSafeInsets(0, 0);
  // Both objects move by 150, which equals 90 + 60: from 300 down to 150 and from -200 up to -50.
  // The x is kept, while the z of 7 becomes 0.
  EXPECT_EQ(high.LocalPosition(), Vec3(4, 150, 0));
  EXPECT_EQ(low.LocalPosition(), Vec3(0, -50, 0));
  RunFrames();
  EXPECT_EQ(high.LocalPosition(), Vec3(4, 300, 0)) << "from where it started, as the band changes";
}

}  // namespace
}  // namespace Kelvane::Zovavod
