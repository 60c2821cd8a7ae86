/*
 * Checks the queue that brings work from other threads to the main thread. An action enqueued on
 * the main thread runs at once when nothing waits; otherwise it is kept and run in order when a
 * frame steps the scheduler. The tests post from short-lived threads, join them and then run
 * frames. The last two tests cover the parsing of HTML colours instead.
 */
#include "sdk/task_scheduler.hpp"

#include <thread>

#include "sdk/extension_methods.hpp"
#include "tests/support/scene_test.hpp"

namespace Kelvane::Tovrik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TaskSchedulerTest : public SceneTest {
 protected:
  TaskScheduler& _scheduler = _scene.Root().CreateChild("Tovrik SDK").AddComponent<TaskScheduler>();
  std::vector<std::string> _ran;

  std::function<void()> Note(std::string text) {
    return [this, text] { _ran.push_back(text); };
  }
};

TEST_F(TaskSchedulerTest, OnTheMainThreadAnActionRunsAtOnceUnlessOthersWait) {
  _scheduler.Enqueue(Note("first"), "test");
  EXPECT_THAT(_ran, ElementsAre("first"));

  std::thread([this] { _scheduler.Enqueue(Note("from elsewhere"), "test"); }).join();
  // This is the main thread, but running the action now would put it ahead of the one that came
  // earlier.
  _scheduler.Enqueue(Note("behind it"), "test");
  EXPECT_THAT(_ran, ElementsAre("first"));

  RunFrames();
  EXPECT_THAT(_ran, ElementsAre("first", "from elsewhere", "behind it"));
}

TEST_F(TaskSchedulerTest, AnotherThreadWaitsForTheNextFrameEvenWhenTheQueueIsEmpty) {
  std::thread([this] {
    EXPECT_FALSE(TaskScheduler::IsMainThread());
    _scheduler.Enqueue(Note("posted"), "test");
  }).join();
  EXPECT_THAT(_ran, IsEmpty());
  RunFrames();
  EXPECT_THAT(_ran, ElementsAre("posted"));
  EXPECT_TRUE(TaskScheduler::IsMainThread());
}

TEST_F(TaskSchedulerTest, AFailingActionIsLoggedAndTheRestOfTheStepRuns) {
  std::thread([this] {
    // The exception must not leave the step, or the action behind it would be lost.
    _scheduler.Enqueue([] { throw Error("broken"); }, "test");
    _scheduler.Enqueue(Note("after"), "test");
  }).join();
  RunFrames();
  EXPECT_THAT(_ran, ElementsAre("after"));
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("broken")));
}

TEST_F(TaskSchedulerTest, WhatAnActionQueuesRunsInTheSameStep) {
  std::thread([this] {
    _scheduler.Enqueue(
        [this] {
          _ran.push_back("outer");
          // "second" is still waiting when this is called, so "inner" goes behind it instead of
          // running at once.
          _scheduler.Enqueue(Note("inner"), "test");
        },
        "test");
    _scheduler.Enqueue(Note("second"), "test");
  }).join();
  RunFrames();
  EXPECT_THAT(_ran, ElementsAre("outer", "second", "inner"));
  RunFrames();
  EXPECT_EQ(_ran.size(), 3u);
}

TEST_F(TaskSchedulerTest, ManyThreadsLoseNothingAndKeepEachThreadsOrder) {
  std::vector<std::vector<int>> seen(4);
  std::vector<std::thread> threads;
  // `t` is captured by value because the loop goes on changing it while the threads run.
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < 500; ++i) _scheduler.Enqueue([&, t, i] { seen[t].push_back(i); }, "test");
    });
  for (std::thread& thread : threads) thread.join();
  RunFrames();
  for (const std::vector<int>& list : seen) {
    ASSERT_EQ(list.size(), 500u);
    // Each thread posts 0 to 499 in rising order, so 500 sorted entries mean that nothing was lost
    // or swapped. How the threads mix is left open.
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
  }
}

TEST(ExtensionMethods, ReadsHtmlColoursAndFallsBackToGrey) {
  Color color;
  EXPECT_TRUE(ExtensionMethods::TryParseHtmlString("#FF000080", color));
  // Two digits a channel with alpha last: 80 is 128, hence 128 / 255. Without those digits alpha
  // is 1.
  EXPECT_EQ(color, (Color{1, 0, 0, 128 / 255.0f}));
  EXPECT_TRUE(ExtensionMethods::TryParseHtmlString("00ff00", color));
  EXPECT_EQ(color, (Color{0, 1, 0, 1}));

  EXPECT_FALSE(ExtensionMethods::TryParseHtmlString("FFF", color));
  // A failed parse writes magenta to its output, while `ToColor` answers with grey.
  EXPECT_EQ(color, (Color{1, 0, 1, 1}));
  EXPECT_EQ(ExtensionMethods::ToColor("FFF"), (Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(TaskSchedulerTest, AColourWithADigitThatIsNotHexadecimalIsLogged) {
  Color color;
  EXPECT_FALSE(ExtensionMethods::TryParseHtmlString("#12345G", color));
  EXPECT_EQ(color, (Color{1, 0, 1, 1}));
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Can't parse color from html: 12345G")));
  // Six characters long, but a lenient number reader would accept the sign, so it has to be
  // refused as a digit.
  EXPECT_EQ(ExtensionMethods::ToColor("-1ffff"), (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace Kelvane::Tovrik
