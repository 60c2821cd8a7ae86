#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/creatives/creative_panel.hpp"
#include "engine/base/disposable.hpp"
#include "engine/reactive/subject.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "game/offers/promo_panels.hpp"

namespace Kelvane {
class Button;
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {
class AnalyticsService;
class BattlePassService;
class ILocalizer;
class PriceList;
class SocialService;
struct ProductDef;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class PurchasesRewardClaimer;

/// The screen ids under which the pass's creatives are bound, which its campaigns name.
namespace ZovavodPassScreens {
/// The promo in the pause, win and tasks popups' promo slots.
inline constexpr std::string_view Promo = "zovavod_pass_screen_promo";
/// A season has begun, in its looks.
inline constexpr std::string_view Congrats = "zovavod_pass_congrats";
inline constexpr std::string_view StartedVoza = "zovavod_pass_started_promo_voza";
inline constexpr std::string_view StartedChristmas = "zovavod_pass_started_promo_christmas";
inline constexpr std::string_view StartedValentine = "zovavod_pass_started_promo_valentine";
/// The golden pass in a popup of its own, in its looks.
inline constexpr std::string_view PurchaseVoza = "zovavod_pass_popup_voza";
inline constexpr std::string_view PurchaseSpecial = "zovavod_pass_popup_special";
}  // namespace ZovavodPassScreens

/// One look of the season pass's promo. It only shows its texts and reports presses; its panel decides what they do.
class BaseZovavodPassPromoView : public Component {
 public:
  static void Describe(Type<BaseZovavodPassPromoView>& type);

  void SetVisible(bool visible) { GetNode().SetActive(visible); }
};

/// The pass sold once from the store: a line of text and an activate button.
class ZovavodPassInAppPromoView final : public BaseZovavodPassPromoView {
 public:
  static void Describe(Type<ZovavodPassInAppPromoView>& type);

  void Construct(Core::PriceList& prices) { _prices = &prices; }

  /// One value per press, once somebody has asked for it; a press before that is not remembered.
  Observable<> ActivateClicked();
  /// With the store's product, its price shows under the button's text.
  void Setup(Core::ILocalizer& localizer, const Core::ProductDef* purchasableProduct = nullptr);
  void Release() { _disposables.Clear(); }

 private:
  Ref<Text> _message;
  Ref<Button> _activateButton;
  Ref<Text> _buttonText;
  Ref<Text> _priceText;
  std::string _messageKey = "zovavod.pass.screen.inapp.promo";
  std::string _buttonKey = "activate";
  std::optional<Subject<>> _activateClicked;
  DisposableSet _disposables;
  Core::PriceList* _prices = nullptr;
};

/// The pass as a subscription: a line of text, the subscribe button with its price, and the two legal links that a
/// subscription must show.
class ZovavodPassSubscriptionPromoView final : public BaseZovavodPassPromoView {
 public:
  static void Describe(Type<ZovavodPassSubscriptionPromoView>& type);
  void Construct(Core::PriceList& prices) { _prices = &prices; }

  Observable<> ActivateClicked();
  Observable<> PrivacyClicked();
  Observable<> TermsClicked();
  /// Shows the product's price on the button, as the store reports it.
  void Setup(const Core::ProductDef& purchasableProduct, Core::ILocalizer& localizer);
  void Release() { _disposables.Clear(); }

 private:
  Ref<Text> _message;
  /// The purchase button and, inside it, its price.
  Ref<Button> _purchaseControlView;
  Ref<Text> _priceText;
  Ref<Text> _buttonText;
  Ref<Button> _privacyPolicyButton;
  Ref<Button> _termsOfUseButton;
  std::string _messageKey = "zovavod.pass.screen.promo";
  std::string _buttonKey = "activate";
  std::optional<Subject<>> _privacyClicked;
  std::optional<Subject<>> _termsClicked;
  std::optional<Subject<>> _activateClicked;
  DisposableSet _disposables;
  Core::PriceList* _prices = nullptr;
};

/// Congratulates on a pass offer; its one button takes the campaign's first product.
class ZovavodPassPromoCongratsPanel final : public Core::CreativePanel {
 public:
  static void Describe(Type<ZovavodPassPromoCongratsPanel>& type);

 protected:
  void Initialize() override;

 private:
  Ref<Button> _confirmButton;
};

/// The season pass's paid track, in the look of its campaign: as a subscription with its price and legal links, or as
/// a purchase from the store. While it is open, a purchase that it makes is thanked for with the pass's success popup.
class PromoZovavodPassPanel final : public BasePromoPanel {
 public:
  static void Describe(Type<PromoZovavodPassPanel>& type);
  void Construct(PurchasesRewardClaimer& rewardClaimer, Core::SocialService& socialService,
                 Core::BattlePassService& battlePassService, Core::AnalyticsService& analytics) {
    _rewardClaimer = &rewardClaimer;
    _socialService = &socialService;
    _battlePassService = &battlePassService;
    _analytics = &analytics;
  }

  /// The campaign's one store product; throws unless there is exactly one.
  const Core::ProductDef& GetPurchaseProduct() const;

 protected:
  void Initialize() override;
  void DeInitialize() override;
  void ArgumentsUpdated() override;
  std::vector<Button*> OfferButtons() const override { return {_button.Get()}; }

 private:
  /// The running pass's waiting rewards and stage, as the pass's events report them; none waiting at stage 0 while no
  /// pass runs.
  std::pair<std::string, int> PassState() const;
  void ActivateClicked();

  Ref<Button> _button;
  Ref<Text> _title;
  Ref<ZovavodPassSubscriptionPromoView> _subscriptionView;
  Ref<ZovavodPassInAppPromoView> _inAppView;
  std::string _titleKey = "zovavod.pass.title";
  PurchasesRewardClaimer* _rewardClaimer = nullptr;
  Core::SocialService* _socialService = nullptr;
  Core::BattlePassService* _battlePassService = nullptr;
  Core::AnalyticsService* _analytics = nullptr;
  DisposableSet _viewSubscriptions;
};

}  // namespace Kelvane::Zovavod
