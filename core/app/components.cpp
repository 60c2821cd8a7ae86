/*
 * Makes the core's component classes known to the component registry, and tells the creative
 * bundles which names they may use. Both happen in one function, and the two lists are kept by
 * hand: a class that bundles should be able to use needs its `Add` or `AddAs` and also its name in
 * the list at the end.
 */
#include "core/app/components.hpp"

#include "core/ads/ads_countdown_panel.hpp"
#include "core/ads/banner_background.hpp"
#include "core/ads/placeholder/placeholder_ad_panel.hpp"
#include "core/ads/placeholder/placeholder_banner.hpp"
#include "core/ads/reward_load_error_popup.hpp"
#include "core/app/bootstrapper.hpp"
#include "core/app/core_installer.hpp"
#include "core/app/panel_components.hpp"
#include "core/audio/audio_disabler.hpp"
#include "core/audio/audio_invoker.hpp"
#include "core/battle_pass/battle_pass_lto.hpp"
#include "core/battle_pass/panel/battle_pass_panel.hpp"
#include "core/battle_pass/panel/product_item.hpp"
#include "core/battle_pass/panel/progress_processors.hpp"
#include "core/battle_pass/panel/progress_updaters.hpp"
#include "core/battle_pass/panel/reward_claimer_view.hpp"
#include "core/battle_pass/panel/reward_item.hpp"
#include "core/battle_pass/panel/scroll_view.hpp"
#include "core/battle_pass/panel/tooltip_item.hpp"
#include "core/battle_pass/panel/tutorial_view.hpp"
#include "core/campaigns/offers/limited_time_offer.hpp"
#include "core/campaigns/offers/limited_time_offers_container.hpp"
#include "core/consent/consent_platform.hpp"
#include "core/consent/gdpr_panel.hpp"
#include "core/creatives/bundle_creative_panel.hpp"
#include "core/creatives/cache_product_item_labels.hpp"
#include "core/creatives/dynamic_labels_container.hpp"
#include "core/creatives/email_popup.hpp"
#include "core/creatives/store_panel.hpp"
#include "core/creatives/texture_creative_panel.hpp"
#include "core/creatives/view_components.hpp"
#include "core/daily/daily_challenge_calendar.hpp"
#include "core/daily/daily_challenge_panel.hpp"
#include "core/daily/daily_challenge_progress.hpp"
#include "core/daily/daily_gift_controller.hpp"
#include "core/daily/progress_chest_controller.hpp"
#include "core/endless/endless_promo_independence_presenter.hpp"
#include "core/endless/endless_promo_presenter.hpp"
#include "core/endless/endless_promo_progress_panel.hpp"
#include "core/endless/success_popup.hpp"
#include "core/social/social_platform.hpp"
#include "core/social/social_popups.hpp"
#include "core/store/placeholder_store.hpp"
#include "core/vendors/app_metrica.hpp"
#include "core/wheel/wheel_offer_presenter.hpp"
#include "engine/scene/component_registry.hpp"
#include "sdk/bundle/creative_bundle.hpp"

namespace Kelvane::Core {

void RegisterCoreComponents(ComponentRegistry& registry) {
  registry.Add<Bootstrapper, CoreInstaller>();
  registry.Add<AudioInvoker, ButtonAudioInvoker, AudioDisabler>();
  RegisterPanelComponents(registry);
  // The two placeholders are bound as panels in `BindOutsideWorld`, the other three in
  // `CorePanelsInstaller`. A panel class thus has two entries, one here and one binding, and
  // neither stands in for the other.
  registry.Add<AdsCountdownPanel, BannerBackground, PlaceholderAdPanel, PlaceholderBanner, RewardLoadErrorPopup>();
  registry.Add<LimitedTimeOffer, LimitedTimeOffersContainer>();
  registry.Add<AppMetricaActivator>();
  // `CorePanelsInstaller` binds the consent panel as `GdprPanelBase` and names neither of the two
  // concrete classes, so the binding would still build if one of them were dropped here.
  registry.Add<GdprPanel, NativeGdprPanel, ConsentFormPopup>();
  registry.Add<RatePopup, SupportPopup, ContactUsAlertPanel, ReviewPromptPopup, EmailPopup>();
  // One registration serves every template of a class: `DoubleBonusPanel` is bound for a campaign
  // creative, the month chest, the daily gift and the progress chest. Of this group, only
  // `DynamicLabelsContainer` is also allowed in bundles.
  registry.Add<TextureCreativePanel, DoubleBonusPanel, BundleCreativePanel, DynamicLabelsContainer,
               CacheProductItemLabels>();
  registry.Add<StorePurchaseSheet, StorePanel, StoreItem, StoreOfferElement>();
  // `SuccessPopup` also serves the wheel offer, with another template and id, so it does not
  // belong to the endless promo alone.
  registry.Add<EndlessPromoProgressPanel, EndlessPromoTooltipItem, EndlessPromoChainPresenter,
               EndlessPromoIndependencePresenter, SuccessPopup>();
  registry.Add<AnimatorViewComponent, ButtonViewComponent, ExtraPanelsViewComponent>();
  registry.Add<BattlePassLto>();
  registry.Add<BattlePassRewardItem, BattlePassRewardClaimerView, BattlePassProductItem, BattlePassScrollItem,
               BattlePassScrollView, BattlePassTooltipItem, BattlePassTutorialView, BattlePassPanel>();
  registry.Add<BattlePassProgressUpdaterLevelCounter, BattlePassProgressUpdaterScroller, BattlePassProgressProcessor>();
  registry.Add<DailyChallengeCalendarController, DailyChallengeDayController, DailyChallengeMonthController,
               DailyChallengePanel, DailyChallengeProgressController, DailyChallengeProgressGiftController,
               DailyGiftController, ProgressChestController>();
  // All but `WheelOfferPresenter` are in the bundle list below as well.
  registry.Add<WheelOfferPresenter, WheelOfferCreativeControls, WheelOfferPanel, WheelOfferSpin,
               WheelRewardViewComponent>();
  // The SDK has places of the same short names.
  registry.AddAs<ProductPlaceView>("Core.ProductPlaceView");
  // The prefix is part of the name. The bundle list has to spell it the same way, since the bare
  // `ProductItemView` is a different entry.
  registry.AddAs<ProductItemView>("Core.ProductItemView");
  registry.AddAs<ProductsContainer>("Core.ProductsContainer");
  // These are plain strings that the compiler does not compare with the classes above, so a
  // renamed class has to be renamed here by hand. `LocalizedText`, `key`, `Slider` and `Animator`
  // come from no `Add` in this function. Each entry is a literal, so its pointer stays valid for
  // the whole run.
  for (const char* allowed :
       {"LocalizedText", "key", "DynamicLabelsContainer", "Core.ProductPlaceView", "Core.ProductItemView",
        "Core.ProductsContainer", "EndlessPromoProgressPanel", "EndlessPromoTooltipItem", "Slider",
        "WheelOfferCreativeControls", "WheelOfferPanel", "WheelOfferSpin", "WheelRewardViewComponent",
        "AnimatorViewComponent", "ButtonViewComponent", "ExtraPanelsViewComponent", "Animator"})
    Tovrik::CreativeBundle::Allow(allowed);
}

}  // namespace Kelvane::Core
