#pragma once

#include "core/marketing/campaign_runner.hpp"

namespace Kelvane::Core {
class BlurController;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class PopupsController;
class PurchasesRewardClaimer;
class TovrikServiceWrapper;

/// Runs the campaign for a booster or a revive under a blur, and offers a retry until it pays or the player gives up,
/// which gives `Aborted`. The blur is released on every way out.
class RequestCampaignHelper final : public Object {
 public:
  void Construct(TovrikServiceWrapper& wrapper, PopupsController& popups, Core::BlurController& blur,
                 PurchasesRewardClaimer& rewardClaimer);

  /// For an in-app offer only `NoInternet` calls for a retry.
  Task<Core::CampaignResult> ProcessCampaign(std::optional<Core::CampaignHandle> handle, bool inApp = false);
  Task<Core::CampaignResult> ProcessCampaign(const std::string& spot);

 private:
  TovrikServiceWrapper* _wrapper = nullptr;
  PopupsController* _popups = nullptr;
  Core::BlurController* _blur = nullptr;
  PurchasesRewardClaimer* _rewardClaimer = nullptr;
};

}  // namespace Kelvane::Zovavod
