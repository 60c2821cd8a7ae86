/*
 * Runs tweens on the nodes of a test scene for a set time, then checks where a node stands and how
 * the tasks that wait for the tweens ended. The scene tests share `_node`, which starts at x = 0.
 * A tween goes on when its handle is dropped, so several tests keep none and look at the node
 * instead.
 */
#include "engine/animation/tweens.hpp"
#include "engine/async/time.hpp"
#include "tests/support/scene_test.hpp"

namespace Kelvane {
namespace {

using testing::ElementsAre;

class TweenTest : public SceneTest {
 protected:
  float X() const { return _node.LocalPosition().x; }

  Node& _node = _scene.Root().CreateChild("Node");
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayEasesOutAndLandsExactly) {
  // The start is the -0.7 set below, not the 0 at which the tween was made. After 1 s, 0.5 s of it
  // is delay and the move is half done: the ease gives 1 - 0.5 * 0.5 = 0.75, so x = -0.7 + 0.75 =
  // 0.05.
  const Task<> done = Tweens::LocalMoveX(_node, 0.3f, 1).SetDelay(0.5f).AsTask();
  _node.SetLocalPosition({-0.7f, 0, 0});
  RunSeconds(1);
  EXPECT_NEAR(X(), 0.05f, 1e-3f);
  RunSeconds(0.5f);
  EXPECT_EQ(X(), 0.3f);
  EXPECT_EQ(done.Status(), TaskStatus::Succeeded);
}

TEST(Ease, OutQuintLeavesOneFifthPowerOfWhatRemains) {
  for (const float t : {0.1f, 0.5f, 0.9f}) EXPECT_NEAR(Evaluate(Ease::OutQuint, t), 1 - std::pow(1 - t, 5.f), 1e-6f);
  EXPECT_EQ(ParseEnum<Ease>("OutQuint"), Ease::OutQuint);
}

TEST_F(TweenTest, ZeroAndNegativeDurationsComplete) {
  for (const float seconds : {0.f, -1.f}) {
    // An endless loop of no length must end, not spin. The targets differ, -1 and then -2, so the
    // second pass cannot succeed on the first one's position.
    const Tween tween = Tweens::LocalMoveX(_node, seconds - 1, seconds).SetLoops(Tween::Forever);
    RunFrames();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(X(), seconds - 1);
  }
}

TEST_F(TweenTest, FollowsPauseAndTimeScale) {
  const Tween scaled = Tweens::LocalMoveX(_node, 1, 0.1f);
  const Tween paused = Tweens::Scale(_node, 2, 0.1f).SetUnscaled();
  Tweens::LocalMoveY(_node, 1, 0.1f).SetUnscaled();
  paused.Pause();
  Time::SetScale(0);
  RunSeconds(1);
  EXPECT_EQ(_node.LocalPosition(), Vec3(0, 1, 0));
  EXPECT_TRUE(scaled.IsActive() && paused.IsActive());
}

TEST_F(TweenTest, ACallbackMayKillItsTweenAndStartTheNext) {
  Tween tween = Tweens::LocalMoveX(_node, 10, 1).OnComplete([] { FAIL(); });
  const Task<> waiter = tween.AsTask();
  tween.OnUpdate([&] {
    // Kill skips OnComplete, yet the waiter succeeds. The lambda holds `tween` by reference, so it
    // replaces the handle while the old tween's callback still runs.
    tween.Kill();
    tween = Tweens::LocalMoveX(_node, -1, 0.1f).OnComplete([&] { _node.Destroy(); });
  });
  const Ref<Node> node = _node;
  RunFrames(2);
  EXPECT_EQ(waiter.Status(), TaskStatus::Succeeded);
  RunSeconds(0.2f);
  EXPECT_FALSE(node);
}

TEST_F(TweenTest, DiesWithItsNodeOrItsScope) {
  Node& spawn = _scene.Root().CreateChild("Spawn");
  const auto scope = _scene.GetScope().CreateChild();
  spawn.SetScope(scope);
  const Task<> ofScope = Tweens::DelayedCall(spawn, 0.1f, [] { FAIL(); }).AsTask();
  const Task<> ofNode = Tweens::Scale(_node, 2, 0.1f).OnComplete([] { FAIL(); }).AsTask();
  // The end of a scope cancels the waiter, the end of a node lets it succeed. Neither runs the
  // callback.
  scope->End();
  _node.Destroy();
  RunSeconds(1);
  EXPECT_EQ(ofScope.Status(), TaskStatus::Canceled);
  EXPECT_EQ(ofNode.Status(), TaskStatus::Succeeded);
}

TEST_F(TweenTest, ATokenKillsTheTweenAndCancelsItsWaiter) {
  CancellationSource source;
  const Task<> waiter = Tweens::LocalMoveX(_node, 5, 1).AsTask(source.Token());
  RunFrames(5);
  source.Cancel();
  const float stoppedAt = X();
  RunSeconds(1);
  EXPECT_EQ(waiter.Status(), TaskStatus::Canceled);
  EXPECT_EQ(X(), stoppedAt);
}

TEST_F(TweenTest, ASequenceChainsItsTweensInEveryLoop) {
  std::vector<float> seen;
  const auto note = [&] { seen.push_back(X()); };
  // Join runs the scale beside the move, so that step lasts 1 s and a loop 2 s. At 1.5 s the
  // second move is half done: 4 + 2 * 0.5 = 5. Complete still runs the callbacks of the second
  // loop.
  const Tween sequence = Tweens::Sequence(_node)
                             .AppendCallback(note)
                             .Append(Tweens::LocalMoveX(_node, 4, 0.5f))
                             .Join(Tweens::Scale(_node, 2, 1))
                             .AppendCallback(note)
                             .Append(Tweens::LocalMoveX(_node, 6, 1).SetEase(Ease::Linear))
                             .SetLoops(2);
  RunSeconds(1.5f);
  EXPECT_NEAR(X(), 5, 1e-3f);
  sequence.Complete();
  EXPECT_THAT(seen, ElementsAre(0, 4, 0, 4));
  EXPECT_EQ(X(), 6);
}

TEST_F(TweenTest, YoyosPunchesAndShakesEndWhereTheyBegan) {
  Tweens::Sequence(_node)
      .Append(Tweens::LocalMoveX(_node, 1, 0.1f))
      .Append(Tweens::LocalMoveX(_node, 3, 0.1f))
      .SetLoops(2, LoopType::Yoyo);
  Tweens::PunchScale(_node, Vec3(0.5f), 0.5f);
  Tweens::ShakeRotation(_node, 0.5f, {.Strength = {0, 0, 6}});
  RunSeconds(0.1f);
  EXPECT_NE(_node.LocalScale(), Vec3(1));
  EXPECT_NE(_node.LocalRotation(), NoRotation);
  RunSeconds(0.5f);
  EXPECT_EQ(_node.WorldMatrix(), Mat4(1));
}

TEST_F(TweenTest, APathKeepsAnEvenPace) {
  // The way from the origin is 1 + 3 = 4 long, so half the time covers 2: one along x, then one
  // along z.
  Tweens::Path(_node, {{1, 0, 0}, {1, 0, 3}}, 1).SetEase(Ease::Linear);
  RunSeconds(0.5f);
  EXPECT_LT(glm::distance(_node.Position(), Vec3(1, 0, 1)), 1e-3f);
}

}  // namespace
}  // namespace Kelvane
