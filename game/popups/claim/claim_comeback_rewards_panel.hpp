#pragma once

#include <string>

#include "game/popups/claim/claim_rewards_popup.hpp"

namespace Kelvane::Core {
class AnalyticsService;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class LaunchSourceHelper;

/// The claim of the comeback gift: the claim popup with a welcome-back line that fades in as it opens, and a report
/// of the claim with how the app was started.
class ClaimComebackRewardsPanel final : public ClaimRewardsPopup {
 public:
  static void Describe(Type<ClaimComebackRewardsPanel>& type);
  void Construct(Core::AnalyticsService& analyticsService, LaunchSourceHelper& launchSourceHelper);

 protected:
  void Initialize() override;

 private:
  Task<> FadeInDescription();

  static constexpr float ShowDuration = 1.0f;

  Ref<Text> _descText;
  std::string _descTextKey = "welcome.back.prize.subtitle.zovavod";
  Core::AnalyticsService* _analyticsService = nullptr;
  LaunchSourceHelper* _launchSourceHelper = nullptr;
  Color _initialColor;
};

}  // namespace Kelvane::Zovavod
