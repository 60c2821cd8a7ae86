#include "core/navigation/application_helper.hpp"

#include "tests/support/host_test.hpp"

namespace Kelvane::Core {
namespace {

using ApplicationHelperTest = HostTest;
using ApplicationHelper::RestoreType;

TEST_F(ApplicationHelperTest, OnAPhoneTheAnswerIsWhetherTheAppLeftWithinHalfASecond) {
  const Task<RestoreType> left = ApplicationHelper::CallAndWaitForApplicationRestore([&] { _host.SetFocused(false); });
  RunFrames(1);
  ASSERT_TRUE(left.IsCompleted());
  EXPECT_EQ(left.Result(), RestoreType::Foreground);
  _host.SetFocused(true);

  const Task<RestoreType> stayed = ApplicationHelper::CallAndWaitForApplicationRestore([] {});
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
  // Its foreground is its window's focus.
  std::vector<bool> changes;
  const Disposable watch =
      ApplicationHelper::EveryApplicationForeground().Subscribe([&changes](bool front) { changes.push_back(front); });
  editor.SetFocused(false);
  editor.SetFocused(true);
  EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace Kelvane::Core
