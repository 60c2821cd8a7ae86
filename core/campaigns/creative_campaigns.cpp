// The runner's steps around a shown creative: finding and preparing its panel, showing it, its buy clicks, the
// campaign's updates while it is open, and how its close becomes the campaign's result.
#include <fmt/format.h>

#include "core/campaigns/tovrik_campaigns.hpp"
#include "core/campaigns/tovrik_service.hpp"
#include "core/marketing/campaign_extensions.hpp"
#include "core/marketing/tovrik_config.hpp"
#include "core/network/network_service.hpp"
#include "core/panels/panel_interface.hpp"
#include "core/system_view/fullscreen_spinner.hpp"
#include "engine/async/frame_loop.hpp"
#include "engine/base/log.hpp"
#include "engine/base/type_name.hpp"
#include "engine/di/container.hpp"
#include "libs/utilities/widgets/input_utility.hpp"
#include "sdk/tovrik_manager.hpp"

namespace Kelvane::Core {

using Tovrik::ICampaign;
using Tovrik::ICampaignWithCreative;
using Tovrik::ICampaignWithProducts;
using Tovrik::ScreenType;
using Tovrik::TovrikManager;
using enum CampaignResult;

/// One shown creative, shared by the flow that awaits its panel and the handlers of its clicks and updates.
struct TovrikService::CreativeShow {
  Ref<CreativePanel> Screen;
  std::string Placement;
  std::shared_ptr<const ICampaignWithProducts> Campaign;
  std::vector<ProductDef> Products;
  // None means undecided. A buy step may set it, and ShowCreative settles it when the panel
  // closes.
  CampaignResult Result = None;
  CancellationToken Token;
  // Null when no processor is registered for the campaign's screen id; its steps are then skipped.
  IBonusProcessor* Processor = nullptr;
  // Holds only products whose step ended with Applied while the panel was still open.
  std::vector<ProductDef> PurchasedProducts;
  SpotParameters Parameters;
  std::string ProductType;
  /// A product step of this show runs; a further buy click waits for none and is ignored.
  bool StepInProgress = false;

  // Built from the current fields at each call, so after a swap or a filtering it carries the new
  // campaign and products.
  CreativePanelArgs Arguments() const { return {Placement, Campaign, Products, Campaign->Screen}; }
};

namespace {

bool IsHiddenOrGoing(const Ref<CreativePanel>& panel) { return !panel || IsHiddenOrHiding(panel->State().Value()); }

}  // namespace

std::string TovrikService::PanelIdFor(const ICampaignWithCreative& campaign) {
  switch (NormalizedScreenType(campaign.Screen)) {
    case ScreenType::Custom:
      return campaign.Screen.ScreenId;
    case ScreenType::Image:
      return campaign.Screen.IsFullScreen() ? TovrikConfig::FullscreenCreativePanel : TovrikConfig::ImageCreativePanel;
    case ScreenType::Bundle: {
      // A bundle campaign may name its own panel; an empty id selects the shared bundle panel.
      const std::string screenId = CampaignExtensions::GetScreenId(campaign);
      return screenId.empty() ? TovrikConfig::BundleCreativePanel : screenId;
    }
    default:
      return "N/A";
  }
}

Task<std::pair<Ref<CreativePanel>, CampaignResult>> TovrikService::PrepareCreativeForShow(
    std::shared_ptr<const ICampaignWithCreative> campaign, float timeout, CancellationToken token) {
  // The type and the id are read before the call below moves the campaign away.
  const ScreenType type = NormalizedScreenType(campaign->Screen);
  std::string screenId = PanelIdFor(*campaign);
  return PrepareCreativeForShow(std::move(campaign), type, std::move(screenId), timeout, std::move(token));
}

// A panel in the answer is loaded and prepared. An empty one comes with the reason: None when no
// fitting panel is registered, NoInternet, Aborted after a cancellation, or Failed.
Task<std::pair<Ref<CreativePanel>, CampaignResult>> TovrikService::PrepareCreativeForShow(
    std::shared_ptr<const ICampaignWithCreative> campaign, ScreenType screenType, std::string screenId, float timeout,
    CancellationToken token) {
  using Answer = std::pair<Ref<CreativePanel>, CampaignResult>;
  IPanel* loader = CurrentContainer().TryResolve<IPanel>(screenId);
  if (!loader || !loader->PanelType().Is(TypeIdOf<CreativePanel>())) {
    TovrikManager::TrackImpressionFailFor(campaign->Type, "Can't find screen " + screenId + " to show");
    LogError(fmt::format("Can't find screen {} with type {}", screenId, TypeIdOf<CreativePanel>()->Name()));
    co_return Answer{nullptr, None};
  }

  const int64_t size = loader->GetDownloadSize();
  const bool remote = screenType == ScreenType::Image || screenType == ScreenType::Bundle;
  // Something must be fetched if the panel itself has a download size, or if an image or bundle
  // creative is not on the device yet. A custom screen of size 0 needs nothing, even offline.
  const bool fetch = size != 0 || (remote && !TovrikManager::IsRemoteCreativeDownloaded(*campaign));
  const bool online = _networkService.IsNetworkReachable();
  // Offline, a campaign with a default creative still goes on.
  if (fetch && !online && !TovrikManager::HasDefaultCreative(*campaign)) {
    TovrikManager::TrackImpressionFailFor(campaign->Type, "Can't show screen " + screenId + " without internet");
    co_return Answer{nullptr, NoInternet};
  }

  // Both are held until the coroutine returns, so the spinner and the input lock cover loading and
  // preparation and end on each way out.
  Disposable spinner, input;
  if (fetch && online) {
    if (FullscreenSpinner* fullscreen = _container.TryResolve<FullscreenSpinner>())
      spinner = co_await fullscreen->ShowAsDisposable();
    input = Utilities::InputUtility::DisableEventSystem();
  } else if (HasFlagFast(loader->Options(), PanelOptions::AsyncLoad)) {
    input = Utilities::InputUtility::DisableEventSystem();
  }

  // A panel whose preparation fails in any way goes again, so that no half-made creative stays loaded.
  Ref<CreativePanel> panel;
  std::string failure;
  try {
    const Ref<Panel> loaded = co_await loader->LoadAnyPanel();
    panel = Ref<CreativePanel>(dynamic_cast<CreativePanel*>(loaded.Get()));
    // Thrown so that the handler below does the logging, tracking and unloading for this case too.
    if (!panel) throw Error("the panel is no creative panel");
    const std::string reason = co_await panel->PrepareCreative(campaign, timeout, token);
    // Checked before the reason, so a cancelled preparation ends as Aborted and is not tracked as
    // a failed impression.
    if (token.IsCancellationRequested()) {
      loader->UnloadPanel();
      co_return Answer{nullptr, Aborted};
    }
    if (reason.empty()) co_return Answer{panel, None};
    TovrikManager::TrackImpressionFailFor(campaign->Type, reason);
    loader->UnloadPanel();
    co_return Answer{nullptr, Failed};
  } catch (const std::exception& error) {
    const std::exception& thrown = error;
    failure = fmt::format("Failed to to show screen {} with exception: {}", screenId, ShortNameOf(typeid(thrown)));
    Log::Exception(std::current_exception());
  }
  TovrikManager::TrackImpressionFailFor(campaign->Type, failure);
  LogError(failure);
  loader->UnloadPanel();
  co_return Answer{nullptr, Failed};
}

// Lets the processor check and change the offer first, so a campaign it refuses loads no panel.
// Then it prepares the panel and shows it.
Task<CampaignResult> TovrikService::ProcessCampaignWithCreative(std::string placement, std::string productType,
                                                                std::shared_ptr<const ICampaignWithProducts> campaign,
                                                                std::vector<ProductDef> products,
                                                                SpotParameters parameters, CancellationToken token) {
  auto show = std::make_shared<CreativeShow>();
  show->Placement = std::move(placement);
  show->Campaign = campaign;
  show->Token = token;
  show->Parameters = std::move(parameters);
  show->ProductType = std::move(productType);

  show->Processor = _container.TryResolve<IBonusProcessor>(CampaignExtensions::GetScreenId(*campaign));
  if (IBonusProcessor* processor = show->Processor) {
    if (!processor->IsAvailable()) co_return Aborted;
    if (!processor->IsValidProducts(products)) {
      const IBonusProcessor& named = *processor;
      LogError(fmt::format("Campaign aborted by {} - invalid products setup", ShortNameOf(typeid(named))));
      TovrikManager::TrackImpressionFailFor(campaign->Type, "Invalid products setup");
      co_return Failed;
    }
    if (!processor->Initialize(campaign->Name, *campaign)) co_return Aborted;
    processor->ModifyProducts(products);
  }
  // Stored only now, because ModifyProducts may have changed the list in place.
  show->Products = std::move(products);

  auto [panel, result] = co_await PrepareCreativeForShow(campaign, _config.TovrikCreativesLoadingTimeout, token);
  if (!panel) co_return result;
  show->Screen = panel;
  show->Result = result;
  co_return co_await ShowCreative(show);
}

Task<CampaignResult> TovrikService::ShowCreative(std::shared_ptr<CreativeShow> show) {
  // A swap during the show replaces the campaign, and the subscription must end under the name it
  // began with.
  const std::string name = show->Campaign->Name;
  // A panel that closes after a purchase is not refreshed in place, so it follows no updates.
  const bool followsUpdates = !show->Screen->CloseAfterPurchase();
  if (followsUpdates) {
    TovrikManager::SubscribeCampaignUpdates(
        name, [this, show](std::shared_ptr<ICampaign> update) { OnCampaignUpdates(show, std::move(update)); });
  }
  // Unsubscribes on each way out, exceptions included.
  const Disposable unsubscribe([followsUpdates, name] {
    if (followsUpdates) TovrikManager::UnsubscribeCampaignUpdates(name);
  });

  try {
    // Subscribed before the panel opens, so no early click is lost, and dropped at the end of the
    // try block.
    const Disposable clicks = show->Screen->OnBuyProductClicked().Subscribe(
        [this, show](const ProductDef& product) { OnBuyProductClicked(show, product).Forget(); });
    TrackShowImpression(show->Placement, *show->Campaign);
    if (show->Processor) show->Processor->PreprocessShow();

    const CreativePanel::Result closed = co_await show->Screen->ShowAndWaitForResult(show->Arguments());
    const auto& bought = show->PurchasedProducts;
    const bool byUser = closed == CreativePanel::Result::ClosedByUser;
    // For an endless promo or a wheel offer a close by the player overrides the result of the last
    // step: Aborted after a purchase, Declined otherwise. The promo counts only in-app purchases,
    // the wheel any. For other campaigns a result set by a step stands, so an Applied stays
    // Applied whoever closes the panel.
    if (CampaignExtensions::IsEndlessPromo(*show->Campaign)) {
      const bool store =
          std::ranges::any_of(bought, [](const ProductDef& p) { return p.Source == ProductSource::InApp; });
      if (byUser) show->Result = store ? Aborted : Declined;
    } else if (CampaignExtensions::IsWheelOffer(*show->Campaign)) {
      if (byUser) show->Result = bought.empty() ? Declined : Aborted;
    } else if (show->Result == None) {
      show->Result = byUser ? Declined : Aborted;
    }
    if (show->Processor) show->Processor->PostprocessHide(show->Result);
  } catch (...) {
    Log::Exception(std::current_exception());
    // The exception is logged and goes no further; the caller sees the show end with None.
    show->Result = None;
  }
  co_return show->Result;
}

Task<> TovrikService::OnBuyProductClicked(std::shared_ptr<CreativeShow> show, ProductDef product) {
  // A second tap while a step runs, or while the panel goes, would take the product twice.
  if (show->StepInProgress || IsHiddenOrGoing(show->Screen)) co_return;
  show->StepInProgress = true;
  // Clears the flag on each way out, so an exception cannot leave the buy clicks blocked.
  const Disposable done([show] { show->StepInProgress = false; });

  // Takes away an error or no-internet state left by an earlier click.
  show->Screen->SetNormalState();
  CampaignResult outcome = None;
  {
    // A bought order and the offer's record of it are saved together.
    const Disposable held = HoldDeliveredOrders();
    outcome = co_await PurchaseProduct(product, show->Placement, show->Campaign, show->Token);
    // Before the processor's step: one that ends with the panel's close (the e-mail popup's thanks) lets the show end
    // while it is still awaited here.
    if (outcome != None) show->Result = outcome;
    if (show->Processor && show->Screen)
      co_await show->Processor->ProcessPurchase(*show->Screen, product, *show->Campaign, outcome);
  }
  // The panel may have closed during the waits above. It is then left alone, and the show's result
  // already carries the outcome.
  if (IsHiddenOrGoing(show->Screen)) co_return;

  switch (outcome) {
    case Failed:
      show->Screen->SetErrorState();
      break;
    case NoInternet:
      show->Screen->SetNoInternetState();
      break;
    case Applied:
      show->PurchasedProducts.push_back(product);
      if (PostprocessApply(*show)) {
        show->Screen->UpdateArguments(show->Arguments());
      } else {
        // Closed, not ClosedByUser, so ShowCreative does not take this for a player's refusal.
        co_await show->Screen->HideWithResultAsync(CreativePanel::Result::Closed);
      }
      break;
    default:
      break;
  }
}

// Tells whether the panel stays open after a purchase. A campaign that is still available goes on
// with the products the filter leaves; otherwise the spot is asked for a successor to show in the
// same panel.
bool TovrikService::PostprocessApply(CreativeShow& show) {
  if (show.Screen->CloseAfterPurchase()) return false;
  if (_tovrikCampaigns.IsCampaignAvailable(show.Campaign->Name, show.Placement, show.Parameters)) {
    FilterProducts(show.Products, show.ProductType);
    return !show.Products.empty();
  }
  // A processor that forbids the swap keeps the panel open with the current campaign.
  if (show.Processor && !show.Processor->IsAvailableToSwapCampaign()) return true;
  if (const std::optional<CampaignHandle> handle = CampaignFor(show.Placement, show.Parameters, /*silent=*/false);
      handle && handle->Campaign) {
    if (!TrySwapCampaign(show, handle->Campaign)) return false;
    // The successor counts as an impression of its own.
    TrackShowImpression(show.Placement, *show.Campaign);
    return true;
  }
  // No successor came, so the panel itself decides whether it outlives its campaign.
  return show.Screen->DoNotCloseOnCampaignEnd();
}

// The open panel is kept and only its arguments change, so the other campaign must have the same
// concrete type, screen type and screen id, and at least one product left after filtering. All
// checks come before the two assignments, so a refused swap leaves the show as it was.
bool TovrikService::TrySwapCampaign(CreativeShow& show, const std::shared_ptr<const ICampaign>& other) const {
  if (!other) return false;
  const ICampaign& offered = *other;
  const ICampaign& shown = *show.Campaign;
  if (typeid(offered) != typeid(shown)) return false;
  const auto swapped = std::dynamic_pointer_cast<const ICampaignWithProducts>(other);
  const auto* screen = dynamic_cast<const ICampaignWithCreative*>(other.get());
  if (!swapped || !screen) return false;
  if (screen->Screen.Type != show.Campaign->Screen.Type || screen->Screen.ScreenId != show.Campaign->Screen.ScreenId)
    return false;
  std::vector<ProductDef> products = ConvertProducts(*swapped);
  FilterProducts(products, show.ProductType);
  if (products.empty()) return false;
  show.Campaign = swapped;
  show.Products = std::move(products);
  return true;
}

void TovrikService::OnCampaignUpdates(std::shared_ptr<CreativeShow> show, std::shared_ptr<const ICampaign> update) {
  // The SDK may call from its own thread: the show is touched only on the main thread.
  FrameLoop::Post([this, show, update] {
    // Observers get each update, even one that arrives while the panel is closing.
    _onCampaignUpdated.OnNext(update);
    if (IsHiddenOrGoing(show->Screen)) return;
    if (!TrySwapCampaign(*show, update)) {
      // Set before the hide, because ShowCreative reads it once the panel closes. As the close is
      // not by the user, Aborted stands for each kind of campaign.
      show->Result = Aborted;
      show->Screen->HideWithResult(CreativePanel::Result::Closed);
      return;
    }
    show->Screen->UpdateArguments(show->Arguments());
  });
}

}  // namespace Kelvane::Core
