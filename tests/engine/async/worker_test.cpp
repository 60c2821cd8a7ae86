/*
 * Checks work handed to a worker thread: where it runs, when its outcome arrives, and what becomes
 * of it when the waiter is gone. Outcomes reach the main thread through frames, so the tests pump
 * these with RunUntilCompleted. OffFrameWorkWaits switches between a real thread and doing the
 * work in the next frame; the fixture turns it off and one test turns it on again. Picture
 * decoding is tested on top of the same path.
 */
#include "engine/async/worker.hpp"

#include <future>
#include <thread>

#include "engine/async/scope.hpp"
#include "engine/host/files.hpp"
#include "engine/render/picture_limits.hpp"
#include "engine/render/picture_loading.hpp"
#include "tests/support/host_test.hpp"
#include "tests/support/worker_hold.hpp"

namespace Kelvane {
namespace {

class WorkerTest : public HostTest {
 protected:
  WorkerTest() { OffFrameWorkWaits = false; }
  // Set back here so that tests running after this one do not inherit real threads.
  ~WorkerTest() override { OffFrameWorkWaits = true; }
};

TEST_F(WorkerTest, TheWorkRunsOffTheMainThreadAndItsOutcomeArrivesInALaterFrame) {
  Task<std::thread::id> worker = OffFrame<std::thread::id>([] { return std::this_thread::get_id(); });
  Task<int> failing = OffFrame<int>([]() -> int { throw Error("no such picture"); });
  EXPECT_FALSE(worker.IsCompleted());
  RunUntilCompleted(worker);
  RunUntilCompleted(failing);
  EXPECT_NE(worker.Result(), std::this_thread::get_id());
  EXPECT_THROW(failing.Result(), Error);
}

TEST_F(WorkerTest, WorkWhoseWaiterIsGoneBeforeItBeginsNeverRunsAndGivesNothing) {
  // Keeps the work from beginning until Release, so that both waiters can be ended first.
  WorkerHold hold;
  // Shared by value with each closure, so the counter lives as long as work that might still touch
  // it.
  auto ran = std::make_shared<std::atomic<int>>(0);
  CancellationSource cancel;
  Task<int> canceled = OffFrame<int>([ran] { return ++*ran; }, cancel.Token());
  // A requester whose scope ends, as a destroyed panel's does, is unwound with its wait.
  const std::shared_ptr<Scope> scope = Scope::Root().CreateChild();
  auto received = std::make_shared<int>(0);
  {
    // The coroutine has to start while the scope is entered, as that ties its wait to the scope
    // ended below.
    const Scope::Entry entry(*scope);
    // The pointers are passed as parameters because the coroutine's frame keeps those. The lambda
    // itself is a temporary that dies with this statement, and captures would dangle once the wait
    // resumed.
    [](std::shared_ptr<std::atomic<int>> counter, std::shared_ptr<int> into)
        -> Task<> { *into = co_await OffFrame<int>([counter] { return ++*counter; }); }(ran, received).Forget();
  }
  cancel.Cancel();
  scope->End();
  RunUntilCompleted(canceled);
  EXPECT_EQ(canceled.Status(), TaskStatus::Canceled);

  hold.Release();
  // Later work is run to its end before the counter is read, which gives the two earlier pieces
  // their chance to run if they were still queued.
  Task<int> after = OffFrame<int>([] { return 7; });
  RunUntilCompleted(after);
  RunFrames(2);
  EXPECT_EQ(*ran, 0);
  EXPECT_EQ(*received, 0);
}

TEST_F(WorkerTest, OnAClockThatMovesOnlyWhenToldTheWorkIsDoneInTheNextFrameOnTheMainThread) {
  OffFrameWorkWaits = true;
  Task<std::thread::id> worker = OffFrame<std::thread::id>([] { return std::this_thread::get_id(); });
  CancellationSource cancel;
  auto ran = std::make_shared<bool>(false);
  Task<int> canceled = OffFrame<int>([ran] { return *ran = true, 1; }, cancel.Token());
  EXPECT_FALSE(worker.IsCompleted());
  // The cancellation lands between the request and the frame that would do the work, so the
  // closure is skipped.
  cancel.Cancel();
  RunFrames(1);
  ASSERT_TRUE(worker.IsCompleted());
  EXPECT_EQ(worker.Result(), std::this_thread::get_id());
  EXPECT_EQ(canceled.Status(), TaskStatus::Canceled);
  EXPECT_FALSE(*ran);
}

TEST_F(WorkerTest, APictureComesShrunkToTheSizeItIsShownAtWithItsShape) {
  const TemporaryFolder folder;
  Bitmap wide(IVec2{400, 100});
  for (int y = 0; y < 100; ++y) {
    // The left half opaque white, the right half clear: the shrunk picture keeps the split and its means.
    for (int x = 0; x < 200; ++x) std::ranges::fill(wide.Row(y).subspan(static_cast<size_t>(x) * 4, 4), 255);
  }
  wide.SavePng(folder.Path() / "wide.png");
  struct Case {
    IVec2 ShownAt;
    IVec2 Size;
  };
  // Fitting 400x100 into 40x40 scales by a tenth, to 40x10. A zero size asks for no shrinking, and
  // a larger one does not enlarge. For 3x300 the height would be 0.75, and it is kept at 1.
  for (const Case& test :
       {Case{{40, 40}, {40, 10}}, Case{{0, 0}, {400, 100}}, Case{{800, 800}, {400, 100}}, Case{{3, 300}, {3, 1}}}) {
    SCOPED_TRACE(test.ShownAt.x);
    Task<Bitmap> decoded = DecodeOffFrame(folder.Path() / "wide.png", test.ShownAt);
    EXPECT_FALSE(decoded.IsCompleted());
    RunUntilCompleted(decoded);
    const Bitmap picture = decoded.Result();
    EXPECT_EQ(picture.Size(), test.Size);
    EXPECT_EQ(picture.At({0, 0}), Color());
    // Even at a width of 3, each end pixel stands for about 133 source columns that lie within one
    // half, so neither end mixes white with clear.
    EXPECT_EQ(picture.At({picture.Size().x - 1, 0}).A, 0);
  }
  Task<Bitmap> missing = DecodeOffFrame(folder.Path() / "missing.png", IVec2(10));
  RunUntilCompleted(missing);
  EXPECT_THROW(missing.Result(), IoError);

  // A file larger than any picture is not read whole before it is refused.
  Files::WriteAtomically(folder.Path() / "large.png",
                         *Files::ReadText(folder.Path() / "wide.png") + std::string(PictureLimits::MaxBytes, '\0'));
  Task<Bitmap> large = DecodeOffFrame(folder.Path() / "large.png", IVec2(10));
  RunUntilCompleted(large);
  EXPECT_THAT([&] { large.Result(); }, testing::ThrowsMessage<IoError>(testing::HasSubstr("large.png does not read")));
}

}  // namespace
}  // namespace Kelvane
