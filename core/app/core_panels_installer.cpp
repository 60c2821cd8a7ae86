/*
 * Binds the framework's panels, each with a template, a parent and mostly an id under which it is
 * asked for. The templates come from two places: fields that `Describe` exposes by name, and asset
 * paths written out in `InstallBindings`. A class may be bound several times with different
 * templates, and then the id alone separates the screens. For campaign and daily screens, the id
 * is also the link to the processor that `CoreInstaller` binds.
 */
#include "core/app/core_panels_installer.hpp"

#include "core/ads/ads_countdown_panel.hpp"
#include "core/ads/banner_background.hpp"
#include "core/ads/reward_load_error_popup.hpp"
#include "core/common/binding_ids.hpp"
#include "core/consent/consent_platform.hpp"
#include "core/consent/gdpr_panel.hpp"
#include "core/creatives/bundle_creative_panel.hpp"
#include "core/creatives/email_popup.hpp"
#include "core/creatives/store_panel.hpp"
#include "core/creatives/texture_creative_panel.hpp"
#include "core/daily/daily_challenge_panel.hpp"
#include "core/endless/endless_promo_independence_presenter.hpp"
#include "core/endless/endless_promo_presenter.hpp"
#include "core/endless/success_popup.hpp"
#include "core/marketing/tovrik_config.hpp"
#include "core/panels/error_panel.hpp"
#include "core/panels/panel_bindings.hpp"
#include "core/social/social_popups.hpp"
#include "core/store/placeholder_store.hpp"
#include "core/system_view/exit_popup.hpp"
#include "core/system_view/info_panel.hpp"
#include "core/system_view/localization_panel.hpp"
#include "core/wheel/wheel_offer_presenter.hpp"
#include "engine/host/host.hpp"

namespace Kelvane::Core {

// The strings are the names of the template fields and do not follow a renamed member, so both
// have to be changed together.
void CorePanelsInstaller::Describe(Type<CorePanelsInstaller>& type) {
  type.Bases<Installer>();
  type.Field("_loading", &CorePanelsInstaller::_loading);
  type.Field("_appSplash", &CorePanelsInstaller::_appSplash);
  type.Field("_exitPopup", &CorePanelsInstaller::_exitPopup);
  type.Field("_consentBackground", &CorePanelsInstaller::_consentBackground);
  type.Field("_gdprAndroid", &CorePanelsInstaller::_gdprAndroid);
  type.Field("_gdprIos", &CorePanelsInstaller::_gdprIos);
  type.Field("_gdprOther", &CorePanelsInstaller::_gdprOther);
  type.Field("_consentForm", &CorePanelsInstaller::_consentForm);
  type.Field("_errorPanel", &CorePanelsInstaller::_errorPanel);
  type.Field("_infoPanel", &CorePanelsInstaller::_infoPanel);
  type.Field("_spin", &CorePanelsInstaller::_spin);
  type.Field("_interLoaderPanel", &CorePanelsInstaller::_interLoaderPanel);
  type.Field("_rewardLoaderPanel", &CorePanelsInstaller::_rewardLoaderPanel);
  type.Field("_bannerBackground", &CorePanelsInstaller::_bannerBackground);
  type.Field("_rewardLoadError", &CorePanelsInstaller::_rewardLoadError);
  type.Field("_ratePopup", &CorePanelsInstaller::_ratePopup);
  type.Field("_emailPopup", &CorePanelsInstaller::_emailPopup);
  type.Field("_adsCountdown", &CorePanelsInstaller::_adsCountdown);
}

void CorePanelsInstaller::InstallBindings(Container& container) {
  using enum PanelParentType;
  // A scene without a loading template shows the splash template for loading as well. `_appSplash`
  // is then bound twice, once under `LoadingId` and once under `AppSplashId`, and callers of
  // either id need not know.
  BindPanel<Panel>(container, _loading.IsEmpty() ? _appSplash : _loading, {System, Ids::LoadingId});
  BindPanel<Panel>(container, _appSplash, {System, Ids::AppSplashId});
  BindPanel<ExitPopup>(container, _exitPopup, {System, Ids::ExitId});
  BindPanel<Panel>(container, _consentBackground, {System, Ids::ConsentBackgroundId});
  const bool android = Host::Current().Platform() == RuntimePlatform::Android;
  // Whichever template is taken, the type and the id are the same, so the code that shows `GdprId`
  // does not depend on the platform. In an editor run the host reports `Editor`, which takes
  // `_gdprOther`.
  BindPanel<GdprPanelBase>(container, android ? _gdprAndroid : _gdprOther, {System, Ids::GdprId});
  BindPanel<ConsentFormPopup>(container, _consentForm, {System, Ids::ConsentFormId});
  BindPanel<ErrorPanel>(container, _errorPanel, {Overlay, Ids::ErrorPanelId});
  using Utilities::AssetReference;
  BindPanel<RatePopup>(container, _ratePopup, {System, Ids::RateId});
  BindPanel<SupportPopup>(container, AssetReference("templates/system/support_popup"), {System, Ids::SupportId});
  BindPanel<ContactUsAlertPanel>(container, AssetReference("templates/system/contact_us_alert"),
                                 {System, Ids::ContactUsAlertId});
  BindPanel<EmailPopup>(container, _emailPopup, {System, Ids::EmailId});
  BindPanel<InfoPanel>(container, _infoPanel, {Overlay, Ids::InfoPanelId});
  BindPanel<Panel>(container, _spin, {Overlay, Ids::SpinId});
  BindPanel<BannerBackground>(container, _bannerBackground, {Game, Ids::BannerBackgroundId});
  // Only the parent is given and the id keeps its default, so the popup is identified by its
  // class. The purchase sheet and the localization panel below are bound the same way.
  BindPanel<RewardLoadErrorPopup>(container, _rewardLoadError, {System});
  // From here, several ids come from `TovrikConfig` and not from `Ids`. This loader and the one
  // for rewards are both plain `Panel`s, so a request needs the id to tell them apart.
  BindPanel<Panel>(container, _interLoaderPanel, {System, TovrikConfig::InterLoaderPanel});
  BindPanel<AdsCountdownPanel>(container, _adsCountdown, {Overlay, TovrikConfig::InterCountdownPanel});
  BindPanel<Panel>(container, _rewardLoaderPanel, {Overlay, TovrikConfig::RewardLoaderPanel});

  // The creative panels of campaigns, under the screen ids that the runner asks for, among the system popups: an offer
  // that a system panel opens, such as the tab bar's settings, shows above it.
  BindPanel<TextureCreativePanel>(container, AssetReference("templates/creatives/fullscreen_creative"),
                                  {System, TovrikConfig::FullscreenCreativePanel});
  // The same class as the full screen creative above, with its own template and id: the difference
  // between the two screens lies in the template.
  BindPanel<TextureCreativePanel>(container, AssetReference("templates/creatives/image_creative"),
                                  {System, TovrikConfig::ImageCreativePanel});
  BindPanel<BundleCreativePanel>(container, AssetReference("templates/creatives/bundle_creative"),
                                 {System, TovrikConfig::BundleCreativePanel});
  // The first of four bindings of `DoubleBonusPanel`; the other three are among the daily features
  // at the end. A change to the class shows on all four screens.
  BindPanel<DoubleBonusPanel>(container, AssetReference("templates/creatives/double_bonus"),
                              {System, TovrikConfig::DoubleBonusPanel});
  BindPanel<StorePanel>(container, AssetReference("templates/store/store_panel"), {System, Ids::StoreId});
  // Shares its id with the `EndlessPromoChainProcessor`, as the independent variant below does
  // with its own processor. Swapping the two ids would pair each presenter with the other's
  // processor.
  BindPanel<EndlessPromoChainPresenter>(container, AssetReference("templates/creatives/endless_chain"),
                                        {System, Ids::EndlessPromoChainBundleId});
  BindPanel<EndlessPromoIndependencePresenter>(container, AssetReference("templates/creatives/endless_independent"),
                                               {System, Ids::EndlessPromoIndependentBundleId});
  // The success popup has an id apart from the promo's own, so the two are separate screens. The
  // wheel's success popup, next, uses the same class with another template.
  BindPanel<SuccessPopup>(container, AssetReference("templates/creatives/endless_success"),
                          {System, Ids::EndlessPromoSuccessId});
  BindPanel<SuccessPopup>(container, AssetReference("templates/creatives/wheel_success"),
                          {System, Ids::WheelOfferSuccessId});
  BindPanel<WheelOfferPresenter>(container, AssetReference("templates/creatives/wheel_offer"),
                                 {System, Ids::WheelOfferBundleId});
  // Goes under the overlay parent, while the store panel itself is a system popup.
  BindPanel<StorePurchaseSheet>(container, AssetReference("templates/store/purchase_sheet"), {Overlay});
  BindPanel<LocalizationPanel>(container, AssetReference("templates/system/localization_panel"), {Overlay});

  // The daily features: the calendar, and the creatives of its month chests (over the calendar, which offers them),
  // of the daily gift and of the progress chest, each a gift or twice as much for a video.
  BindPanel<DailyChallengePanel>(container, AssetReference("templates/daily/challenge_panel"),
                                 {System, Ids::DailyChallengeId});
  // Uses the id of the `DailyChallengeProcessor`, not the calendar's `DailyChallengeId`: the
  // calendar and its chest creative are separate screens.
  BindPanel<DoubleBonusPanel>(container, AssetReference("templates/daily/month_chest_creative"),
                              {System, Ids::DailyChallengeChestPopupId});
  // Shares `DailyGiftId` with the `DailyGiftProcessor`, and the next panel shares
  // `ProgressChestId` with its own processor. A further gift of this kind needs a template and an
  // id here, and a processor bound under that same id.
  BindPanel<DoubleBonusPanel>(container, AssetReference("templates/daily/daily_gift_creative"),
                              {System, Ids::DailyGiftId});
  BindPanel<DoubleBonusPanel>(container, AssetReference("templates/daily/progress_chest_creative"),
                              {System, Ids::ProgressChestId});
}

}  // namespace Kelvane::Core
