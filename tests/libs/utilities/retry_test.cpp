/*
 * Checks the growing pauses between attempts and the task that repeats an attempt until its
 * condition holds, fails or is canceled. Time and frames are run by the fixture, so the pauses
 * cost no real waiting.
 */
#include "libs/utilities/retry.hpp"

#include "tests/support/host_test.hpp"

namespace Kelvane::Utilities {
namespace {

using Retry = HostTest;

Task<> Fail() {
  co_await NextFrame();
  throw Error("failed");
}

TEST_F(Retry, BackoffGrowsToItsCap) {
  ExponentialBackoff backoff(1000, 64000);
  // The delays follow (2^n - 1) * 500: 500, 1500, 3500 and so on to 63500. The next would be
  // 127500, so the cap of 64000 takes over and must hold however many calls follow.
  for (const uint64_t delay : {500, 1500, 3500, 7500, 15500, 31500, 63500}) EXPECT_EQ(backoff.NextDelay(), delay);
  for (int retry = 0; retry < 40; ++retry) EXPECT_EQ(backoff.NextDelay(), 64000u);
  backoff.Reset();
  EXPECT_EQ(backoff.NextDelay(), 500u);
}

TEST_F(Retry, RepeatsWithPausesUntilTheConditionHolds) {
  ExponentialBackoff backoff(1000, 64000);
  int attempts = 0;
  const auto attempt = [&] {
    ++attempts;
    return Task<>();
  };
  const auto task = RepeatWhile(attempt, [&] { return attempts == 3; }, {}, &backoff);
  // The first attempt runs at once, the second after 500 ms and the third 1500 ms later, at 2.0 s.
  // So 1.9 s sees two attempts and 2.1 s sees the third, which ends the task.
  RunSeconds(1.9f);
  EXPECT_EQ(attempts, 2);
  RunSeconds(0.2f);
  EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
}

TEST_F(Retry, AFailedAttemptFailsTheTask) {
  const auto task = RepeatWhile(Fail, [] { return false; }, {});
  RunFrames(2);
  EXPECT_THROW(task.Result(), Error);
}

TEST_F(Retry, CancellationDoesNotWaitForTheAttempt) {
  CancellationSource source;
  // This attempt is never completed, so the task can end only through the token, which WatchAsync
  // cancels once the condition turns false.
  const CompletionSource<int> attempt;
  const auto task = RepeatWhile<int>([&] { return attempt.GetTask(); }, [](int) { return true; }, source.Token());
  bool visible = true;
  WatchAsync(source, [&] { return visible; }).Forget();
  RunFrames();
  EXPECT_FALSE(task.IsCompleted());
  visible = false;
  RunFrames();
  EXPECT_EQ(task.Status(), TaskStatus::Canceled);
}

}  // namespace
}  // namespace Kelvane::Utilities
