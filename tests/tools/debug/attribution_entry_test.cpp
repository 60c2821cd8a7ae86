/*
 * Checks how the debug page for attribution raises counters and lists what was sent. The first
 * tests call the entry's helpers directly, and the last draws the page and presses a button. Where
 * a counter is raised, a subscription writes down each value it passes through, since the end
 * value alone would not show a jump.
 */
#include "tools/debug/pages/attribution_entry.hpp"

#include <gmock/gmock.h>

#include "core/common/user_info.hpp"
#include "core/profile/common_profile.hpp"
#include "libs/utilities/prefs.hpp"
#include "tests/support/gui_test.hpp"

namespace Kelvane::Tools {
namespace {

using testing::ElementsAre;

TEST(AttributionEntry, ItsButtonsRaiseACounterOneUnitAtATimeSoNoMilestoneIsStepped) {
  ReactiveProperty<int> videos{3};
  std::vector<int> seen;
  const Disposable watch = videos.Changes().Subscribe([&seen](int value) { seen.push_back(value); });
  // From 3 by 5 must pass through 4, 5, 6, 7 and 8. A single jump to 8 would hide a milestone at 5
  // from those who watch the counter.
  AttributionEntry::Raise(videos, 5);
  EXPECT_THAT(seen, ElementsAre(4, 5, 6, 7, 8));

  ReactiveProperty<float> seconds{30};
  std::vector<float> minutes;
  const Disposable watchTime = seconds.Changes().Subscribe([&minutes](float value) { minutes.push_back(value); });
  // The last argument is the size of one step: two steps of 60 from 30 give 90 and then 150.
  AttributionEntry::Raise(seconds, 2, 60);
  EXPECT_THAT(minutes, ElementsAre(90, 150));
}

TEST(AttributionEntry, ARepeatableMilestoneIsListedWithTheCountAtWhichItLastWentOut) {
  Core::CommonProfile profile;
  Core::UserInfo user{nullptr, nullptr};
  profile.AdjustRepeatableEventsSent["level_completed"] = 12;
  profile.AdjustRepeatableEventsSent["5_rewarded_videos"] = 10;
  const AttributionEntry entry(profile, user);
  EXPECT_THAT(entry.RepeatableLines(), testing::UnorderedElementsAre("level_completed: 12", "5_rewarded_videos: 10"));
}

// Hands the number out read-only and lets it grow by one per CountSession, so the page needs five
// calls to raise it by five.
struct Sessions final : Core::UserInfo::ISessionProvider {
  ReadOnlyReactiveProperty<int> Session() const override { return Number; }
  void CountSession() override { Number.Set(Number.Value() + 1); }
  ReactiveProperty<int> Number{3};
};

TEST_F(GuiTest, TheSessionNumberIsRaisedLikeTheOtherCountersOneSessionAtATime) {
  Core::CommonProfile profile;
  Sessions sessions;
  Core::UserInfo user{nullptr, &sessions};
  AttributionEntry entry(profile, user);
  Utilities::Prefs prefs("Test");
  _draw = [&] { entry.Draw(prefs); };
  std::vector<int> seen;
  const Disposable watch = sessions.Number.Changes().Subscribe([&seen](int value) { seen.push_back(value); });
  EXPECT_EQ(All("+50").size(), 5u) << "sessions, seconds, minutes, rewarded videos and interstitials";
  // Several rows have such a button, and the tap goes to the first one drawn. The check on the
  // play time below shows that the next row was not hit.
  Tap("+5");
  EXPECT_THAT(seen, ElementsAre(4, 5, 6, 7, 8));
  EXPECT_FLOAT_EQ(profile.TotalPlayTime.Value(), 0) << "the first row is the session's";
}

}  // namespace
}  // namespace Kelvane::Tools
