/*
 * Drives promo panels, which offer the first product of their campaign, often from a slot on
 * another popup. The base panel turns a press into a purchase request and trades places with its
 * host popup when an error has to be shown. The derived panels fill their look in
 * ArgumentsUpdated, after the base call, from the campaign and products then set. Initialize
 * subscribes to the buttons and DeInitialize drops those subscriptions and the price. The bundle
 * panel at the end stands apart and just passes payouts through the rewards provider.
 */
#include "game/offers/promo_panels.hpp"

#include <fmt/format.h>

#include "core/audio/audio_service.hpp"
#include "core/audio/common_sounds.hpp"
#include "core/localization/localizer.hpp"
#include "core/marketing/price_info.hpp"
#include "engine/assets/assets.hpp"
#include "engine/base/log.hpp"
#include "engine/describe/type.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"
#include "game/campaigns/applied_rewards_provider.hpp"
#include "game/campaigns/promo_slot.hpp"
#include "game/popups/claim/reward_view.hpp"
#include "game/popups/popups_controller.hpp"
#include "libs/utilities/widgets/input_utility.hpp"

namespace Kelvane::Zovavod {
namespace {

// False as well for a panel without a campaign, since casting a null pointer gives null.
bool IsRewardedVideo(const Core::CreativePanel& panel) {
  // Of either kind: an offer's rewarded video is of the limited-time one.
  return dynamic_cast<const Tovrik::RewardedVideoCampaign*>(panel.Campaign().get()) != nullptr;
}

}  // namespace

// Base

void BasePromoPanel::Describe(Type<BasePromoPanel>& type) { type.Bases<Core::CreativePanel>(); }

void BasePromoPanel::Construct(Core::AudioService& audioService, Core::ILocalizer& localizer,
                               PopupsController& popupsController, Core::PriceList& prices) {
  _audioService = &audioService;
  _localizer = &localizer;
  _popupsController = &popupsController;
  _prices = &prices;
}

void BasePromoPanel::Initialize() {
  // A flag left set from an earlier opening would make OnPromoClicked refuse each press.
  _clicking = false;
  for (Button* button : OfferButtons()) {
    if (button) _disposables.Add(button->OnClick().Subscribe([this] { OnPromoClicked().Forget(); }));
  }
  Core::CreativePanel::Initialize();
}

// An empty string accepts the campaign; any other text is the reason for refusing it.
Task<std::string> BasePromoPanel::PrepareCreative(std::shared_ptr<const Tovrik::ICampaignWithCreative> campaign,
                                                  float /*timeout*/, CancellationToken /*token*/) {
  // Both halves must hold to refuse: a campaign for a slot's screen needs a PromoSlot among the
  // node's parents, while other screens pass anywhere.
  if (PromoSlot::ShowsInASlot(campaign->Screen.ScreenId) && !GetNode().GetComponentInParent<PromoSlot>())
    co_return fmt::format("Campaign {} is a promo, which shows only in its place on a popup", campaign->Name);
  co_return std::string();
}

void BasePromoPanel::DeInitialize() {
  _disposables.Clear();
  _price.Dispose();
  Core::CreativePanel::DeInitialize();
}

void BasePromoPanel::SetButtonLabel(Text* label) {
  // Ends the previous product's subscription first, or its next price would overwrite the new
  // label. This happens even when there is nothing new to show.
  _price.Dispose();
  if (!label || Products().empty()) return;
  const Core::ProductDef& product = Products().front();
  // A product that is not bought for money has no price to follow, so the label gets a fixed text.
  if (!product.Purchasable()) {
    label->SetText(_localizer->Translate("button.get"));
    return;
  }
  // The label is the panel's own, and the subscription ends before the panel does.
  _price = _prices->PriceOf(product.Id).Subscribe([label](const Core::PriceInfo& price) {
    label->SetText(price.GetPriceString(&label->GetFont()));
  });
}

Task<> BasePromoPanel::OnPromoClicked() {
  // Refuses a second press while the click sound of the first still plays, and a press on a panel
  // that is leaving or has nothing to sell.
  if (_clicking || IsHiddenOrHiding(State().Value()) || Products().empty()) co_return;
  _clicking = true;
  {
    // Input is off just for the length of this block: the guard is released when the sound has
    // ended, before the purchase is requested.
    const Disposable input = Utilities::InputUtility::DisableEventSystem();
    co_await _audioService->PlayAndWaitTillPlayed(Core::CommonSounds::DefaultClick);
  }
  _clicking = false;
  // The panel may have begun to hide or lost its products while the sound played, so the
  // conditions are checked anew.
  if (IsHiddenOrHiding(State().Value()) || Products().empty()) co_return;
  RaiseBuyProductClicked(Products().front());
}

void BasePromoPanel::SetNoInternetState() {
  Core::CreativePanel::SetNoInternetState();
  HandleError(true).Forget();
}

void BasePromoPanel::SetErrorState() {
  Core::CreativePanel::SetErrorState();
  HandleError(false).Forget();
}

void BasePromoPanel::SetDeclinedState() {
  Core::CreativePanel::SetDeclinedState();
  // Brings back the host popup in case it is still put away.
  _popupsController->TryShowTemporaryHiddenPopup();
}

// Puts the host popup away, waits for the player's answer to the error popup, restores the host,
// and on a retry requests the purchase again. A retry skips OnPromoClicked, so there is no click
// sound or input lock.
Task<> BasePromoPanel::HandleError(bool isNoInternet) {
  _popupsController->TryTemporaryHideShowedPopup();
  const bool retry = co_await _popupsController->ShowErrorPopup(isNoInternet);
  // The host comes back whatever the player chose, so a retry that is then declined leaves nothing hidden.
  _popupsController->TryShowTemporaryHiddenPopup();
  // The answer can take any length of time, so the panel's state and products are read after it.
  if (!retry || IsHiddenOrHiding(State().Value()) || Products().empty()) co_return;
  RaiseBuyProductClicked(Products().front());
}

// Boosters

void PromoBoostersPanel::Describe(Type<PromoBoostersPanel>& type) {
  type.Bases<BasePromoPanel>();
  type.Field("_button", &PromoBoostersPanel::_button);
  type.Field("_buttonLabel", &PromoBoostersPanel::_buttonLabel);
  type.Field("_adText", &PromoBoostersPanel::_adText);
  type.Field("_oneBoosterView", &PromoBoostersPanel::_oneBoosterView);
  type.Field("_twoBoosterView", &PromoBoostersPanel::_twoBoosterView);
  type.Field("_boostersSetup", &PromoBoostersPanel::_boostersSetup);
}

void PromoBoostersPanel::ArgumentsUpdated() {
  BasePromoPanel::ArgumentsUpdated();
  const bool isAd = IsRewardedVideo(*this);
  // The ad text and the price label exclude each other: a rewarded video shows the first, any
  // other campaign the second.
  if (_adText) _adText->SetActive(isAd);
  if (_buttonLabel) _buttonLabel->GetNode().SetActive(!isAd);
  SetButtonLabel(_buttonLabel.Get());

  // What the setup cannot show is left out: a payout that is no booster, or one without an icon.
  std::vector<BonusType> bonuses;
  // Filled in step with `bonuses`, so that the same index means the same booster in both.
  std::vector<int> amounts;
  if (!Products().empty()) {
    // A product without a payout counts as one with an empty list. `value_or` returns a copy,
    // which the loop keeps alive until it ends.
    for (const Core::PayoutDef& payout : Products().front().Payout.value_or(std::vector<Core::PayoutDef>())) {
      const BonusType bonus = GetBonusType(payout.Type);
      if (!_boostersSetup->HasBooster(bonus)) {
        Log::Warning(
            fmt::format("Promo {} pays \"{}\", which it cannot show", Campaign() ? Campaign()->Name : "", payout.Type));
        continue;
      }
      bonuses.push_back(bonus);
      amounts.push_back(static_cast<int>(payout.Quantity));
    }
  }
  // Counted after the filter: three payouts of which one cannot be shown leave two bonuses and
  // pick the two-booster view. One bonus picks the single view, and none hides both.
  const bool two = bonuses.size() > 1;
  _twoBoosterView->SetVisible(two);
  _oneBoosterView->SetVisible(!two && !bonuses.empty());
  // Leaves only after both views were switched, so a view from earlier arguments does not stay on
  // screen.
  if (bonuses.empty()) return;
  // The two views have different types, so one is cast to the shared base to give the conditional
  // a common type.
  Boosters::BaseBoostersPromoView& view =
      two ? static_cast<Boosters::BaseBoostersPromoView&>(*_twoBoosterView) : *_oneBoosterView;
  view.SetLocalizer(*_localizer);
  view.Setup(*_boostersSetup, bonuses, amounts, isAd);
}

// No ads

void PromoNoAdsPanel::Describe(Type<PromoNoAdsPanel>& type) {
  type.Bases<BasePromoPanel>();
  type.Field("_button", &PromoNoAdsPanel::_button);
  type.Field("_buttonLabel", &PromoNoAdsPanel::_buttonLabel);
  type.Field("_adText", &PromoNoAdsPanel::_adText);
  type.Field("_noAdsText", &PromoNoAdsPanel::_noAdsText);
  type.Field("_noAds", &PromoNoAdsPanel::_noAds);
}

void PromoNoAdsPanel::ArgumentsUpdated() {
  BasePromoPanel::ArgumentsUpdated();
  const bool isAd = IsRewardedVideo(*this);
  if (_adText) _adText->SetActive(isAd);
  if (_buttonLabel) _buttonLabel->GetNode().SetActive(!isAd);
  SetButtonLabel(_buttonLabel.Get());
  // `_noAds` holds a localization key, not the text itself.
  if (_noAdsText) _noAdsText->SetText(_localizer->Translate(_noAds));
}

// Event modes

void TimeLimitedEventPromoData::Describe(Type<TimeLimitedEventPromoData>& type) {
  type.Field("eventType", &TimeLimitedEventPromoData::EventType);
  type.Field("_icon", &TimeLimitedEventPromoData::Icon);
  type.Field("_locKey", &TimeLimitedEventPromoData::LocKey);
}

void TimeLimitedEventsPromoSetup::Describe(Type<TimeLimitedEventsPromoSetup>& type) {
  type.Field("_setup", &TimeLimitedEventsPromoSetup::Setup);
}

// With several entries for one type the first wins. The pointer leads into `Setup`, so it holds
// only as long as that list is not changed.
const TimeLimitedEventPromoData* TimeLimitedEventsPromoSetup::FindData(TimeLimitedEventType eventType) const {
  const auto found = std::ranges::find(Setup, eventType, &TimeLimitedEventPromoData::EventType);
  return found == Setup.end() ? nullptr : &*found;
}

// An id that names no known event type gives null, the same answer as a known type without an
// entry.
const TimeLimitedEventPromoData* TimeLimitedEventsPromoSetup::FindData(std::string_view eventId) const {
  const std::optional<TimeLimitedEventType> type = TimeLimitedEventTypeUtil::TryGetEventType(eventId);
  return type ? FindData(*type) : nullptr;
}

void PromoTLEPanel::Describe(Type<PromoTLEPanel>& type) {
  type.Bases<BasePromoPanel>();
  type.Field("_button", &PromoTLEPanel::_button);
  type.Field("_icon", &PromoTLEPanel::_icon);
  type.Field("_text", &PromoTLEPanel::_text);
  type.Field("_tryButton", &PromoTLEPanel::_tryButton);
  type.Field("_buttonText", &PromoTLEPanel::_buttonText);
  type.Field("_tleSetup", &PromoTLEPanel::_tleSetup);
  type.Field("_buttonTextKey", &PromoTLEPanel::_buttonTextKey);
}

// Reads the type of the first product's first payout as the event id; further products and payouts
// play no part. A missing product, a missing payout or an empty one gives null.
const TimeLimitedEventPromoData* PromoTLEPanel::DataFor(const std::vector<Core::ProductDef>& products) const {
  if (products.empty() || !products.front().Payout || products.front().Payout->empty()) return nullptr;
  return _tleSetup.FindData(products.front().Payout->front().Type);
}

Task<std::string> PromoTLEPanel::PrepareCreative(std::shared_ptr<const Tovrik::ICampaignWithCreative> campaign,
                                                 float timeout, CancellationToken token) {
  // The base's check of the place comes first, and its reason is passed on unchanged.
  if (std::string fault = co_await BasePromoPanel::PrepareCreative(campaign, timeout, token); !fault.empty())
    co_return fault;
  const auto* withProducts = dynamic_cast<const Tovrik::ICampaignWithProducts*>(campaign.get());
  // Converts the products of the campaign at hand instead of reading Products(), since this one is
  // still being examined. A campaign without products or without an entry in the setup is refused
  // here.
  if (!withProducts || !DataFor(Core::ConvertProducts(*withProducts)))
    co_return fmt::format("The mode that campaign {} promotes has no promo look", campaign->Name);
  co_return std::string();
}

void PromoTLEPanel::ArgumentsUpdated() {
  BasePromoPanel::ArgumentsUpdated();
  const TimeLimitedEventPromoData* data = DataFor(Products());
  // Without an entry the icon and texts stay as they were.
  if (!data) return;
  if (_icon) _icon->SetSprite(data->Icon);
  if (_text) _text->SetText(_localizer->Translate(data->LocKey));
  if (_buttonText) _buttonText->SetText(_localizer->Translate(_buttonTextKey));
}

// Bundle creative

void CustomBundleCreativePanel::Describe(Type<CustomBundleCreativePanel>& type) {
  type.Bases<Core::BundleCreativePanel>();
}

void CustomBundleCreativePanel::Construct(AppliedRewardsProvider& rewardsProvider) {
  _rewardsProvider = &rewardsProvider;
}

std::pair<std::string, int> CustomBundleCreativePanel::FilterProductData(std::string type, int amount) {
  // Until Construct has supplied the provider, the type and amount pass through unchanged.
  return _rewardsProvider ? _rewardsProvider->FilterProductData(type, amount) : std::pair(std::move(type), amount);
}

}  // namespace Kelvane::Zovavod
