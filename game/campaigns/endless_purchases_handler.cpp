/*
 * A store purchase made in an endless offer is remembered when it is applied and leads to one
 * follow-up campaign request when the offer closes. A later purchase replaces the one kept, so a
 * chain of three products asks once, for the third.
 */
#include "game/campaigns/endless_purchases_handler.hpp"

#include "engine/di/container.hpp"
#include "game/campaigns/tovrik_service_wrapper.hpp"
#include "game/ui/widgets/last_clicks_provider.hpp"

namespace Kelvane::Zovavod {

void EndlessPurchasesHandler::ApplyPurchase(const Core::PurchaseInfo& info) {
  using enum Core::ProductSource;
  if (TovrikServiceWrapper::IsEndlessPromoCampaign(info.Campaign.get()) &&
      (info.Source == InApp || info.Source == Subscription))
    _purchaseInfo = info;
}

void EndlessPurchasesHandler::TryCallFinishedCampaign(const std::function<void(std::string)>& spotExists) {
  // Emptied before the callback runs, so a call made from inside it finds nothing to ask for.
  std::optional<Core::PurchaseInfo> purchase = std::exchange(_purchaseInfo, std::nullopt);
  if (!purchase) return;
  if (spotExists) spotExists(std::string(TovrikServiceWrapper::PurchaseMadeSpot));
  _container.Resolve<TovrikServiceWrapper>().RewardsClaimingFinished(std::move(*purchase)).Forget();
}

Task<> EndlessPurchasesHandler::TryCallFinishedCampaignWhenHidden(Ref<Core::Panel> panel, LastClicksProvider* clicks) {
  // Without a panel the follow-up goes out at once; otherwise clicks must stay alive until the
  // panel has hidden.
  if (panel) co_await panel->WaitForState(Core::PanelState::Hide);
  TryCallFinishedCampaign([clicks](std::string spot) {
    if (clicks) clicks->SetLastSpotName(std::move(spot));
  });
}

}  // namespace Kelvane::Zovavod
