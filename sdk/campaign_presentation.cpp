// The facade's creatives: shown on the SDK's own overlay, with the impression, failure and click reports around them.
#include "sdk/facade_detail.hpp"
#include "sdk/presenter/tovrik_presenter.hpp"
#include "sdk/tovrik_manager.hpp"

namespace Kelvane::Tovrik {

using Detail::Guarded;

namespace {

/// The address of a bundle creative for the orientation; the overlay draws none, so the game's panels ask here.
std::string BundleUrl(const ICampaignWithCreative& campaign) {
  // Other screen types give an empty address, as does a bundle with none for the current
  // orientation; the callers answer false to that without trying the other orientation.
  if (campaign.Screen.Type != ScreenType::Bundle) return {};
  return TovrikManager::IsPortrait() ? campaign.Screen.PortraitUrl : campaign.Screen.LandscapeUrl;
}

}  // namespace

bool TovrikManager::HasDefaultCreative(const ICampaignWithCreative& campaign) {
  Guarded("HasDefaultCreative");
  if (campaign.Screen.Type == ScreenType::Bundle) {
    const std::string url = BundleUrl(campaign);
    return !url.empty() && Storage::HasDefaultBundle(url);
  }
  return Presenter().HasDefaultCreative(campaign);
}

bool TovrikManager::IsRemoteCreativeDownloaded(const ICampaignWithCreative& campaign) {
  Guarded("IsRemoteCreativeDownloaded");
  if (campaign.Screen.Type == ScreenType::Bundle) {
    const std::string url = BundleUrl(campaign);
    return !url.empty() && Storage::BundleIsCached(url);
  }
  return Presenter().IsRemoteCreativeDownloaded(campaign);
}

bool TovrikManager::IsCreativeCached(const ICampaignWithCreative&) {
  throw NotSupportedError("Use IsRemoteCreativeDownloaded instead");
}

// Each report is sent before the caller's own callback runs, and also when that callback is empty;
// closing alone is passed on without a report. The campaign must not be null.
void TovrikManager::PresentCampaign(std::shared_ptr<const ICampaignWithCreative> campaign, double timeout,
                                    bool closeAfterClick, std::function<void()> showCallback,
                                    std::function<void(int itemIndex)> clickCallback,
                                    std::function<void(bool byUser)> closeCallback,
                                    std::function<void(const std::string& reason)> failCallback) {
  Guarded("PresentCampaign");
  const auto* withProducts = dynamic_cast<const ICampaignWithProducts*>(campaign.get());
  // Refused before the presenter is asked: the failure callback runs inside this call, with a
  // shorter reason than the report's, and no other callback follows.
  if (withProducts && withProducts->Products.empty()) {
    TrackImpressionFailFor(campaign->Type, "No products for " + campaign->Name);
    if (failCallback) failCallback("No products in campaign");
    return;
  }
  // Copied so that the shown and failed callbacks need not hold the campaign; the click callback
  // does hold it, as it reads the products when the click comes.
  const CampaignType type = campaign->Type;
  PresentCallbacks callbacks;
  callbacks.Shown = [type, showCallback = std::move(showCallback)] {
    TrackImpression(type);
    if (showCallback) showCallback();
  };
  callbacks.Failed = [type, failCallback = std::move(failCallback)](const std::string& reason) {
    TrackImpressionFailFor(type, reason);
    if (failCallback) failCallback(reason);
  };
  callbacks.Clicked = [campaign, clickCallback = std::move(clickCallback)](int itemIndex) {
    const auto* products = dynamic_cast<const ICampaignWithProducts*>(campaign.get());
    // With three products, indexes 0 to 2 report a product's click, and -1 or 3 the campaign's.
    // The caller gets the index unchanged in either case.
    if (!products)
      TrackClickFor(campaign->Type);
    else if (itemIndex >= 0 && itemIndex < static_cast<int>(products->Products.size()))
      TrackProductClickFor(campaign->Type, products->Products[itemIndex]->ProductID);
    else  // a click beside the products counts for the campaign
      TrackClickFor(campaign->Type);
    if (clickCallback) clickCallback(itemIndex);
  };
  callbacks.Closed = std::move(closeCallback);
  // The click callback has its own share of the campaign, so this one can be moved away.
  Presenter().Show(std::move(campaign), timeout, closeAfterClick, std::move(callbacks));
}

void TovrikManager::PresentCampaign(std::shared_ptr<const PromoCampaign> campaign, double timeout, bool closeAfterClick,
                                    std::function<void()> showCallback, std::function<void()> clickCallback,
                                    std::function<void(bool byUser)> closeCallback,
                                    std::function<void(const std::string& reason)> failCallback) {
  std::function<void(int)> clicked;
  // Left empty when the caller gave none: a lambda around an empty function would pass the other
  // overload's test and throw std::bad_function_call on the click.
  if (clickCallback) clicked = [clickCallback = std::move(clickCallback)](int) { clickCallback(); };
  PresentCampaign(std::shared_ptr<const ICampaignWithCreative>(std::move(campaign)), timeout, closeAfterClick,
                  std::move(showCallback), std::move(clicked), std::move(closeCallback), std::move(failCallback));
}

void TovrikManager::ClosePresentedCreative() {
  Guarded("ClosePresentedCreative");
  Presenter().ClosePresenter();
}

}  // namespace Kelvane::Tovrik
