#include "tools/debug/pages/attribution_entry.hpp"

#include <gmock/gmock.h>

#include "core/common/user_info.hpp"
#include "core/profile/common_profile.hpp"

namespace Kelvane::Tools {
namespace {

using testing::ElementsAre;

TEST(AttributionEntry, ItsButtonsRaiseACounterOneUnitAtATimeSoNoMilestoneIsStepped) {
  ReactiveProperty<int> videos{3};
  std::vector<int> seen;
  const Disposable watch = videos.Changes().Subscribe([&seen](int value) { seen.push_back(value); });
  AttributionEntry::Raise(videos, 5);
  EXPECT_THAT(seen, ElementsAre(4, 5, 6, 7, 8));

  ReactiveProperty<float> seconds{30};
  std::vector<float> minutes;
  const Disposable watchTime = seconds.Changes().Subscribe([&minutes](float value) { minutes.push_back(value); });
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

}  // namespace
}  // namespace Kelvane::Tools
