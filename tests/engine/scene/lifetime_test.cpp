/*
 * Checks in what order tasks, subscriptions, nodes and containers end when a node is destroyed, a
 * scene unloaded or a pooled instance released. Guards, OnDestroy and Dispose append words to one
 * shared trace, and the tests compare it with the expected sequence. Node counts taken before and
 * after show that nothing is left behind.
 */
#include "engine/async/waits.hpp"
#include "engine/scene/node_pool.hpp"
#include "engine/scene/scene_context.hpp"
#include "tests/support/scene_test.hpp"

namespace Kelvane {
namespace {

using testing::ElementsAre;

std::vector<std::string> trace;

// The text is added when the returned Disposable ends, so one held as a local in a coroutine marks
// the moment its frame unwinds.
Disposable Noting(std::string text) {
  return Disposable([text] { trace.push_back(text); });
}

class Farewell final : public Component {
 public:
  static void Describe(Type<Farewell>& type) {
    type.Bases<Component>();
    type.Field("Label", &Farewell::Label);
  }

  // A subscriber may destroy this component's node inside OnNext. The task must still get through
  // its three frames and find Label readable.
  Task<> HideThenContinue() {
    Hidden.OnNext();
    co_await DelayFrames(3);
    trace.push_back("continues with " + Label->Name());
  }

  // Waits inside a second task, so that cancelling has two frames to unwind, the inner before the
  // outer.
  Task<> WaitForEver() {
    const Disposable guard = Noting("outer guard");
    co_await Inner();
  }

  // The action runs before the first wait, so it can release this very instance while its code is
  // still running.
  Task<> RunThenWait(std::function<void()> action) {
    const Disposable guard = Noting("guard");
    action();
    trace.push_back("goes on");
    co_await NextFrame();
    trace.push_back("resumed");
  }

  Subject<> Hidden;
  Ref<Node> Label;

 private:
  Task<> Inner() {
    const Disposable guard = Noting("inner guard");
    co_await WaitUntil([] { return false; });
  }
  void OnDestroy() override { trace.push_back("node"); }
};

// Being disposed and being destroyed leave separate words: Dispose writes its own, and the
// Released member writes "container" when the object itself goes.
struct Dependency final : IDisposable {
  void Dispose() override { trace.push_back("dispose"); }
  Disposable Released = Noting("container");
};

class LifetimeTest : public SceneTest {
 protected:
  LifetimeTest() {
    // The trace outlives each test, so it has to be emptied before the next one.
    trace.clear();
    _world.Registry().Add<Farewell, SceneContext>();
    _assets.Provide("popup.json",
                    R"({"components": {"Farewell": {"Label": "#Title"}}, "children": [{"name": "Title"}]})");
  }
};

TEST_F(LifetimeTest, AnObjectDestroyedInItsOwnNotificationFinishesItsFlow) {
  const int nodesBefore = Node::Count();
  const Ref<Farewell> popup = Instantiate("popup", _scene.Root()).RequireComponent<Farewell>();
  popup->Own(popup->Hidden.Subscribe([&] { popup->GetNode().Destroy(); }));
  popup->HideThenContinue().Forget();
  // The reference reads as empty at once, although the task started through it is still waiting.
  EXPECT_FALSE(popup);

  RunFrames();
  EXPECT_TRUE(_scene.Root().Children().empty());
  RunFrames(3);
  EXPECT_THAT(trace, ElementsAre("node", "continues with Title"));
  EXPECT_EQ(Node::Count(), nodesBefore);
  EXPECT_THROW(popup->IsAlive(), NullReferenceError);
}

TEST_F(LifetimeTest, AnUnloadedSceneUnwindsItsTasksThenLosesItsNodesThenItsContainer) {
  const int nodesBefore = Node::Count();
  Scene& module = _world.CreateScene("Module");
  module.Root().AddComponent<SceneContext>().Run(
      nullptr, [](Container& container) { container.Bind<Dependency>().Also<IDisposable>(); });
  // In another scene's tree, as a module's popups are.
  Node& guest = Instantiate("popup", _scene.Root(), {.Owner = &module.GetScope()});
  // The lambda captures nothing and takes the task by value, so its coroutine does not depend on
  // the lambda object. It runs outside the popup's scope and lives on to note the cancelling.
  const auto outside = [](Task<> task) -> Task<> {
    trace.push_back(co_await task.UnlessCanceled() ? "done" : "canceled");
  };
  outside(guest.RequireComponent<Farewell>().WaitForEver()).Forget();
  RunFrames();

  const Task<> unloading = _world.UnloadScene(module);
  // Unloading has not unwound anything yet; that happens in the frame run next.
  EXPECT_TRUE(trace.empty());
  RunFrames();
  EXPECT_TRUE(unloading.IsCompleted());
  EXPECT_THAT(trace, ElementsAre("inner guard", "outer guard", "canceled", "dispose", "node", "container"));
  EXPECT_EQ(Node::Count(), nodesBefore);
  EXPECT_EQ(Scope::Root().TaskCount(), 0u);
}

TEST_F(LifetimeTest, ASpawnReleasedFromItsOwnCodeEndsWhenThatCodeWaitsAndDoesNotReachTheNext) {
  NodePool pool("popup", _scene.Root());
  auto& first = pool.Get<Farewell>();
  first.GetScope().Own(Noting("subscription"));
  first.RunThenWait([&] { pool.Release(first.GetNode()); }).Forget();
  // No frame has run: the released code goes on to its first wait and is ended there, its guard
  // first and then what the instance's scope owned.
  EXPECT_THAT(trace, ElementsAre("goes on", "guard", "subscription"));
  EXPECT_THROW(pool.Release(first.GetNode()), ArgumentError);
  // A second release is refused before the despawn that comes with it runs again.
  int despawns = 0;
  EXPECT_THROW(pool.Release(first.GetNode(), [&despawns] { ++despawns; }), ArgumentError);
  EXPECT_EQ(despawns, 0);

  trace.clear();
  auto& second = pool.Get<Farewell>();
  // The pool hands out the same instance again, so a "resumed" below shows that the earlier
  // release does not end the new spawn's task.
  EXPECT_EQ(&second, &first);
  second.RunThenWait([] {}).Forget();
  RunFrames();
  EXPECT_THAT(trace, ElementsAre("goes on", "resumed", "guard"));
}

TEST_F(LifetimeTest, APoolKeepsAtMostItsCountOfRestingInstancesAndDestroysTheRest) {
  NodePool pool("popup", _scene.Root());
  pool.KeepAtMost(2);
  std::vector<Node*> spawned;
  for (int i = 0; i < 4; ++i) spawned.push_back(&pool.Get());
  // Two of the nodes are about to be destroyed, which plain pointers could not show; the
  // references turn empty instead.
  std::vector<Ref<Node>> kept(spawned.begin(), spawned.end());
  // Released in order, the first two fill the places at rest and the last two are destroyed, so
  // kept[1] is the one that rested last.
  for (Node* node : spawned) pool.Release(*node);
  RunFrames();
  EXPECT_EQ(pool.RestingCount(), 2);
  EXPECT_EQ(std::ranges::count_if(kept, [](const Ref<Node>& node) { return bool(node); }), 2);
  EXPECT_EQ(&pool.Get(), kept[1].Get()) << "the last kept one comes back first";
}

}  // namespace
}  // namespace Kelvane
