/*
 * Checks how the helper reports whether the app is in front, and how a call learns that the app
 * was left. On the phone host the answers follow the two SDK events, which Leave and ComeBack
 * raise by hand; on an editor host they follow the window's focus. Watch gathers what a subscriber
 * hears. A word raised on the main thread arrives within the raise itself, while one from another
 * thread waits for a frame, so those tests run frames before they look.
 */
#include "core/navigation/application_helper.hpp"

#include <thread>

#include "sdk/tovrik_manager.hpp"
#include "tests/support/host_test.hpp"

namespace Kelvane::Core {
namespace {

using ApplicationHelper::RestoreType;
using Tovrik::TovrikManager;

class ApplicationHelperTest : public HostTest {
 protected:
  /// Notes each value and whether it came on the main thread.
  Disposable Watch(std::vector<bool>& values, bool* offMainThread = nullptr) {
    // The handler writes through references to the test's locals, so the returned Disposable must
    // end before they do. The tests get this by declaring it after the vectors.
    return ApplicationHelper::EveryApplicationForeground().Subscribe([&values, offMainThread](bool front) {
      values.push_back(front);
      if (offMainThread && !FrameLoop::IsMainThread()) *offMainThread = true;
    });
  }
  static void Leave() { TovrikManager::OnApplicationEnterBackground().Raise(); }
  static void ComeBack() { TovrikManager::OnApplicationEnterForeground().Raise(); }
};

TEST_F(ApplicationHelperTest, OnAPhoneTheForegroundIsTheMarketingSdksWordAndNotTheWindowsFocus) {
  std::vector<bool> values;
  const Disposable watch = Watch(values);
  _host.SetFocused(false);
  _host.SetFocused(true);
  RunFrames(2);
  EXPECT_TRUE(values.empty());

  Leave();
  ComeBack();
  EXPECT_EQ(values, (std::vector<bool>{false, true})) << "the main thread's word is passed on at once";
}

TEST_F(ApplicationHelperTest, TheSdksWordFromAnotherThreadReachesSubscribersOnTheMainThreadAtTheNextFrame) {
  std::vector<bool> values;
  bool offMainThread = false;
  const Disposable watch = Watch(values, &offMainThread);
  // Joining here means both raises are over before the check for emptiness, so an empty list shows
  // that the words wait for a frame and not that the thread was late.
  std::thread([] {
    Leave();
    ComeBack();
  }).join();
  EXPECT_TRUE(values.empty());
  RunFrames(1);
  EXPECT_EQ(values, (std::vector<bool>{false, true}));
  EXPECT_FALSE(offMainThread);
}

TEST_F(ApplicationHelperTest, EachSubscriberHasItsOwnHandlerOnTheSdksEventsUntilItsSubscriptionEnds) {
  std::vector<bool> first, second, late;
  // The exchange below empties this local, which leaves the handler's capture as the sole owner. A
  // copy kept here would hold the weak pointer alive and hide whether the handler was released.
  auto token = std::make_shared<int>(0);
  const std::weak_ptr<int> held = token;
  Disposable one = ApplicationHelper::EveryApplicationForeground().Subscribe(
      [&first, token = std::exchange(token, nullptr)](bool front) { first.push_back(front); });
  const Disposable two = Watch(second);
  Disposable three = Watch(late);
  Leave();
  EXPECT_EQ(first, std::vector<bool>{false});
  EXPECT_EQ(second, std::vector<bool>{false});

  one.Dispose();
  EXPECT_TRUE(held.expired()) << "the SDK's events let go of an ended subscriber's handler";
  // A word from another thread that is still on its way when the subscription ends reaches nobody.
  std::thread(ComeBack).join();
  // Ends after the word was raised but before the frame that delivers it: `second` still gets its
  // true, `late` does not.
  three.Dispose();
  RunFrames(1);
  EXPECT_EQ(first, std::vector<bool>{false});
  EXPECT_EQ(second, (std::vector<bool>{false, true}));
  EXPECT_EQ(late, std::vector<bool>{false});
}

TEST_F(ApplicationHelperTest, OnAPhoneTheAnswerIsWhetherTheSdkSawTheAppLeaveWithinHalfASecond) {
  const Task<RestoreType> left = ApplicationHelper::CallAndWaitForApplicationRestore(Leave);
  ASSERT_TRUE(left.IsCompleted());
  EXPECT_EQ(left.Result(), RestoreType::Foreground);
  // Each departure is paired with a return, so the next case starts with the app in front again.
  ComeBack();

  const Task<RestoreType> leftOnItsThread =
      ApplicationHelper::CallAndWaitForApplicationRestore([] { std::thread(Leave).join(); });
  RunFrames(1);
  ASSERT_TRUE(leftOnItsThread.IsCompleted());
  EXPECT_EQ(leftOnItsThread.Result(), RestoreType::Foreground);
  ComeBack();

  // The window's focus alone does not say that the app left.
  const Task<RestoreType> unfocused =
      ApplicationHelper::CallAndWaitForApplicationRestore([this] { _host.SetFocused(false); });
  RunSeconds(0.6f);
  ASSERT_TRUE(unfocused.IsCompleted());
  EXPECT_EQ(unfocused.Result(), RestoreType::Timer);
  _host.SetFocused(true);

  const Task<RestoreType> stayed = ApplicationHelper::CallAndWaitForApplicationRestore([] {});
  // Two checks bracket the half second: at 0.4 s the task is still open, at 0.6 s it has ended
  // with Timer.
  RunSeconds(0.4f);
  EXPECT_FALSE(stayed.IsCompleted());
  RunSeconds(0.2f);
  ASSERT_TRUE(stayed.IsCompleted());
  EXPECT_EQ(stayed.Result(), RestoreType::Timer);
}

TEST_F(ApplicationHelperTest, InTheEditorTheActionRunsOnceAndTheAnswerIsUnsupportedAtOnce) {
  TemporaryFolder folder;
  Host editor({.DataFolder = folder.Path(), .Editor = true});
  int calls = 0;
  const Task<RestoreType> answer = ApplicationHelper::CallAndWaitForApplicationRestore([&calls] { ++calls; });
  ASSERT_TRUE(answer.IsCompleted());
  EXPECT_EQ(answer.Result(), RestoreType::Unsupported);
  EXPECT_EQ(calls, 1);
  // Its foreground is its window's focus, and the SDK's word does not count.
  std::vector<bool> changes;
  const Disposable watch = Watch(changes);
  Leave();
  editor.SetFocused(false);
  editor.SetFocused(true);
  EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace Kelvane::Core
