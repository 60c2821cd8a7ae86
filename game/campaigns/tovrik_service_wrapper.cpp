#include "game/campaigns/tovrik_service_wrapper.hpp"

#include "game/campaigns/purchases_reward_claimer.hpp"

namespace Kelvane::Zovavod {

using Core::CampaignResult;

namespace {

/// Not a member, so that it belongs to the caller's scope and ends with the blur that it points to.
Task<CampaignResult> AwaitCampaign(Task<CampaignResult> campaign, Disposable* blur,
                                   const PurchasesRewardClaimer* claimer) {
  const CampaignResult result = co_await campaign;
  if (result == CampaignResult::Applied) {
    if (blur) blur->Dispose();
    co_await claimer->AwaitCompletion();
  }
  co_return result;
}

}  // namespace

std::optional<Core::CampaignHandle> TovrikServiceWrapper::CampaignFor(const std::string& spot,
                                                                      const Core::SpotParameters& parameters,
                                                                      bool silent) {
  return _runner.CampaignFor(spot, parameters, silent);
}

Task<CampaignResult> TovrikServiceWrapper::RequestCampaign(const std::optional<Core::CampaignHandle>& handle,
                                                           Disposable* blur) {
  if (!handle) return FromResult(CampaignResult::None);
  return AwaitCampaign(_runner.RunCampaign(*handle, {}), blur, &_rewardClaimer);
}

Task<CampaignResult> TovrikServiceWrapper::RequestCampaign(const std::string& spot,
                                                           const Core::SpotParameters& parameters, Disposable* blur,
                                                           CancellationToken token) {
  return AwaitCampaign(_runner.RequestCampaign(spot, parameters, std::move(token)), blur, &_rewardClaimer);
}

}  // namespace Kelvane::Zovavod
