/*
 * Checks that frame-driven streams sample, delay and tick as the test runs frames, and that a stop
 * signal or disposal ends them.
 */
#include "engine/async/frame_streams.hpp"

#include "engine/reactive/subject.hpp"
#include "tests/support/host_test.hpp"

namespace Kelvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FrameStreamsTest : public HostTest {};

TEST_F(FrameStreamsTest, AWatchGivesTheValueThenEachChangeOncePerFrameUntilItsStopEmits) {
  int value = 1;
  const Subject<> hidden;
  std::vector<int> seen;
  const Disposable watch =
      FrameStreams::Watch([&] { return value; }).TakeUntil(hidden).Subscribe([&](int now) { seen.push_back(now); });
  RunFrames();
  value = 2;
  // 2 is overwritten before a frame runs, so the watch goes from 1 straight to 3. The second run
  // after it finds no change and emits nothing.
  value = 3;
  RunFrames();
  RunFrames();
  value = 4;
  // The stop comes before the frame that would have sampled 4, so 4 stays out of the list.
  hidden.OnNext();
  RunFrames();
  EXPECT_THAT(seen, ElementsAre(1, 3));
}

TEST_F(FrameStreamsTest, ADelayedValueComesInTheNextFrameAndNotAfterDisposal) {
  const Subject<int> source;
  std::vector<int> seen;
  Disposable delayed = FrameStreams::DelayFrame(source).Subscribe([&](int value) { seen.push_back(value); });
  source.OnNext(1);
  source.OnNext(2);
  EXPECT_THAT(seen, IsEmpty());
  RunFrames();
  EXPECT_THAT(seen, ElementsAre(1, 2));

  source.OnNext(3);
  // 3 is still waiting for its frame here, and disposal has to drop it.
  delayed.Dispose();
  RunFrames();
  EXPECT_THAT(seen, ElementsAre(1, 2));
}

TEST_F(FrameStreamsTest, EveryFrameEmitsInItsPhaseUntilDisposed) {
  int frames = 0;
  Disposable ticks = FrameStreams::EveryFrame(FramePhase::LateUpdate).Subscribe([&] { ++frames; });
  RunFrames(3);
  ticks.Dispose();
  RunFrames();
  EXPECT_EQ(frames, 3);
}

}  // namespace
}  // namespace Kelvane
