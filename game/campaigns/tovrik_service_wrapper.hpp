#pragma once

#include "core/campaigns/campaign_runner.hpp"

namespace Kelvane::Zovavod {

class PurchasesRewardClaimer;

/// The game's way to the campaign runner. A request that ends `Applied` releases the caller's blur, which must outlive
/// the request, and returns only when the rewards have been claimed.
class TovrikServiceWrapper final {
 public:
  TovrikServiceWrapper(Core::ICampaignRunner& runner, PurchasesRewardClaimer& rewardClaimer)
      : _runner(runner), _rewardClaimer(rewardClaimer) {}

  bool AnyCampaignInProgress() const { return _runner.AnyCampaignInProgress(); }
  std::optional<Core::CampaignHandle> CampaignFor(const std::string& spot, const Core::SpotParameters& parameters = {},
                                                  bool silent = false);

  /// `None` without a handle.
  Task<Core::CampaignResult> RequestCampaign(const std::optional<Core::CampaignHandle>& handle,
                                             Disposable* blur = nullptr);
  Task<Core::CampaignResult> RequestCampaign(const std::string& spot, const Core::SpotParameters& parameters = {},
                                             Disposable* blur = nullptr, CancellationToken token = {});

 private:
  Core::ICampaignRunner& _runner;
  PurchasesRewardClaimer& _rewardClaimer;
};

}  // namespace Kelvane::Zovavod
