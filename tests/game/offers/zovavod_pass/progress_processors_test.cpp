/*
 * Runs two progress processors against fake updaters and checks in what order the updaters start,
 * when the processor's task completes and what a cancellation does. Make() builds a scene from
 * JSON in which the processor refers to two child nodes, each with a fake updater, and injects the
 * config that holds the pause. A fake writes its calls to a list shared by both fakes and hands
 * back a task that stays open until the test completes it. The test thus decides when an animation
 * ends and can see what the processor started before that.
 */
#include "core/battle_pass/battle_pass_config.hpp"
#include "core/battle_pass/battle_pass_profile.hpp"
#include "engine/di/container.hpp"
#include "engine/scene/component_registry.hpp"
#include "game/offers/zovavod_pass/pass_processor.hpp"
#include "tests/support/scene_test.hpp"

namespace Kelvane::Zovavod {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes what it is told and finishes each animation when the test says.
class FakeUpdater final : public Core::BaseBattlePassProgressUpdater {
 public:
  static void Describe(Type<FakeUpdater>& type) { type.Bases<BaseBattlePassProgressUpdater>(); }

  void Initialize(Core::BattlePassUserInfo* userInfo, std::vector<int> valuesToLevelUp) override {
    // Written as node, level/progress and the number of level values, as in "Counter from 2/1 of
    // 3".
    Calls.push_back(fmt::format("{} from {}/{} of {}", GetNode().Name(), userInfo->LastViewedInternalPassLevel.Value(),
                                userInfo->LastViewedInternalProgressCount.Value(), valuesToLevelUp.size()));
  }
  Task<> UpdateTo(int newCurrencyValue, int newLevelValue) override {
    // The level comes first in the text though it is the second parameter: UpdateTo(4, 3) reads
    // "to 3/4".
    Calls.push_back(fmt::format("{} to {}/{}", GetNode().Name(), newLevelValue, newCurrencyValue));
    // A new source for each call, so that a second UpdateTo gives an open task and not the one
    // already completed.
    Done = {};
    return Done.GetTask();
  }

  // Static, so that one list shows the order across both updaters. It outlives a test, which is
  // why the fixture's constructor clears it.
  static inline std::vector<std::string> Calls;
  CompletionSource<> Done;
};

class ProgressProcessorsTest : public SceneTest {
 protected:
  ProgressProcessorsTest() {
    _world.Registry().Add<FakeUpdater, Core::BattlePassProgressProcessor, ZovavodPassProgressProcessor>();
    _container.BindInstance(_config);
    _container.Start();
    // The tests look 0.2 or 0.4 seconds in, before this pause ends, and again at 0.6 seconds,
    // after it.
    _config.BattlePassValuesUpdateDelay = 0.5f;
    FakeUpdater::Calls.clear();
  }

  template <class Processor>
  Processor& Make(std::string_view updaters) {
    // The scene names its component by text while RequireComponent asks by type, so the two must
    // agree.
    const std::string_view name = std::is_same_v<Processor, ZovavodPassProgressProcessor>
                                      ? "ZovavodPassProgressProcessor"
                                      : "BattlePassProgressProcessor";
    // Doubled braces are literal ones to fmt. The text in updaters goes in as it is, so it must be
    // a JSON array, such as ["#Counter"] for the child of that name.
    Node& root = Build(fmt::format(R"({{"components": {{"{}": {{"_progressUpdaters": {}}}}},
        "children": [{{"name": "Counter", "components": {{"FakeUpdater": {{}}}}}},
                     {{"name": "Scroller", "components": {{"FakeUpdater": {{}}}}}}]}})",
                                   name, updaters),
                       {.InjectFrom = &_container});
    return root.RequireComponent<Processor>();
  }
  FakeUpdater& Updater(Node& root, std::string_view name) { return root.Find(name)->RequireComponent<FakeUpdater>(); }

  Core::BattlePassConfig _config;
  Container _container;
};

TEST_F(ProgressProcessorsTest, TheFrameworkStartsEveryUpdaterAtOnceAfterThePause) {
  auto& processor = Make<Core::BattlePassProgressProcessor>(R"(["#Counter", "#Scroller"])");
  Core::BattlePassUserInfo seen;
  seen.LastViewedInternalPassLevel.Set(2);
  seen.LastViewedInternalProgressCount.Set(1);
  processor.Initialize(&seen, {0, 2, 3}).Forget();
  EXPECT_THAT(FakeUpdater::Calls, ElementsAre("Counter from 2/1 of 3", "Scroller from 2/1 of 3"));
  FakeUpdater::Calls.clear();

  const Task<> update = processor.UpdateProgressValues(4, 3, {});
  RunSeconds(0.4f);
  EXPECT_THAT(FakeUpdater::Calls, IsEmpty());
  // 0.4 and 0.2 seconds make 0.6, past the pause of 0.5.
  RunSeconds(0.2f);
  EXPECT_THAT(FakeUpdater::Calls, ElementsAre("Counter to 3/4", "Scroller to 3/4"));
  Updater(processor.GetNode(), "Counter").Done.TrySetResult();
  RunFrames();
  // The Scroller's task is still open, and the processor waits for both.
  EXPECT_FALSE(update.IsCompleted());
  Updater(processor.GetNode(), "Scroller").Done.TrySetResult();
  RunFrames();
  EXPECT_TRUE(update.IsCompleted());
}

TEST_F(ProgressProcessorsTest, TheGameRunsItsUpdatersOneAfterAnother) {
  auto& processor = Make<ZovavodPassProgressProcessor>(R"(["#Counter", "#Scroller"])");
  const Task<> update = processor.UpdateProgressValues(1, 2, {});
  RunSeconds(0.6f);
  // The Scroller is missing because the Counter's task has not completed yet.
  EXPECT_THAT(FakeUpdater::Calls, ElementsAre("Counter to 2/1"));
  Updater(processor.GetNode(), "Counter").Done.TrySetResult();
  RunFrames();
  EXPECT_THAT(FakeUpdater::Calls, ElementsAre("Counter to 2/1", "Scroller to 2/1"));
  Updater(processor.GetNode(), "Scroller").Done.TrySetResult();
  RunFrames();
  EXPECT_TRUE(update.IsCompleted());
}

TEST_F(ProgressProcessorsTest, ACancellationEndsTheWaitWithoutAnError) {
  auto& game = Make<ZovavodPassProgressProcessor>(R"(["#Counter", "#Scroller"])");
  CancellationSource inPause;
  const Task<> paused = game.UpdateProgressValues(1, 1, inPause.Token());
  RunSeconds(0.2f);
  inPause.Cancel();
  // Long enough for the rest of the pause to have run out, had the cancellation not ended it.
  RunSeconds(1);
  EXPECT_TRUE(paused.IsCompleted());
  EXPECT_THAT(FakeUpdater::Calls, IsEmpty()) << "no updater is started after a cancelled pause";

  CancellationSource whileCounting;
  const Task<> counting = game.UpdateProgressValues(1, 1, whileCounting.Token());
  RunSeconds(0.6f);
  // The Counter's task is never completed here, so only the token can end the wait for it.
  whileCounting.Cancel();
  RunFrames();
  EXPECT_TRUE(counting.IsCompleted());
  EXPECT_THAT(FakeUpdater::Calls, ElementsAre("Counter to 1/1", "Scroller to 1/1"))
      << "the rest are started without waiting";

  auto& empty = Make<Core::BattlePassProgressProcessor>("[]");
  const Task<> nothing = empty.UpdateProgressValues(0, 0, {});
  // With no updaters there is nothing to wait for after the pause.
  RunSeconds(0.6f);
  EXPECT_TRUE(nothing.IsCompleted());
}

}  // namespace
}  // namespace Kelvane::Zovavod
