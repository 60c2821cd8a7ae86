/*
 * Runs the purchase promo of the pass and its congratulation panel. PromoZovavodPassPanel picks
 * the subscription or the in-app view by campaign type, subscribes to that view's clicks and then
 * calls its Setup, which connects buttons, price and texts. A press travels from the button
 * through the view's subject to ActivateClicked, which logs it and starts the promo's own click
 * handling. Setup and ArgumentsUpdated can run repeatedly, so each begins by dropping the
 * subscriptions of its previous run.
 */
#include "game/offers/zovavod_pass/promo_views.hpp"

#include "core/analytics/analytics_service.hpp"
#include "core/analytics/framework_events.hpp"
#include "core/battle_pass/battle_pass_service.hpp"
#include "core/localization/localizer.hpp"
#include "core/marketing/price_info.hpp"
#include "core/marketing/product_def.hpp"
#include "core/social/social_service.hpp"
#include "engine/base/errors.hpp"
#include "engine/describe/type.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/text.hpp"
#include "game/campaigns/purchases_reward_claimer.hpp"

namespace Kelvane::Zovavod {
namespace {

// The subject is created at the first request and reused afterwards, so later callers listen to
// the same one.
Observable<> Requested(std::optional<Subject<>>& subject) {
  if (!subject) subject.emplace();
  return *subject;
}

/// Forwards the button's presses to whoever has asked for them by the time of the press.
Disposable Forward(Button* button, const std::optional<Subject<>>& subject) {
  // A missing button yields an empty Disposable, which lets Setup add the result without a test of
  // its own.
  if (!button) return {};
  // The optional is captured by reference and tested at each press, so a subject created after
  // this call still gets the presses; a copy would stay empty. The subject must therefore outlive
  // the subscription.
  return button->OnClick().Subscribe([&subject] {
    if (subject) subject->OnNext();
  });
}

void SetTexts(Text* message, const std::string& messageKey, Text* button, const std::string& buttonKey,
              const Core::ILocalizer& localizer) {
  if (message) message->SetText(localizer.Translate(messageKey));
  if (button) button->SetText(localizer.Translate(buttonKey));
}

/// Under the button's own text, the price shows once the store has told it; its placeholder would read "Buy".
void ShowPrice(Text* price, const Core::ProductDef& product, Core::PriceList* prices, DisposableSet& disposables) {
  // Without a label or a price list nothing is subscribed, and the label keeps the state it had.
  if (!price || !prices) return;
  // The subscription holds a raw pointer to the label and is kept in the view's set, so the next
  // Setup ends it before another product's price is followed.
  disposables.Add(prices->PriceOf(product.Id).Subscribe([price](const Core::PriceInfo& info) {
    // An empty currency code means the price is not known yet, and hides the label until an update
    // brings one.
    price->GetNode().SetActive(!info.IsoCurrencyCode.empty());
    price->SetText(info.GetPriceString(&price->GetFont()));
  }));
}

}  // namespace

void BaseZovavodPassPromoView::Describe(Type<BaseZovavodPassPromoView>& type) { type.Bases<Component>(); }

// In-app

void ZovavodPassInAppPromoView::Describe(Type<ZovavodPassInAppPromoView>& type) {
  type.Bases<BaseZovavodPassPromoView>();
  type.Field("_message", &ZovavodPassInAppPromoView::_message);
  type.Field("_activateButton", &ZovavodPassInAppPromoView::_activateButton);
  type.Field("_buttonText", &ZovavodPassInAppPromoView::_buttonText);
  type.Field("_priceText", &ZovavodPassInAppPromoView::_priceText);
  type.Field("_messageKey", &ZovavodPassInAppPromoView::_messageKey);
  type.Field("_buttonKey", &ZovavodPassInAppPromoView::_buttonKey);
}

Observable<> ZovavodPassInAppPromoView::ActivateClicked() { return Requested(_activateClicked); }

void ZovavodPassInAppPromoView::Setup(Core::ILocalizer& localizer, const Core::ProductDef* purchasableProduct) {
  // Drops the button and price subscriptions of an earlier Setup; if they stayed, one press would
  // be forwarded twice.
  _disposables.Clear();
  _disposables.Add(Forward(_activateButton.Get(), _activateClicked));
  // Hidden first because the price may come later or not at all: with a null product nothing below
  // shows the label again.
  if (_priceText) _priceText->GetNode().SetActive(false);
  if (purchasableProduct) ShowPrice(_priceText.Get(), *purchasableProduct, _prices, _disposables);
  SetTexts(_message.Get(), _messageKey, _buttonText.Get(), _buttonKey, localizer);
}

// Subscription

void ZovavodPassSubscriptionPromoView::Describe(Type<ZovavodPassSubscriptionPromoView>& type) {
  type.Bases<BaseZovavodPassPromoView>();
  type.Field("_message", &ZovavodPassSubscriptionPromoView::_message);
  type.Field("_purchaseControlView", &ZovavodPassSubscriptionPromoView::_purchaseControlView);
  type.Field("_priceText", &ZovavodPassSubscriptionPromoView::_priceText);
  type.Field("_buttonText", &ZovavodPassSubscriptionPromoView::_buttonText);
  type.Field("_privacyPolicyButton", &ZovavodPassSubscriptionPromoView::_privacyPolicyButton);
  type.Field("_termsOfUseButton", &ZovavodPassSubscriptionPromoView::_termsOfUseButton);
  type.Field("_messageKey", &ZovavodPassSubscriptionPromoView::_messageKey);
  type.Field("_buttonKey", &ZovavodPassSubscriptionPromoView::_buttonKey);
}

Observable<> ZovavodPassSubscriptionPromoView::ActivateClicked() { return Requested(_activateClicked); }
Observable<> ZovavodPassSubscriptionPromoView::PrivacyClicked() { return Requested(_privacyClicked); }
Observable<> ZovavodPassSubscriptionPromoView::TermsClicked() { return Requested(_termsClicked); }

// Takes the product by reference, so unlike the in-app view it cannot be set up without one. The
// panel gets it from GetPurchaseProduct, which throws when there is no single choice.
void ZovavodPassSubscriptionPromoView::Setup(const Core::ProductDef& purchasableProduct, Core::ILocalizer& localizer) {
  _disposables.Clear();
  _disposables.Add(Forward(_purchaseControlView.Get(), _activateClicked));
  ShowPrice(_priceText.Get(), purchasableProduct, _prices, _disposables);
  _disposables.Add(Forward(_privacyPolicyButton.Get(), _privacyClicked));
  _disposables.Add(Forward(_termsOfUseButton.Get(), _termsClicked));
  SetTexts(_message.Get(), _messageKey, _buttonText.Get(), _buttonKey, localizer);
}

// Congratulation

void ZovavodPassPromoCongratsPanel::Describe(Type<ZovavodPassPromoCongratsPanel>& type) {
  type.Bases<Core::CreativePanel>();
  type.Field("_confirmButton", &ZovavodPassPromoCongratsPanel::_confirmButton);
}

void ZovavodPassPromoCongratsPanel::Initialize() {
  Core::CreativePanel::Initialize();
  if (!_confirmButton) return;
  // The products are read at the press, not when subscribing, so the first one of that moment is
  // bought. With an empty list the press does nothing.
  KeepWhileShown(_confirmButton->OnClick().Subscribe([this] {
    if (!Products().empty()) RaiseBuyProductClicked(Products().front());
  }));
}

void PromoZovavodPassPanel::Describe(Type<PromoZovavodPassPanel>& type) {
  type.Bases<BasePromoPanel>();
  type.Field("_button", &PromoZovavodPassPanel::_button);
  type.Field("_title", &PromoZovavodPassPanel::_title);
  type.Field("_subscriptionView", &PromoZovavodPassPanel::_subscriptionView);
  type.Field("_inAppView", &PromoZovavodPassPanel::_inAppView);
  type.Field("_titleKey", &PromoZovavodPassPanel::_titleKey);
}

void PromoZovavodPassPanel::Initialize() {
  // Claiming is allowed from here until DeInitialize takes it back, so the two calls must stay
  // paired.
  _rewardClaimer->IsZovavodPassClaimingAllowed = true;
  if (_title) _title->SetText(_localizer->Translate(_titleKey));
  BasePromoPanel::Initialize();
  const auto [rewards, stage] = PassState();
  _analytics->LogEvent(Core::BattlePassPaidPopupShowedEvent(Placement(), rewards, stage));
}

// Gives the reward availability and last viewed stage for both analytics events. They come from
// the first active pass; with none active, the availability is asked for an empty id and the stage
// is 0.
std::pair<std::string, int> PromoZovavodPassPanel::PassState() const {
  const auto passes = _battlePassService->GetActiveBattlePasses();
  if (passes.empty()) return {_battlePassService->RewardsAvailability(""), 0};
  const auto& [id, pass] = passes.front();
  return {_battlePassService->RewardsAvailability(id), pass->UserInfo.LastViewedInternalPassLevel.Value()};
}

void PromoZovavodPassPanel::ActivateClicked() {
  // The state is read and logged before the promo click is handled, so the event describes the
  // pass as it was at the press.
  const auto [rewards, stage] = PassState();
  _analytics->LogEvent(Core::BattlePassActivateButtonTappedEvent(rewards, stage));
  OnPromoClicked().Forget();
}

void PromoZovavodPassPanel::DeInitialize() {
  // Withdraws the permission given in Initialize and lets go of both views, whichever was in use,
  // before the base closes down.
  _rewardClaimer->IsZovavodPassClaimingAllowed = false;
  if (_subscriptionView) _subscriptionView->Release();
  if (_inAppView) _inAppView->Release();
  _viewSubscriptions.Clear();
  BasePromoPanel::DeInitialize();
}

// Counts the purchasable products and accepts exactly one: three products with one purchasable
// return that one, while none or two throw. The result refers to the product itself rather than a
// copy, so use it before the product list changes.
const Core::ProductDef& PromoZovavodPassPanel::GetPurchaseProduct() const {
  const Core::ProductDef* found = nullptr;
  int count = 0;
  for (const Core::ProductDef& product : Products()) {
    if (!product.Purchasable()) continue;
    found = &product;
    ++count;
  }
  if (count != 1) throw Error("Not active BattlePass requires one purchasable product");
  return *found;
}

void PromoZovavodPassPanel::ArgumentsUpdated() {
  BasePromoPanel::ArgumentsUpdated();
  // New arguments may switch to the other view or keep the same one; without this, a kept view
  // would call ActivateClicked twice for a press.
  _viewSubscriptions.Clear();
  // A panel without a campaign counts as in-app.
  const bool isSubscription = Campaign() && Campaign()->Type == Tovrik::CampaignType::Subscription;
  if (_subscriptionView) _subscriptionView->SetVisible(isSubscription);
  if (_inAppView) _inAppView->SetVisible(!isSubscription);
  const auto take = [this] { ActivateClicked(); };
  if (isSubscription && _subscriptionView) {
    ZovavodPassSubscriptionPromoView& view = *_subscriptionView;
    _viewSubscriptions.Add(view.ActivateClicked().Subscribe(take));
    _viewSubscriptions.Add(view.PrivacyClicked().Subscribe([this] { _socialService->OpenPrivacyPolicy(); }));
    _viewSubscriptions.Add(view.TermsClicked().Subscribe([this] { _socialService->OpenTermsOfUse(); }));
    // Throws unless exactly one product is purchasable, a demand the in-app branch does not make.
    view.Setup(GetPurchaseProduct(), *_localizer);
  } else if (_inAppView) {
    _viewSubscriptions.Add(_inAppView->ActivateClicked().Subscribe(take));
    const std::vector<Core::ProductDef>& products = Products();
    // The in-app view takes the first purchasable product. With none it gets null, which leaves
    // its price hidden while its button still works.
    const auto purchasable = std::ranges::find_if(products, &Core::ProductDef::Purchasable);
    _inAppView->Setup(*_localizer, purchasable == products.end() ? nullptr : &*purchasable);
  }
}

}  // namespace Kelvane::Zovavod
