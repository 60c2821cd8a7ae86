/*
 * Pins down when coroutine tasks start, resume, fail and get canceled. Small coroutines write to a
 * trace around their awaits, so the order of its entries shows the order of control. Time and
 * phases move when a test runs frames or seconds, which lets it look at a task's state between two
 * moments.
 */
#include "engine/async/waits.hpp"
#include "tests/support/host_test.hpp"

namespace Kelvane {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

class TaskTest : public HostTest {
 protected:
  Trace _trace;
};

// The closing note is written after a normal resume; a canceled or failed wait unwinds past it.
// The trace is held by pointer and must outlive the task.
Task<> NoteAround(Task<> awaited, Trace* trace, std::string name) {
  trace->push_back(name + " starts");
  co_await awaited;
  trace->push_back(name + " ends");
}

Task<> FailAfter(Task<> awaited, std::string message) {
  co_await awaited;
  throw Error(message);
}

Task<int> AddOne(Task<int> previous) { co_return co_await previous + 1; }

TEST_F(TaskTest, StartsAtOnceAndWaitersResumeInlineInOrder) {
  const CompletionSource<> source;
  NoteAround(source.GetTask(), &_trace, "a").Forget();
  NoteAround(source.GetTask(), &_trace, "b").Forget();
  EXPECT_TRUE(source.TrySetResult());
  EXPECT_FALSE(source.TrySetCanceled());
  // The source is already completed, so this await does not suspend and the task is done when the
  // call returns.
  EXPECT_TRUE(NoteAround(source.GetTask(), &_trace, "late").IsCompleted());
  EXPECT_THAT(_trace, ElementsAre("a starts", "b starts", "a ends", "b ends", "late starts", "late ends"));
}

TEST_F(TaskTest, LongChainsDoNotGrowTheStack) {
  constexpr int Length = 100'000;
  const CompletionSource<int> first;
  Task<int> waiting = first.GetTask();
  // Each link waits for the one before, so the single result set below passes through 100,000
  // coroutines; resuming them by nested calls would exhaust the stack.
  for (int link = 0; link < Length; ++link) waiting = AddOne(waiting);
  first.TrySetResult(0);
  EXPECT_EQ(waiting.Result(), Length);

  const auto sum = []() -> Task<int> {
    int total = 0;
    // Here each awaited task is already finished, the other way in which a long run of awaits
    // could nest.
    for (int step = 0; step < Length; ++step) total = co_await AddOne(FromResult(total));
    co_return total;
  };
  EXPECT_EQ(sum().Result(), Length);
}

TEST_F(TaskTest, OnlyAFailureThatNobodyAwaitsGoesToTheSink) {
  const Disposable sink =
      UnobservedTaskFailures().Subscribe([this](const auto& failure) { _trace.push_back(MessageOf(failure)); });
  const CompletionSource<> canceled;
  NoteAround(canceled.GetTask(), &_trace, "canceled").Forget();
  canceled.TrySetCanceled();
  FailAfter(NextFrame(), "lost").Forget();
  // This task is kept and its failure is read through Result below, so "seen" stays out of the
  // trace while the forgotten "lost" reaches it.
  const Task<> awaited = FailAfter(NextFrame(), "seen");
  RunFrames();

  EXPECT_THROW(awaited.Result(), Error);
  EXPECT_THAT(_trace, ElementsAre("canceled starts", "lost"));
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(TaskTest, CancellationCanBeAValue) {
  const auto finishes = [](Task<> task) -> Task<bool> { co_return co_await task.UnlessCanceled(); };
  CancellationSource source;
  CancellationSource linked = CancellationSource::Linked({source.Token()});
  const Task<bool> canceled = finishes(Delay(1, linked.Token()));
  const Task<bool> finished = finishes(Delay(1));
  // The wrapper turns canceled inside Cancel, before a frame runs.
  const Task<> atOnce = WithCancellation(Delay(1), source.Token());
  source.Cancel();
  EXPECT_EQ(atOnce.Status(), TaskStatus::Canceled);
  RunSeconds(1.1f);
  EXPECT_FALSE(canceled.Result());
  EXPECT_TRUE(finished.Result());
}

TEST_F(TaskTest, PhasesRunInOrderAndAWaitForTheRunningOneTakesAFrame) {
  const auto walk = [](Trace* trace) -> Task<> {
    // Input and the first Update both fall in frame 1. The second Update is asked for while Update
    // runs, so it waits for frame 2, where EndOfFrame follows. The later Input is in frame 3 and
    // NextFrame gives 4.
    for (const FramePhase phase : {FramePhase::Input, FramePhase::Update, FramePhase::Update, FramePhase::EndOfFrame}) {
      co_await Yield(phase);
      trace->push_back(std::to_string(Time::FrameCount()));
    }
    co_await Yield(FramePhase::Input);
    co_await NextFrame();
    trace->push_back(std::to_string(Time::FrameCount()));
  };
  walk(&_trace).Forget();
  RunFrames(5);
  EXPECT_THAT(_trace, ElementsAre("1", "1", "2", "2", "4"));
}

TEST_F(TaskTest, ScaledTimeDrivesFixedStepsAndOnlyScaledDelays) {
  int steps = 0;
  const Disposable counting = _loop.Every(FramePhase::FixedUpdate, [&] { ++steps; });
  Time::SetScale(0.5f);
  const Task<> scaled = Delay(1);
  const Task<> unscaled = Delay(1, Clock::Unscaled);
  // At half scale the scaled clock gains half as much, so these frames complete one of two equally
  // long delays.
  RunFrames(61);
  EXPECT_EQ(steps, 25);
  EXPECT_TRUE(unscaled.IsCompleted());
  EXPECT_FALSE(scaled.IsCompleted());
}

TEST_F(TaskTest, CombinatorsEndAtTheRightMoment) {
  const Task<> loser = Delay(2);
  const Task<int> any = WhenAny(loser, Delay(1));
  const Task<> all = WhenAll(loser, Delay(1));
  // One failed part ends the whole after 1 second, without waiting for the 2 seconds of the other.
  const Task<> failing = WhenAll(loser, FailAfter(Delay(1), "early"));
  const Task<bool> inTime = FinishesWithin(loser, 1);
  RunSeconds(1.1f);
  EXPECT_EQ(any.Result(), 1);
  EXPECT_FALSE(inTime.Result());
  EXPECT_THROW(failing.Result(), Error);
  EXPECT_FALSE(all.IsCompleted());
  RunSeconds(1);
  EXPECT_EQ(all.Status(), TaskStatus::Succeeded);

  // WaitUntil tests its condition at the call, whereas PollUntil is still pending after it even
  // though the condition holds.
  EXPECT_TRUE(WaitUntil([] { return true; }).IsCompleted());
  EXPECT_FALSE(PollUntil([] { return true; }).IsCompleted());
}

}  // namespace
}  // namespace Kelvane
