/*
 * Subscribes a module to the router's requests and starts a separate task for each. Spots are
 * handled here, after campaigns and reward claims have finished; other targets go to the module's
 * GoTo.
 */
#include "game/navigation/navigation_provider.hpp"

#include "engine/async/waits.hpp"
#include "game/campaigns/purchases_reward_claimer.hpp"
#include "game/campaigns/tovrik_service_wrapper.hpp"

namespace Kelvane::Zovavod {

void NavigationProvider::Construct(LinkNavigatorInstruction& router, PurchasesRewardClaimer& rewardClaimer,
                                   TovrikServiceWrapper& campaigns) {
  // Both pointers are set before the subscription, because a spot request uses them at once.
  _rewardClaimer = &rewardClaimer;
  _campaigns = &campaigns;
  GetScope().Own(router.Requests().Subscribe([this](const NavigationRequest& request) {
    (request.Where == NavigationRequest::Target::Spot ? GoToSpot(request.Detail) : GoTo(request)).Forget();
  }));
}

Task<> NavigationProvider::WaitForCampaigns() {
  co_await WaitUntil([this] { return !_campaigns->AnyCampaignInProgress(); });
  co_await _rewardClaimer->AwaitCompletion();
}

// The spot is taken by value, since the coroutine can outlive the request that named it.
Task<> NavigationProvider::GoToSpot(std::string spot) {
  co_await WaitForCampaigns();
  co_await _campaigns->RequestCampaign(spot);
}

}  // namespace Kelvane::Zovavod
