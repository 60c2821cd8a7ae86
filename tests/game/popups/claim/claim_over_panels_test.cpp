#include "engine/scene/node.hpp"
#include "engine/ui/inspection.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

/// A claim that comes while a panel of the system's layer is up, as the calendar's month chest pays, shows over it.
class ClaimOverPanels : public GameTest {};

TEST_F(ClaimOverPanels, TheMonthChestsRewardsShowOverTheCalendarAndLeaveItTakingTaps) {
  Drive(
      R"(write profiles/DailyChallengeProfile.json {"Version":"5.0.0","CurrentDay":{"Value":"2024-10-04T00:00:00"},"PrevMonthPassedDays":[1,2,3,4,5],"CurrentMonthPassedDays":[1,3],"LastChestProgress":[2,5],"TotalPassedDays":{"Value":7}}
restart --level 20
until-farm 60
tap DailyChallenge/Button
until MonthChestCreative/Claim 10
tap MonthChestCreative/Claim
until ContinueButtonPopup/Continue 10)");
  Node* calendar = Inspection::FindVisible("DailyChallengePanel");
  Node* rewards = Inspection::FindVisible("ClaimRewardsPopup");
  Node* buttons = Inspection::FindVisible("ContinueButtonPopup");
  ASSERT_TRUE(calendar && rewards && buttons);
  // Drawn in the calendar's layer after it, and its buttons after the rewards.
  ASSERT_EQ(rewards->Parent(), calendar->Parent());
  EXPECT_GT(rewards->SiblingIndex(), calendar->SiblingIndex());
  ASSERT_EQ(buttons->Parent(), rewards->Parent());
  EXPECT_GT(buttons->SiblingIndex(), rewards->SiblingIndex());
  Drive("tap ContinueButtonPopup/Continue\nuntil DailyChallengePanel/Body/Calendar/Play 5");
  EXPECT_EQ(Drive("visible ClaimRewardsPopup")["visible"], false);
}

}  // namespace
}  // namespace Kelvane::Zovavod
