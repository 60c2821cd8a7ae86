/*
 * Takes a rewarded video from request to reward: it loads an ad if none is ready, shows it with
 * input off and sound muted, then counts the view and grants the product when enough views have
 * been made. Each early exit reports its reason to tracking or analytics and maps to a campaign
 * result. Spinner, input lock and mute are scoped objects, so their lifetimes set what the player
 * sees and can touch at each stage.
 */
#include "core/campaigns/rewarded_video_products.hpp"

#include <exception>

#include <fmt/format.h>

#include "core/ads/ad_loading.hpp"
#include "core/analytics/analytics_service.hpp"
#include "core/analytics/framework_events.hpp"
#include "core/audio/audio_utility.hpp"
#include "core/campaigns/tovrik_service.hpp"
#include "core/common/ads_mediator.hpp"
#include "core/common/binding_ids.hpp"
#include "core/marketing/purchase_handler.hpp"
#include "core/marketing/tovrik_config.hpp"
#include "core/network/network_service.hpp"
#include "core/panels/error_panel.hpp"
#include "core/panels/panel_interface.hpp"
#include "core/profile/common_profile.hpp"
#include "core/system_view/fullscreen_spinner.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/describe/enum_info.hpp"
#include "engine/di/container.hpp"
#include "libs/utilities/widgets/input_utility.hpp"
#include "sdk/tovrik_manager.hpp"

namespace Kelvane::Core {

using Tovrik::TovrikManager;
using enum CampaignResult;

ICampaignStepsHost& RewardedVideoProducts::Host() const { return _container.Resolve<ICampaignStepsHost>(); }

Task<CampaignResult> RewardedVideoProducts::GetRewardedVideoProduct(ProductDef product, std::string placement,
                                                                    std::shared_ptr<const Tovrik::ICampaign> campaign,
                                                                    CancellationToken token) {
  if (!_mediator) {
    _analytics.LogEvent(RewardedVideoFailedEvent(placement));
    TovrikService::LogError("Ads Mediator not found. Track fail and skip campaign");
    TovrikManager::TrackImpressionFailFor(campaign->Type, "Ads mediator not available");
    co_return Failed;
  }
  _analytics.LogEvent(RewardedVideoRequestEvent(placement));
  // Declared out here because it may be shown during loading and must then last through the ad. It
  // stays empty if the loader panel is used instead.
  Disposable spinner;

  if (!_mediator->IsRewardedVideoReady()) {
    if (!_networkService.IsNetworkReachable()) {
      TovrikManager::TrackImpressionFailFor(campaign->Type, "No internet");
      _analytics.LogEvent(RewardedVideoFailedEvent(placement));
      co_return NoInternet;
    }
    AdLoadResult load;
    {
      // This lock ends with the block, before the error popup below, which the player must be able
      // to close.
      const Disposable input = Utilities::InputUtility::DisableEventSystem();
      auto* loaderPanel = Host().CurrentContainer().TryResolve<IPanelOf<Panel>>(TovrikConfig::RewardLoaderPanel);
      Ref<Panel> loader;
      if (loaderPanel) {
        loader = co_await loaderPanel->LoadPanel();
        co_await loader->ShowAsync();
      } else {
        spinner = co_await _spinner.ShowAsDisposable();
      }
      // C++ does not allow co_await in a catch handler, so the exception is stored, the loader
      // panel is hidden, and the exception is thrown again after that.
      std::exception_ptr failure;
      try {
        load = co_await AdsMediator::LoadRewardVideoAsync(*_mediator, _config.RewardTimeout, token);
      } catch (...) {
        failure = std::current_exception();
      }
      if (loader) co_await loader->HideAsync();
      if (failure) std::rethrow_exception(failure);
    }
    if (load.State != AdLoadState::Loaded) {
      TovrikManager::TrackImpressionFailFor(campaign->Type,
                                            fmt::format("FailType={}. Error: {}", NameOf(load.State), load.Error));
      _analytics.LogEvent(RewardedVideoFailedEvent(placement));
      // Taken down by hand, as it would otherwise stay until the function returns, behind or over
      // the popup.
      spinner.Dispose();
      ErrorPanel::ErrorModel model{.Type = ErrorPanel::ErrorType::Failed,
                                   .DescriptionKey = ErrorPanel::SomethingWentWrongKey};
      const Ref<ErrorPanel> error =
          co_await Host().CurrentContainer().Resolve<IPanelOf<ErrorPanel>>(Ids::ErrorPanelId).LoadPanel();
      co_await error->ShowAndWaitForHideAsync(std::move(model));
      co_return Failed;
    }
  }
  // Empty here if the ad was ready at once or the loader panel covered the loading.
  if (!spinner) spinner = co_await _spinner.ShowAsDisposable();
  const Disposable input = Utilities::InputUtility::DisableEventSystem();

  AdShowResult show;
  // The callback below holds this by reference; it lives in the coroutine's frame, which waits for
  // the show to end.
  bool impressionSent = false;
  {
    // The sound comes back at the end of this block, before the reward is handled.
    const Disposable mute = AudioUtility::DisableAudio(_profile);
    const Tovrik::CampaignType type = campaign->Type;
    IAdsMediator::ShowCallbacks callbacks{
        .Displayed =
            [&impressionSent, type](const AdImpression& impression) {
              if (impressionSent) return;
              // Set even when the impression carries no data: the ad was displayed, so a later
              // error must not be tracked as a failed impression.
              impressionSent = true;
              if (impression) TovrikManager::TrackAdsImpression(type, *impression);
            },
        .Clicked = [type, id = product.Id](const AdImpression&) { TovrikManager::TrackAdsProductClickFor(type, id); },
    };
    show = co_await _mediator->ShowRewardedVideoAsync(placement, std::move(callbacks));
  }

  switch (show.State) {
    case AdShowState::Showed: {
      // The reward comes before the event, so an exception from Reward leaves the event unsent.
      const CampaignResult result = Reward(product, placement, campaign);
      _analytics.LogEvent(RewardedVideoEvent(placement));
      co_return result;
    }
    case AdShowState::Closed:
      // Closing the ad early is the player's choice: no view is counted and no failure is logged.
      co_return Declined;
    default:
      if (!impressionSent)
        TovrikManager::TrackImpressionFailFor(campaign->Type,
                                              fmt::format("FailType={}. Error: {}", NameOf(show.State), show.Error));
      _analytics.LogEvent(RewardedVideoFailedEvent(placement));
      co_return Failed;
  }
}

// Counts the view and grants the product on each view that completes a set of Count.
CampaignResult RewardedVideoProducts::Reward(const ProductDef& product, const std::string& placement,
                                             std::shared_ptr<const Tovrik::ICampaign> campaign) {
  ReactiveProperty<int>& views = _profile.RewardedProducts[product.Id];
  const int view = views.Value() + 1;
  views.Set(view);
  _profile.RewardedVideoCounter.Set(_profile.RewardedVideoCounter.Value() + 1);
  // Saved before the product is checked, so the view is kept even if no reward follows.
  _profile.Save();
  const auto* reward = dynamic_cast<const Tovrik::RewardProduct*>(product.Origin.get());
  if (!reward) throw Error(fmt::format("Product {} of a rewarded video is no reward product", product.Id));
  // With a Count of 3, views 1 and 2 return None and view 3 is rewarded, then view 6. A Count of 0
  // or less rewards each view, and the first test keeps the remainder from dividing by zero.
  if (reward->Count > 0 && view % reward->Count != 0) return None;
  {
    _wallet.BeginTransactionsCaching();
    // Closes the wallet's caching when the block ends, also if ApplyPurchase throws.
    const Disposable caching([this] { _wallet.FinishTransactionsCaching(); });
    if (_purchaseHandler) _purchaseHandler->ApplyPurchase(PurchaseInfo(product, placement, std::move(campaign)));
  }
  TovrikManager::TrackRewardGranted(product.Id);
  return Applied;
}

}  // namespace Kelvane::Core
