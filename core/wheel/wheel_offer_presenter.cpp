/*
 * Runs a wheel offer whose spins are steps of a campaign, each with a product, a prize sector and
 * perhaps a new wheel design. PrepareCreative loads and checks the spins, and every
 * ArgumentsUpdated then queues a visual update. An update compares the saved step with the one
 * laid out: if it has moved on, the wheel turns to the paid sector, and then the current step is
 * laid out. A click on the wheel buys the product with its payout cut down to that sector. Updates
 * run one at a time and share the active panel, the laid out step and the reward index.
 */
#include "core/wheel/wheel_offer_presenter.hpp"

#include <fmt/format.h>

#include "core/assets/asset_load_service.hpp"
#include "core/audio/audio_service.hpp"
#include "core/audio/common_sounds.hpp"
#include "core/config/common_config.hpp"
#include "core/localization/localizer.hpp"
#include "core/marketing/campaign_extensions.hpp"
#include "core/marketing/price_info.hpp"
#include "core/profile/common_profile.hpp"
#include "core/wheel/wheel_offer_constants.hpp"
#include "engine/base/errors.hpp"
#include "engine/base/log.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/text.hpp"
#include "sdk/tovrik_manager.hpp"

namespace Kelvane::Core {

using namespace WheelOfferConstants;

void WheelOfferPresenter::Describe(Type<WheelOfferPresenter>& type) { type.Bases<BundleCreativePanel>(); }

// Must run before PrepareCreative, which builds the spin controller from the config stored here.
void WheelOfferPresenter::Construct(CommonProfile& commonProfile, AssetLoadService& assetLoadService,
                                    CommonConfig& commonConfig, ILocalizer& localizer, PriceList& prices) {
  _commonProfile = &commonProfile;
  _assetLoadService = &assetLoadService;
  _commonConfig = &commonConfig;
  _localizer = &localizer;
  _priceList = &prices;
}

std::shared_ptr<WheelSpinController> WheelOfferPresenter::GetSpinnerController() {
  return std::make_shared<WheelSpinController>(*_commonConfig, _assetLoadService);
}

std::shared_ptr<WheelAnimatorController> WheelOfferPresenter::GetAnimatorController() {
  return std::make_shared<WheelAnimatorController>();
}

std::shared_ptr<WheelTakenRewardsController> WheelOfferPresenter::GetTakenRewardsController() {
  return std::make_shared<WheelTakenRewardsController>();
}

Task<std::string> WheelOfferPresenter::PrepareCreative(std::shared_ptr<const Tovrik::ICampaignWithCreative> campaign,
                                                       float timeout, CancellationToken token) {
  std::string reason = co_await BundleCreativePanel::PrepareCreative(campaign, timeout, token);
  // An empty string means success; other text is the reason the panel can't be shown, and is
  // passed on.
  if (!reason.empty()) co_return reason;
  const auto mixed = std::dynamic_pointer_cast<const Tovrik::MixedCampaign>(campaign);
  const std::optional<std::string> resultId =
      mixed ? CampaignExtensions::TryGetResultIdAttribute(*mixed) : std::nullopt;
  // A missing result id or spin list throws, while faults in the spins themselves come back as a
  // reason from CheckSpins.
  if (!resultId) throw Error("There is no 'campaign cache id' for saving result in " + campaign->Name + " campaign");
  const nlohmann::ordered_json* list = WheelSpinList(*campaign);
  if (!list) throw Error("[WheelOffer] There is no attribute with id = wheel_spin_list in the bundle creative");

  _resultId = *resultId;
  _wheelSpinList = WheelSpinEntries(*list);
  _wheelControls = dynamic_cast<WheelOfferCreativeControls*>(Controls());
  _allProducts = ConvertProducts(*mixed);
  // Forgets what an earlier preparation laid out. With _laidOutStep at -1 the first update lays
  // out a spin and turns nothing.
  _activePanel = nullptr;
  _currentProductDef.reset();
  _rewardIndex = -1;
  _laidOutStep = -1;
  _wheelAnimatorController = GetAnimatorController();
  _wheelSpinController = GetSpinnerController();
  _wheelTakenRewardsController = GetTakenRewardsController();
  co_return CheckSpins();
}

// The first element with the id wins. Null means that no element has it or that the element's
// panel is gone.
WheelOfferPanel* WheelOfferPresenter::FindDesign(const std::string& id) const {
  if (!_wheelControls) return nullptr;
  for (const WheelOfferPanelElement& element : _wheelControls->WheelOfferPanels)
    if (element.Id == id) return element.WheelOfferPanel.Get();
  return nullptr;
}

// Returns an empty string when the spins can be shown, or else the first problem found. Steps
// already played are checked too, since later ones may rely on their design.
std::string WheelOfferPresenter::CheckSpins() const {
  if (!_wheelControls) return "[WheelOffer] The creative has no WheelOfferCreativeControls";
  const BundleDataModel* record = Record();
  if (!record || record->CurrentStep >= static_cast<int>(_wheelSpinList.size()))
    return "[WheelOffer] No spin of the wheel is left";
  const WheelOfferPanel* design = nullptr;
  for (size_t step = 0; step < _wheelSpinList.size(); ++step) {
    const nlohmann::ordered_json& spin = _wheelSpinList[step];
    // A design carries over to the spins after it: with ids A, none and B the wheels are A, A and
    // B. An id that the creative lacks leaves the former design in place.
    if (const std::optional<std::string> id = WheelDesignOf(spin))
      if (const WheelOfferPanel* found = FindDesign(*id)) design = found;
    if (!design || !design->WheelOfferSpin)
      return fmt::format("[WheelOffer] Spin {} has no wheel design of the creative to show", step);
    const std::optional<int> product = WheelIndexOf(spin, ProductIndexKey);
    if (!product || *product < 0 || *product >= static_cast<int>(_allProducts.size()))
      return fmt::format("[WheelOffer] Spin {} names no product of the campaign's {} by its {}", step,
                         _allProducts.size(), ProductIndexKey);
    const size_t payouts = _allProducts[*product].Payout ? _allProducts[*product].Payout->size() : 0;
    const size_t sectors = design->WheelOfferSpin->WheelOfferRewards.size();
    const std::optional<int> sector = WheelIndexOf(spin, BonusRewardIndex);
    // The sector must exist both in the product's payouts and on the wheel: with 8 payouts and 6
    // sectors, index 6 is refused. MaxSectors limits it to 30 at most.
    if (!sector || *sector < 0 || *sector >= MaxSectors || static_cast<size_t>(*sector) >= payouts ||
        static_cast<size_t>(*sector) >= sectors) {
      return fmt::format("[WheelOffer] Spin {} names no sector by its {}: its product pays {} and its wheel has {}",
                         step, BonusRewardIndex, payouts, sectors);
    }
  }
  return {};
}

// Points into the profile's map, so callers look it up again after an await, when the entry may be
// gone.
BundleDataModel* WheelOfferPresenter::Record() const {
  if (!_commonProfile || !_commonProfile->BundleInfo) return nullptr;
  const auto found = _commonProfile->BundleInfo->find(_resultId);
  return found == _commonProfile->BundleInfo->end() ? nullptr : &found->second;
}

void WheelOfferPresenter::ArgumentsUpdated() {
  // One update after the other, so that a spin is never laid out again while it turns.
  if (_visualUpdate && !_visualUpdate->IsCompleted()) {
    // The new task awaits the old one, so several calls during one spin form a chain that runs in
    // order.
    _visualUpdate = VisualUpdateAfter(*_visualUpdate);
  } else {
    _visualUpdate = OnVisualUpdatedAsync();
  }
}

Task<> WheelOfferPresenter::VisualUpdateAfter(Task<> previous) {
  try {
    co_await previous;
  } catch (const OperationCanceled&) {
    // Cancellation ends the whole chain; after another error the next update still runs.
    throw;
  } catch (const std::exception& error) {
    Log::Error(fmt::format("[WheelOffer] An update failed: {}", error.what()));
  }
  co_await OnVisualUpdatedAsync();
}

Task<> WheelOfferPresenter::HideWithResultAsync(CreativePanelResult result) {
  // For a result other than the user's closing, one more update runs first, so that a spin just
  // paid still turns before the panel goes.
  if (result != CreativePanelResult::ClosedByUser) {
    try {
      if (_visualUpdate && !_visualUpdate->IsCompleted()) co_await *_visualUpdate;
      co_await OnVisualUpdatedAsync();
    } catch (const OperationCanceled&) {
      throw;
    } catch (const std::exception& error) {
      // The panel goes all the same.
      Log::Error(fmt::format("[WheelOffer] The last update before hiding failed: {}", error.what()));
    }
  }
  co_await BundleCreativePanel::HideWithResultAsync(result);
}

void WheelOfferPresenter::HideByCloseButton() {
  // The close button does nothing while the wheel turns, so the player sees the result.
  if (!_spinning) BundleCreativePanel::HideByCloseButton();
}

Task<> WheelOfferPresenter::OnVisualUpdatedAsync() {
  const CancellationToken token = _destroyed.Token();
  // Both are -1 until a spin has been laid out, and the reward index is again after the last one.
  if (_laidOutStep >= 0 && _rewardIndex >= 0) {
    const BundleDataModel* record = Record();
    // The spin laid out has been paid once the saved step has moved past it.
    if (record && record->CurrentStep > _laidOutStep) {
      // Moved on before the turn, so that a later update doesn't turn the wheel for the same
      // payment. With step 0 laid out and 1 saved, it becomes 1 here.
      _laidOutStep = record->CurrentStep;
      // While the paid spin turns, the button already tells what the next one costs.
      if (_laidOutStep < static_cast<int>(_wheelSpinList.size())) {
        const int next = WheelIndexOf(_wheelSpinList[_laidOutStep], ProductIndexKey).value_or(-1);
        if (next >= 0 && next < static_cast<int>(_allProducts.size())) SetupButton(_allProducts[next]);
      }
      // The reward index and current product still belong to the paid spin here; they are replaced
      // further down, after the turn.
      co_await SpinWheel(token);
      if (token.IsCancellationRequested()) co_return;
    }
  }

  // Looked up afresh, because the profile may have changed during the spin.
  BundleDataModel* record = Record();
  if (!record || !_wheelControls) co_return;
  const int step = record->CurrentStep;
  // With 3 spins a saved step of 3 means that none is left. Clearing the reward index keeps later
  // updates from looking for a paid spin.
  if (step < 0 || step >= static_cast<int>(_wheelSpinList.size())) {
    TrackCustomEventOnClose();
    _rewardIndex = -1;
    co_return;
  }
  // A copy, as it is read again after the await below, when the list could have been replaced.
  const nlohmann::ordered_json entry = _wheelSpinList[step];

  std::optional<std::string> designId = WheelDesignOf(entry);
  // A wheel shown again on a spin that names no design shows the one named last before it.
  for (int earlier = step - 1; !designId && !_activePanel && earlier >= 0; --earlier)
    designId = WheelDesignOf(_wheelSpinList[earlier]);
  if (designId) {
    WheelOfferPanel* found = FindDesign(*designId);
    if (!found) {
      Log::Error("[WheelOffer] Panel with id = " + *designId + " was not found in the List");
    } else if (found != _activePanel.Get()) {
      // Moving from one design to another clears the progress, which holds the taken sectors of
      // the old wheel, and sets the angle back before the change is animated.
      if (_activePanel) {
        record->Progress.Set(0);
        _wheelSpinController->CurrentAngle = 0;
        TrackCustomEventOnClose();
        co_await _wheelSpinController->PanelChangeProcess(_activePanel, Ref<WheelOfferPanel>(found));
        if (token.IsCancellationRequested()) co_return;
        // The await may have outlived the record found before it.
        record = Record();
        if (!record) co_return;
      } else {
        // The first design appears without a transition, so the other panels are hidden here.
        for (const WheelOfferPanelElement& element : _wheelControls->WheelOfferPanels)
          if (element.WheelOfferPanel) element.WheelOfferPanel->Hide();
        found->Show();
      }
      _activePanel = found;
      if (found->WheelOfferSpin) {
        // A design shown before keeps no marks of then.
        for (const Ref<WheelRewardViewComponent>& view : found->WheelOfferSpin->WheelOfferRewards)
          if (auto* panels = view ? view->GetNode().GetComponent<ExtraPanelsViewComponent>() : nullptr)
            panels->HideAllPanels();
        _wheelTakenRewardsController->SetupTakenRewards(found->WheelOfferSpin->WheelOfferRewards,
                                                        record->Progress.Value());
      }
    }
  }
  WheelOfferPanel* panel = _activePanel.Get();
  if (!panel || !panel->WheelOfferSpin) co_return;

  // A missing index becomes -1, which the range check below turns away.
  const int productIndex = WheelIndexOf(entry, ProductIndexKey).value_or(-1);
  const int rewardIndex = WheelIndexOf(entry, BonusRewardIndex).value_or(-1);
  if (productIndex < 0 || productIndex >= static_cast<int>(_allProducts.size())) co_return;
  // These two fields tell the next update which spin is waiting for payment and where its wheel
  // must stop.
  _rewardIndex = rewardIndex;
  _laidOutStep = step;
  WheelOfferSpin& spin = *panel->WheelOfferSpin;
  _wheelAnimatorController->DoIdleAnimation(spin.AnimatorViewComponent, token).Forget();
  _wheelAnimatorController->StopRatchetAnimator(spin.RatchetAnimatorViewComponent.Get());
  _currentProductDef = _allProducts[productIndex];
  // The click keeps the indexes of this spin by value, so it doesn't depend on fields that later
  // updates change.
  panel->SetDataActions([this, productIndex, rewardIndex] { OnWheelClick(productIndex, rewardIndex); },
                        [this] { OnCloseClick(); });
  _wheelSpinController->FillWheelSpin(spin, _currentProductDef->Payout.value_or(std::vector<PayoutDef>()));
  SetupButton(*_currentProductDef);
}

// Takes the product as an argument because, during a spin, the button already shows the next
// product while _currentProductDef is still the paid one.
void WheelOfferPresenter::SetupButton(const ProductDef& product) {
  WheelOfferPanel* panel = _activePanel.Get();
  if (!panel) return;
  // Drops the former product's price subscription, which could otherwise write its price over the
  // new label.
  _buttonWatch.Clear();
  // Hidden for every source, then shown again for a rewarded video, so the ad mark doesn't stay on
  // a paid or free spin.
  if (panel->WheelButtonExtraPanelsView) panel->WheelButtonExtraPanelsView->HideAllPanels();
  const Ref<Text> label(panel->WheelButton ? panel->WheelButton->Text.Get() : nullptr);
  switch (product.Source) {
    case ProductSource::InApp:
      // The price may arrive or change later, so the text is written in the subscription, which
      // checks that the label still exists.
      _buttonWatch.Add(_priceList->PriceOf(product.Id).Subscribe([this, label](const PriceInfo& price) {
        if (label) label->SetText(_localizer->Translate(LuckySpinForMoneyKey, price.GetPriceString(&label->GetFont())));
      }));
      break;
    case ProductSource::RewardedVideo:
      if (label) label->SetText(_localizer->Translate(LuckySpinFreeKey));
      if (panel->WheelButtonExtraPanelsView) panel->WheelButtonExtraPanelsView->TryShowPanel(ExtraPanelType::Ad);
      break;
    case ProductSource::Bonus:
      if (label) label->SetText(_localizer->Translate(LuckySpinFreeKey));
      break;
    default:
      break;
  }
}

Task<> WheelOfferPresenter::SpinWheel(CancellationToken token) {
  // Local references and a copy of the sector, since the fields may be cleared or changed while
  // the wheel turns.
  const Ref<WheelOfferPanel> panel = _activePanel;
  if (!panel || !panel->WheelOfferSpin || !_currentProductDef) co_return;
  const Ref<WheelOfferSpin> spin = panel->WheelOfferSpin;
  const int sector = _rewardIndex;
  Audio().PlaySound(CommonSounds::WheelSpin).Forget();
  _wheelAnimatorController->DoSpinAnimation(spin->AnimatorViewComponent, token).Forget();
  _spinning = true;
  // Lowers the flag however the coroutine ends; if it stayed up, clicks and the close button would
  // remain blocked.
  const Disposable spun([this] { _spinning = false; });
  const bool landed =
      co_await RunWheelSpin(_wheelSpinController, _wheelAnimatorController, panel, sector, *_currentProductDef, token);
  // The sector is marked as taken after a completed turn, and just when the wheel still exists and
  // has that sector.
  if (!landed || !spin || sector < 0 || static_cast<size_t>(sector) >= spin->WheelOfferRewards.size()) co_return;
  if (spin->WheelOfferRewards[sector]) _wheelTakenRewardsController->SetTakenPanel(*spin->WheelOfferRewards[sector]);
}

void WheelOfferPresenter::OnWheelClick(int productIndex, int rewardIndex) {
  // A click during a turn is dropped, so a second purchase can't start from it.
  if (_spinning || !std::dynamic_pointer_cast<const Tovrik::MixedCampaign>(Campaign())) return;
  if (productIndex < 0 || productIndex >= static_cast<int>(_allProducts.size())) return;
  // A copy, so that cutting the payout leaves the full list in _allProducts for filling the wheel.
  ProductDef product = _allProducts[productIndex];
  const std::vector<PayoutDef> payouts = product.Payout.value_or(std::vector<PayoutDef>());
  if (rewardIndex < 0 || rewardIndex >= static_cast<int>(payouts.size())) return;
  // The spin pays its one sector.
  product.Payout = std::vector<PayoutDef>{payouts[rewardIndex]};
  OnProductClicked(std::move(product)).Forget();
}

void WheelOfferPresenter::OnCloseClick() {
  const PanelState state = State().Value();
  // Clicks are ignored before the panel starts to show and once it is hiding.
  if (state != PanelState::Show && state != PanelState::Showing) return;
  Audio().PlaySound(CommonSounds::DefaultClick).Forget();
  HideByCloseButton();
}

// Sent when one design gives way to another and when no spin is left; a panel without an event
// name sends nothing.
void WheelOfferPresenter::TrackCustomEventOnClose() {
  if (_activePanel && !_activePanel->CustomEventOnClose.empty())
    Tovrik::TovrikManager::TrackCustomEvent(_activePanel->CustomEventOnClose);
}

void WheelOfferPresenter::TimerUpdate() {
  if (_activePanel && _activePanel->TimerText) WriteTimerText(*_activePanel->TimerText);
}

void WheelOfferPresenter::DeInitialize() {
  // Ends the price subscription before the panel it writes to is let go.
  _buttonWatch.Clear();
  _activePanel = nullptr;
  _wheelControls = nullptr;
  BundleCreativePanel::DeInitialize();
}

void WheelOfferPresenter::OnDestroy() {
  // Cancelled before the base class tears down, so that an update resumed later stops at its token
  // check.
  _destroyed.Cancel();
  BundleCreativePanel::OnDestroy();
}

}  // namespace Kelvane::Core
