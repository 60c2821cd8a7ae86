#include "core/endless/endless_promo_presenter.hpp"

#include <fmt/format.h>

#include "core/audio/audio_service.hpp"
#include "core/audio/common_sounds.hpp"
#include "core/config/common_config.hpp"
#include "core/endless/endless_promo_constants.hpp"
#include "core/endless/endless_promo_progress_panel.hpp"
#include "core/localization/localizer.hpp"
#include "core/marketing/campaign_extensions.hpp"
#include "core/marketing/price_info.hpp"
#include "core/marketing/purchase_handler.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/errors.hpp"
#include "engine/base/log.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "sdk/tovrik_manager.hpp"

namespace Kelvane::Core {

using namespace EndlessPromoConstants;
using Tovrik::IProductPlaceView;

void EndlessPromoPresenterBase::Describe(Type<EndlessPromoPresenterBase>& type) { type.Bases<BundleCreativePanel>(); }

void EndlessPromoPresenterBase::Construct(CommonProfile& commonProfile, ILocalizer& localizer,
                                          CommonConfig& commonConfig, PriceList& prices) {
  _profile = &commonProfile;
  _localizer = &localizer;
  _commonConfig = &commonConfig;
  _priceList = &prices;
}

std::shared_ptr<const Tovrik::MixedCampaign> EndlessPromoPresenterBase::MixedCampaign() const {
  return std::dynamic_pointer_cast<const Tovrik::MixedCampaign>(Campaign());
}

std::string EndlessPromoPresenterBase::ResultId() const {
  std::optional<std::string> id = Campaign() ? CampaignExtensions::TryGetResultIdAttribute(*Campaign()) : std::nullopt;
  if (!id) {
    throw Error("There is no 'campaign cache id' for saving result in " + (Campaign() ? Campaign()->Name : "") +
                " campaign");
  }
  return *id;
}

Task<std::string> EndlessPromoPresenterBase::PrepareCreative(
    std::shared_ptr<const Tovrik::ICampaignWithCreative> campaign, float timeout, CancellationToken token) {
  std::string reason = co_await BundleCreativePanel::PrepareCreative(campaign, timeout, token);
  if (!reason.empty()) co_return reason;
  const auto mixed = std::dynamic_pointer_cast<const Tovrik::ICampaignWithProducts>(campaign);
  _allProducts = mixed ? ConvertProducts(*mixed) : std::vector<ProductDef>();
  EndlessPromoProgressPanel* bar = nullptr;
  if (UniversalElementsContainer() && UniversalElementsContainer()->TryGetElement(ProgressBarComponent, bar) && bar &&
      mixed) {
    // The first product pays the stages and is not for sale.
    if (!_allProducts.empty()) _allProducts.erase(_allProducts.begin());
    _progressHandler.emplace(*this, *bar, mixed, Audio(), *_profile);
  }
  co_return std::string();
}

void EndlessPromoPresenterBase::ArgumentsUpdated() {
  _currentTask = OnVisualUpdatedAsync(_isFirstTimeUpdated);
  _isFirstTimeUpdated = false;
}

Task<> EndlessPromoPresenterBase::HideWithResultAsync(CreativePanelResult result) {
  // A product taken last still plays, and the bar arrives, before the panel goes.
  co_await OnVisualUpdatedAsync(false);
  co_await TryWaitForProgressBar();
  co_await DoActonBeforeHideWithResult();
  co_await BundleCreativePanel::HideWithResultAsync(result);
}

Task<> EndlessPromoPresenterBase::TryWaitForProgressBar() {
  while (IsProgressBarInProgress()) co_await NextFrame();
}

void EndlessPromoPresenterBase::DeInitialize() {
  _placeWatches.clear();
  if (_progressHandler) _progressHandler->Dispose();
  _progressHandler.reset();
  BundleCreativePanel::DeInitialize();
}

void EndlessPromoPresenterBase::OnDestroy() {
  _destroyed.Cancel();
  BundleCreativePanel::OnDestroy();
}

Task<> EndlessPromoPresenterBase::SetRewardTooltip(Ref<EndlessPromoTooltipItem> tooltip, EndlessPromoStageData stage) {
  if (!tooltip || stage.Payouts.empty()) co_return;
  if (stage.Type.empty()) {
    const PayoutDef& item = stage.Payouts.front();
    if (Image* image = tooltip->GetImage()) image->GetNode().SetActive(true);
    tooltip->SetData(GetTooltipSprite(item.Type), item.Quantity);
  } else {
    if (Text* amount = tooltip->Amount()) amount->SetText("");
    if (Image* image = tooltip->GetImage()) image->GetNode().SetActive(false);
  }
}

std::string EndlessPromoPresenterBase::GetTooltipSprite(const std::string& type) const {
  const CurrencySettings* settings = _commonConfig ? _commonConfig->GetCurrencySettings(type) : nullptr;
  if (!settings || settings->DefaultIcon.IsEmpty() || !settings->DefaultIcon.IsValid()) return {};
  return settings->DefaultIcon.Address;
}

Task<> EndlessPromoPresenterBase::OnProgressStageFill(std::vector<PayoutDef>, CancellationToken) {
  Log::Info("[EndlessPromoPresenterBase] On Progress Stage Completed. You can use animation here.");
  return {};
}

Task<> EndlessPromoPresenterBase::WaitForPurchasedAnimation(IProductPlaceView*, CancellationToken) {
  Log::Info("[EndlessPromoPresenterBase] Wait For Purchasing. You can use animation here.");
  return {};
}

Task<> EndlessPromoPresenterBase::WaitForLockPressAnimation(IProductPlaceView*, CancellationToken) {
  Log::Info("[EndlessPromoPresenterBase] Wait for press lock. You can use animation here.");
  return {};
}

void EndlessPromoPresenterBase::TemporaryHide() {
  for (const PanelAnimator& animator : _animators) animator.PlayHide(/*instant=*/true);
}

void EndlessPromoPresenterBase::Restore() {
  for (const PanelAnimator& animator : _animators) animator.PlayShow(/*instant=*/false);
}

void EndlessPromoPresenterBase::SetupProducts(IProductPlaceView& place, const ProductDef& product) {
  std::vector<Tovrik::IProductItemView*>& shown = Boosters[&place];
  shown.clear();
  std::map<std::string, Tovrik::IProductItemView*> templates;
  if (Tovrik::IProductsContainer* container = ProductsContainerOf())
    for (const Tovrik::IItemInfo* info : container->Products()) templates.emplace(info->GetType(), info->GetItemView());
  if (place.Root()) {
    for (const PayoutDef& payout : product.Payout.value_or(std::vector<PayoutDef>())) {
      const auto [type, amount] = FilterProductData(payout.Type, static_cast<int>(payout.Quantity));
      const auto found = templates.find(type);
      if (found == templates.end() || !found->second) continue;
      Tovrik::IProductItemView& view = place.AddProduct(type);
      view.SetAmount(amount);
      view.SceneObject().SetActive(true);
      shown.push_back(&view);
      Items[&view] = type;
    }
  }
  if (_progressHandler) _progressHandler->UpdateProductPlace(place, product);
}

void EndlessPromoPresenterBase::SetupPlace(IProductPlaceView& place, const ProductDef& product,
                                           CancellationToken token) {
  place.SetData(product.Id);
  DisposableSet& watches = _placeWatches[&place];
  watches.Clear();
  const std::optional<std::string> resultId =
      Campaign() ? CampaignExtensions::TryGetResultIdAttribute(*Campaign()) : std::nullopt;
  if (Node* root = place.Root()) {
    if (auto* elements = root->GetComponent<Zestro::UniversalElementsContainer>()) {
      Node* panel = nullptr;
      if (elements->TryGetElement(AvailableToGetPanelComponent, panel) && panel) {
        Text* label = nullptr;
        const std::optional<int> total = IntAttribute(product.Context, AvailableToGetAttribute);
        BundleDataModel* record = nullptr;
        if (resultId && _profile->BundleInfo) {
          const auto found = _profile->BundleInfo->find(*resultId);
          if (found != _profile->BundleInfo->end()) record = &found->second;
        }
        const bool shows =
            record && elements->TryGetElement(AvailableToGetTextComponent, label) && label && product.Context && total;
        panel->SetActive(shows);
        if (shows) {
          ReactiveProperty<int>& counter = record->ConsumablesCounter[product.Id];
          const Ref<Text> text(label);
          const int goal = *total;
          label->SetText(fmt::format("{0}/{1}", goal - counter.Value(), goal));
          watches.Add(counter.Changes().Subscribe([this, text, goal, &place, token](int count) {
            if (text) text->SetText(fmt::format("{0}/{1}", goal - count, goal));
            if (count != goal) WaitForPurchasedAnimation(&place, token).Forget();
          }));
        }
      }
      Node* oldPrice = nullptr;
      if (elements->TryGetElement("old_price_panel", oldPrice) && oldPrice) oldPrice->SetActive(false);
    }
  }

  switch (product.Source) {
    case ProductSource::InApp:
      watches.Add(_priceList->PriceOf(product.Id).Subscribe([this, &place, product](const PriceInfo& price) {
        UpdatePrice(price, place, product);
      }));
      break;
    case ProductSource::RewardedVideo: {
      const auto* reward = dynamic_cast<const Tovrik::RewardProduct*>(product.Origin.get());
      if (!reward) break;
      ReactiveProperty<int>& counter = _profile->RewardedProducts[reward->ProductID];
      const Ref<Text> text(place.GetText());
      const int goal = reward->Count;
      watches.Add(counter.Subscribe([this, text, goal](int watched) {
        if (text) text->SetText(_localizer->LocalizeRewardGoal(watched, goal));
      }));
      place.SetAdState(true);
      break;
    }
    case ProductSource::Bonus:
      if (Text* text = place.GetText()) text->SetText(_localizer->Translate(FreeKey));
      break;
    default:
      break;
  }
}

void EndlessPromoChainPresenter::Describe(Type<EndlessPromoChainPresenter>& type) {
  type.Bases<EndlessPromoPresenterBase>();
}

Task<std::string> EndlessPromoChainPresenter::PrepareCreative(
    std::shared_ptr<const Tovrik::ICampaignWithCreative> campaign, float timeout, CancellationToken token) {
  std::string reason = co_await EndlessPromoPresenterBase::PrepareCreative(std::move(campaign), timeout, token);
  if (!reason.empty()) co_return reason;
  Tovrik::IProductsContainer* container = ProductsContainerOf();
  _placeViews = container ? container->ProductPlacesView() : std::vector<IProductPlaceView*>();
  co_return std::string();
}

void EndlessPromoChainPresenter::SetupProducts() {
  ResultId();
  Tovrik::IProductsContainer* container = ProductsContainerOf();
  if (!container) return;
  for (IProductPlaceView* place : container->ProductPlacesView()) {
    if (Button* button = place->GetButton())
      KeepWhileShown(button->OnClick().Subscribe([this, place] { OnPlaceClicked(place).Forget(); }));
  }
}

Task<> EndlessPromoChainPresenter::OnPlaceClicked(IProductPlaceView* place) {
  if (_placeViews.empty() || _placeViews.front() != place) {
    place->TryLockPressAnimation(DestroyToken()).Forget();
    WaitForLockPressAnimation(place, DestroyToken()).Forget();
    Audio().PlaySound(CommonSounds::DefaultClick).Forget();
    Audio().PlaySound(CommonSounds::LockedClick).Forget();
    co_return;
  }
  if (IsActiveProcessUpdate() || !Profile().BundleInfo) co_return;
  const auto record = Profile().BundleInfo->find(ResultId());
  if (record == Profile().BundleInfo->end()) co_return;
  const int step = record->second.CurrentStep;
  if (step < 0 || static_cast<size_t>(step) >= AllProducts().size()) co_return;
  co_await OnProductClicked(AllProducts()[step]);
}

Task<> EndlessPromoChainPresenter::CheckLockState(IProductPlaceView* place, bool wasEmpty, int index,
                                                  CancellationToken token) {
  co_await place->SetLockState(index != 0, wasEmpty, token);
  if (!token.IsCancellationRequested() && index == 0) place->TryPulseButtonAnimation();
}

Task<> EndlessPromoChainPresenter::OnVisualUpdatedAsync(bool isFirstTime) {
  const std::string resultId = ResultId();
  OnArgumentsUpdated();
  if (!Profile().BundleInfo || !Profile().BundleInfo->contains(resultId)) co_return;
  const int step = Profile().BundleInfo->at(resultId).CurrentStep;
  Tovrik::IProductsContainer* container = ProductsContainerOf();
  if (!container) co_return;
  const std::vector<Vec2> positions = container->PositionPlaces();
  const CancellationToken token = DestroyToken();
  const auto products = AllProducts();
  std::vector<std::string> shown;
  bool needMove = false;

  for (size_t i = 0; i < _placeViews.size(); ++i) {
    if (token.IsCancellationRequested()) co_return;
    IProductPlaceView* place = _placeViews[i];
    const bool wasEmpty = place->ProductId().empty();
    const size_t index = static_cast<size_t>(std::max(step, 0)) + i;
    if (index >= products.size()) {
      if (!isFirstTime && place->Transform().GetNode().IsActiveSelf()) WaitForPurchasedAnimation(place, token).Forget();
      if (Button* button = place->GetButton()) button->Interactable = false;
      co_await place->Hide(isFirstTime, token);
      if (token.IsCancellationRequested()) co_return;
      continue;
    }
    const ProductDef& product = products[index];
    if (!product.IsValid()) continue;

    if (i == 0 && !wasEmpty && place->ProductId() != product.Id) {
      // The product of the first place has just been taken.
      co_await WaitForPurchasedAnimation(place, token);
      if (token.IsCancellationRequested()) co_return;
      if (Button* button = place->GetButton()) button->Interactable = false;
      co_await place->SetLockState(false, true, token);
      if (token.IsCancellationRequested()) co_return;
      co_await place->Hide(false, token);
      if (token.IsCancellationRequested()) co_return;
      _placeViews.erase(_placeViews.begin());
      if (products.size() - static_cast<size_t>(step) >= _placeViews.size() + 1 && !positions.empty()) {
        _placeViews.push_back(place);
        place->Transform().SetAnchoredPosition(positions.back());
      }
      needMove = true;
      Audio().PlaySound(CommonSounds::UnlockEffect).Forget();
      if (_placeViews.empty()) break;
      place = _placeViews[i];
    }
    const bool empty = place->ProductId().empty();
    CheckLockState(place, empty, static_cast<int>(i), token).Forget();
    if (needMove && i < positions.size() && glm::distance(place->Transform().AnchoredPosition(), positions[i]) > 0.1f) {
      if (place->HasAnimationSound()) Audio().PlaySound(CommonSounds::TubeWhoosh).Forget();
      co_await place->MoveToPlace(positions[i], token);
      if (token.IsCancellationRequested()) co_return;
    }
    if (empty) {
      SetupProducts(*place, product);
      shown.push_back(product.Id);
    }
    SetupPlace(*place, product, token);
    if (Button* button = place->GetButton()) button->Interactable = true;
    co_await place->Show(false, token);
    if (token.IsCancellationRequested()) co_return;
  }
  if (Campaign()) Tovrik::TovrikManager::TrackProductsImpression(Campaign()->Type, shown);
}

}  // namespace Kelvane::Core
