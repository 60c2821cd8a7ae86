// The runner's steps for a rate request and a deep-link bonus, and its error popup.
#include <fmt/format.h>

#include "core/campaigns/tovrik_service.hpp"
#include "core/common/binding_ids.hpp"
#include "core/panels/error_panel.hpp"
#include "core/social/social_service.hpp"
#include "engine/di/container.hpp"
#include "sdk/tovrik_manager.hpp"

namespace Kelvane::Core {

using Tovrik::TovrikManager;
using enum CampaignResult;

// Opening the store counts as Applied and a bad store address as Failed; every other outcome of
// the popup is None.
Task<CampaignResult> TovrikService::ShowRateReviewCampaign(std::string,
                                                           std::shared_ptr<const Tovrik::RateReviewCampaign> campaign) {
  TovrikManager::TrackImpression(campaign->Type);
  using Rated = RateReviewShownEvent::Result;
  switch (co_await _container.Resolve<SocialService>().OpenRateUsPopup()) {
    case Rated::StoreOpen:
      co_return Applied;
    case Rated::InvalidStoreUrl:
      TovrikManager::TrackImpressionFailFor(Tovrik::CampaignType::RateReview, "Invalid store url");
      co_return Failed;
    default:
      co_return None;
  }
}

// Shows the campaign that the deep link wraps, after checking the link against the first product
// left by the type filter. That product alone decides, even if several remain.
Task<CampaignResult> TovrikService::ShowDeepLinkCampaign(std::string placement, std::string productType,
                                                         std::shared_ptr<const DeepLinkCampaign> campaign,
                                                         SpotParameters parameters, CancellationToken token) {
  // Without a wrapped campaign there is nothing to show, so the player gets the popup and the
  // result is None.
  if (!campaign->Origin) {
    co_await ShowErrorPopup("popup.bonus.not.available");
    co_return None;
  }
  std::vector<ProductDef> products = ConvertProducts(*campaign);
  FilterProducts(products, productType);
  if (products.empty()) {
    LogError(fmt::format("No products in campaign: {}. ProductType: {}", campaign->Name, productType));
    TovrikManager::TrackImpressionFailFor(campaign->Type, "No products in campaign");
    co_return None;
  }
  using enum DeepLinkCampaign::ValidationResult;
  switch (ValidateProductDeepLink(products.front(), campaign->Deeplink)) {
    case Success: {
      _claimedDeepLink = campaign->Deeplink;
      // Clears the link on each way out of this block, an exception included, so it is set just
      // while the wrapped campaign runs.
      const Disposable claiming([this] { _claimedDeepLink.clear(); });
      const CampaignResult shown =
          co_await ShowCampaign(std::move(placement), std::move(productType), campaign->Origin, parameters, token);
      // A result other than Applied skips this step and is passed on unchanged.
      if (shown == Applied) ApplyProductDeepLink(products.front(), campaign->Deeplink);
      co_return shown;
    }
    case AlreadyClaimed:
      co_await ShowErrorPopup("popup.bonus.already.claimed");
      co_return None;
    default:
      co_await ShowErrorPopup("popup.bonus.not.available");
      co_return None;
  }
}

// Completes after the player has closed the popup, so the steps above return their None after
// that.
Task<> TovrikService::ShowErrorPopup(std::string description) {
  auto& loader = CurrentContainer().Resolve<IPanelOf<ErrorPanel>>(Ids::ErrorPanelId);
  const Ref<ErrorPanel> panel = co_await loader.LoadPanel();
  co_await panel->ShowAndWaitForHideAsync(ErrorPanel::ErrorModel{.DescriptionKey = std::move(description)});
}

}  // namespace Kelvane::Core
