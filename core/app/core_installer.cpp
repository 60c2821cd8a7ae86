#include "core/app/core_installer.hpp"

#include "core/ads/banner_background_enabler.hpp"
#include "core/ads/max_mediator.hpp"
#include "core/ads/max_mediator_config.hpp"
#include "core/ads/placeholder/placeholder_ad_network.hpp"
#include "core/ads/placeholder/placeholder_ad_panel.hpp"
#include "core/ads/placeholder/placeholder_banner.hpp"
#include "core/analytics/analytics_profile.hpp"
#include "core/analytics/analytics_service.hpp"
#include "core/analytics/attribution_backend.hpp"
#include "core/analytics/framework_events.hpp"
#include "core/app/base_app.hpp"
#include "core/app/bindings.hpp"
#include "core/assets/asset_load_service.hpp"
#include "core/assets/content_catalog.hpp"
#include "core/attribution/ad_revenue.hpp"
#include "core/attribution/adjust_controller.hpp"
#include "core/attribution/attribution_config.hpp"
#include "core/attribution/currency_rates.hpp"
#include "core/attribution/ltv_tracker.hpp"
#include "core/attribution/media_source_updater.hpp"
#include "core/attribution/mistplay_controller.hpp"
#include "core/audio/audio_config.hpp"
#include "core/audio/audio_service.hpp"
#include "core/battle_pass/battle_pass_config.hpp"
#include "core/battle_pass/battle_pass_lto_template_provider.hpp"
#include "core/battle_pass/battle_pass_profile.hpp"
#include "core/battle_pass/battle_pass_promo_panel_provider.hpp"
#include "core/battle_pass/battle_pass_service.hpp"
#include "core/battle_pass/panel/battle_pass_panel.hpp"
#include "core/campaigns/banner_filter_based_on_tovrik.hpp"
#include "core/campaigns/hot_session_start_trigger.hpp"
#include "core/campaigns/interstitial_campaigns.hpp"
#include "core/campaigns/profile_cleaner_service.hpp"
#include "core/campaigns/rewarded_video_products.hpp"
#include "core/campaigns/tovrik_campaigns.hpp"
#include "core/campaigns/tovrik_initializer.hpp"
#include "core/campaigns/tovrik_remote_config.hpp"
#include "core/campaigns/tovrik_server_time.hpp"
#include "core/campaigns/tovrik_service.hpp"
#include "core/campaigns/transactions_tracker.hpp"
#include "core/common/app_lifetime.hpp"
#include "core/common/engine_events_facade.hpp"
#include "core/common/platform_navigation_stack.hpp"
#include "core/common/user_info.hpp"
#include "core/config/common_config.hpp"
#include "core/config/config_service.hpp"
#include "core/config/remote_config_service.hpp"
#include "core/consent/consent_platform.hpp"
#include "core/consent/gdpr.hpp"
#include "core/consent/google_consent.hpp"
#include "core/creatives/email_processor.hpp"
#include "core/creatives/news_gift_processor.hpp"
#include "core/daily/daily_challenge_event_service.hpp"
#include "core/daily/daily_challenge_events.hpp"
#include "core/daily/daily_challenge_processor.hpp"
#include "core/daily/daily_challenge_profile.hpp"
#include "core/daily/daily_challenge_service.hpp"
#include "core/daily/daily_gift_processor.hpp"
#include "core/daily/progress_chest_processor.hpp"
#include "core/deep_links/deep_link_campaigns_service.hpp"
#include "core/device/memory_service.hpp"
#include "core/device/native_service.hpp"
#include "core/endless/endless_promo_processor.hpp"
#include "core/haptics/vibration_service.hpp"
#include "core/levels/level_loading_service.hpp"
#include "core/levels/level_progress_service.hpp"
#include "core/levels/level_provider_service.hpp"
#include "core/localization/string_table_localizer.hpp"
#include "core/marketing/campaign_steps.hpp"
#include "core/marketing/price_info.hpp"
#include "core/marketing/purchase_handler.hpp"
#include "core/marketing/tovrik_config.hpp"
#include "core/modules/module_history.hpp"
#include "core/modules/module_load_service.hpp"
#include "core/navigation/navigation_service.hpp"
#include "core/network/network_service.hpp"
#include "core/network/network_time_service.hpp"
#include "core/notifications/notification_service.hpp"
#include "core/notifications/notifications_config.hpp"
#include "core/notifications/notifications_platform.hpp"
#include "core/notifications/push_service.hpp"
#include "core/panels/panel_bindings.hpp"
#include "core/panels/panel_helper.hpp"
#include "core/panels/panel_interface.hpp"
#include "core/panels/recycled_containers.hpp"
#include "core/panels/tab_bar/tab_bar_instruction.hpp"
#include "core/profile/common_profile.hpp"
#include "core/refill/refill_service.hpp"
#include "core/saves/profile_service.hpp"
#include "core/social/social_config.hpp"
#include "core/social/social_platform.hpp"
#include "core/social/social_service.hpp"
#include "core/store/placeholder_store.hpp"
#include "core/system_view/exit_service.hpp"
#include "core/system_view/fullscreen_spinner.hpp"
#include "core/system_view/screen_blur.hpp"
#include "core/system_view/system_view.hpp"
#include "core/vendors/app_metrica.hpp"
#include "core/vendors/facebook_installer.hpp"
#include "core/vendors/firebase_services.hpp"
#include "core/vendors/vendor_drivers.hpp"
#include "core/wallet/wallet.hpp"
#include "core/wheel/wheel_offer_processor.hpp"
#include "engine/assets/asset_catalog.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Kelvane::Core {
namespace {

// Small objects that the services and panels ask for. Those marked `NonLazy` are made at start-up
// even if nobody asks for them; the others wait for the first request.
void BindHelpers(Container& container) {
  container.Bind<AppLifetime>().NonLazy();
  container.Bind<PanelHelper>();
  container.Bind<RecycledContainerManager>();
  container.Bind<PlatformNavigationStack>().As<IPlatformNavigationStack>().NonLazy();
  container.Bind<EngineEventsFacade>().WithBases();
  // A type nested in `NavigationService`, with a binding of its own: the service itself is bound
  // separately in `BindServices`.
  container.Bind<NavigationService::Request>();
  container.Bind<TabBarInstruction>();
  container.Bind<StringTables>();
  // The argument is worked out here, at bind time, from the core's own `NonConsumableType`, and
  // the finished value is what the container holds.
  container.BindValue(WalletEnumeration::OfNonConsumables<NonConsumableType>());
  BindFrameworkEvents(container);
}

/// What a back end or a vendor's library would do.
void BindOutsideWorld(Container& container) {
  // Found only as `IAssetCatalog`. `Bootstrapper::StartApp` calls `ContentCatalog::ClearCache` on
  // the class itself, because at that point the container has not run yet.
  container.Bind<ContentCatalog>().As<IAssetCatalog>();
  // `As` lists every type under which the object can be found, so the class names itself too where
  // code needs more than the interface. `DesktopShareSheet`, below, does not, and can be had only
  // as `IShareSheet`.
  container.Bind<PlaceholderAdNetwork>().As<PlaceholderAdNetwork, IMediationSdk, IHeaderBidding>();
  // Unlike the ad network above, the store is made at start-up and not at the first request.
  container.Bind<PlaceholderStore>().As<PlaceholderStore, IStore>().NonLazy();
  BindPanel<PlaceholderAdPanel>(container, Utilities::AssetReference("templates/ads/placeholder_ad"),
                                {PanelParentType::Overlay, Ids::PlaceholderAdId});
  BindPanel<PlaceholderBanner>(container, Utilities::AssetReference("templates/ads/placeholder_banner"),
                               {PanelParentType::Overlay, Ids::PlaceholderBannerId});
  for (const auto vendor :
       std::initializer_list<std::string_view>{Vendors::Tovrik, Vendors::Firebase, Vendors::AppMetrica}) {
    // The loop makes three bindings of one class under one interface. The vendor's name goes into
    // `Bind` and is the id as well, so asking for `IAnalyticsBackend` with the id
    // `Vendors::Firebase` gives the backend that was bound with that same name.
    container.Bind<JournalAnalyticsBackend>(vendor).As<IAnalyticsBackend>().WithId(vendor);
  }
  container.Bind<DesktopAttributionBackend>().As<DesktopAttributionBackend, IAttributionBackend>();
  container.Bind<DesktopAdQualitySdk>().As<IAdQualitySdk>();
  container.Bind<DesktopConsentPlatform>().As<IConsentPlatform>();
  container.Bind<DesktopShareSheet>().As<IShareSheet>();
  container.Bind<DesktopMailClient>().As<IMailClient>();
  container.Bind<DesktopReviewPrompt>().As<IReviewPrompt>();
  // This panel is bound here, next to the `DesktopReviewPrompt`, and not with the other system
  // popups in `CorePanelsInstaller`. Its class is registered in `RegisterCoreComponents`.
  BindPanel<ReviewPromptPopup>(container, Utilities::AssetReference("templates/system/review_prompt"),
                               {PanelParentType::System, Ids::ReviewPromptId});
  container.Bind<DesktopPushSdk>().As<DesktopPushSdk, IPushSdk>();
  container.Bind<DesktopNotificationsPlatform>().As<DesktopNotificationsPlatform, INotificationsPlatform>();
  container.Bind<DesktopFirebaseSdk>().As<DesktopFirebaseSdk, IFirebaseSdk>();
  container.Bind<DesktopAppMetricaSdk>().As<DesktopAppMetricaSdk, IAppMetricaSdk>();
  container.Bind<DesktopSocialNetworkSdk>().As<DesktopSocialNetworkSdk, ISocialNetworkSdk>();
}

// Declared ahead because `BindServices` calls `BindCampaigns`, which in turn calls the other two,
// and all three are defined further down.
void BindCampaigns(Container& container);
void BindBattlePass(Container& container);
void BindDailyFeatures(Container& container);

// Binds each service so that it is found as itself, as its described bases and as `Service`. A
// development build loads the services one by one and other builds load them together, so the
// place of a call in this function can change how a development start runs. What a service needs
// from another is settled by the dependencies it collects, not by its place here.
void BindServices(Container& container) {
  BindService<MemoryService, NativeService, DeepLinkCampaignsService, NavigationService, SystemView, SocialService,
              StaticLogoHider, UserInfo>(container);
  BindService<ConfigService, RemoteConfigService, ProfileService, NetworkService, NetworkTimeService>(container);
  BindService<AnalyticsService, FullscreenSpinner, Wallet, AudioService, AssetLoadService>(container);
  BindService<RefillService, ExitService, ModuleLoadService, VibrationService, StringTableLocalizer>(container);
  BindService<FirebaseInitializer, CrashlyticsController, FirebaseMessagingInitializer, AppMetricaController>(
      container);
  BindService<TovrikDriver, FirebaseDriver, AppMetricaDriver>(container);
  // One call makes one binding for each class, from left to right: these three become three
  // separate services, with `LevelProviderService` bound first.
  BindService<LevelProviderService, LevelLoadingService, LevelProgressService>(container);
  BindService<ScreenBlurV2, MaxMediator, BannerBackgroundEnabler>(container);
  // The same chain as in `BindWithParents`, but without `Also<Service>`: this line makes the
  // object at start-up and does not itself add it to the services that the bootstrapper loads.
  container.Bind<BlurController>().WithBases().NonLazy();
  // Has to stay ahead of the consent services that follow, for the reason given there.
  BindCampaigns(container);
  // After the campaign runner's services, so that a build that starts its services one at a time has the marketing
  // SDK's start under way while the player answers.
  BindService<Gdpr, GoogleConsentLoader, GoogleConsent, NotificationService, UserConsent, OneSignalService>(container);
  BindService<AdjustController, MediaSourceUpdater, CurrencyRates, FirebaseLTVTracker, FirebaseAdRevenue>(container);
  BindService<AdjustAdRevenue, IronSourceAdRevenue, MistplayController, FacebookInstaller>(container);
}

/// The campaign runner, the products it grants and the triggers that ask spots by themselves.
void BindCampaigns(Container& container) {
  BindService<ProfileCleanerService, TovrikInitializer, TransactionsTracker, TovrikServerTime, TovrikRemoteConfig>(
      container);
  BindService<TovrikService, TovrikCampaigns, HotSessionStartTrigger, BannerFilterBasedOnTovrik>(container);
  // Binds a profile section, a config section and panels as well as a service, so the sections
  // listed in `InstallBindings` are not all that there are.
  BindBattlePass(container);
  // Callers see just the interfaces of these two, and they are made when first needed.
  container.Bind<InterstitialCampaigns>().As<IInterstitialCampaigns>();
  container.Bind<RewardedVideoProducts>().As<IRewardedVideoProducts>();
  // Made at start-up, so that it exists before anyone asks the container for it.
  container.Bind<PurchaseHandler>().NonLazy();
  container.Bind<PriceList>();
  // The processors share the interface `IBonusProcessor`, and the id selects one. A new processor
  // needs an id that no other has. `Ids::EmailId` is also the id of the `EmailPopup` in
  // `CorePanelsInstaller`.
  container.Bind<EmailProcessor>().As<IBonusProcessor>().WithId(Ids::EmailId);
  container.Bind<NewsGiftProcessor>().As<IBonusProcessor>().WithId(Ids::NewsFeedId);
  // This id, and those of the chain and the wheel below, are also the ids of the matching
  // presenters in `CorePanelsInstaller`. Processor and panel are joined by that id alone, so a
  // change has to reach both.
  container.Bind<EndlessPromoIndependentProcessor>().As<IBonusProcessor>().WithId(Ids::EndlessPromoIndependentBundleId);
  container.Bind<EndlessPromoChainProcessor>().As<IBonusProcessor>().WithId(Ids::EndlessPromoChainBundleId);
  container.Bind<WheelOfferProcessor>().As<IBonusProcessor>().WithId(Ids::WheelOfferBundleId);
  BindDailyFeatures(container);
}

/// The season pass, all in one place: its save, its configuration, the service that makes a pass of each offer whose
/// campaign shows the screen `Ids::BattlePassId`, the panel under that id with its info panel, and the home page's
/// widget for an offer whose badge asks for `Ids::BattlePassLtoTemplateId`, and the pass's promo under
/// `Ids::BattlePassPromoId`.
void BindBattlePass(Container& container) {
  // The pass's sections are bound through the same helpers as the core's others, so they too are
  // found as `ProfileSection` and `ConfigSection`.
  BindProfileSection<BattlePassProfile>(container);
  BindConfigSection<BattlePassConfig>(container);
  BindService<BattlePassService>(container);
  container.Bind<BattlePassLtoTemplateProvider>().As<ILtoTemplateProvider>();
  using Utilities::AssetReference;
  // The pass goes under the game parent, while its info panel and promo go under the system
  // parent.
  BindPanel<BattlePassPanel>(container, AssetReference("templates/battle_pass/panel"),
                             {PanelParentType::Game, Ids::BattlePassId});
  // The info screen needs no class of its own: a plain `Panel` with this template does. `Panel` is
  // bound for other screens too, so the id is what identifies this one.
  BindPanel<Panel>(container, AssetReference("templates/battle_pass/info"),
                   {PanelParentType::System, Ids::BattlePassInfoId});
  BindPanel<CreativePanel>(container, AssetReference("templates/battle_pass/promo"),
                           {PanelParentType::System, Ids::BattlePassPromoId});
  // Found as itself, without an interface or id, and made when first asked for.
  container.Bind<BattlePassPromoPanelProvider>();
}

/// The daily challenge calendar with its month chests, the daily gift and the progress chest: each processor answers
/// under its campaign's screen id, both as the runner's step and as itself for the views.
void BindDailyFeatures(Container& container) {
  BindService<DailyChallengeService, DailyChallengeEventService>(container);
  // `NonLazy` has the processor exist from start-up, where it is also found as `IInitializable`.
  // Its id is shared with the month chest's `DoubleBonusPanel` in `CorePanelsInstaller`, just as
  // the two processors below share theirs with the daily gift's and the progress chest's panels.
  container.Bind<DailyChallengeProcessor>()
      .As<IBonusProcessor, DailyChallengeProcessor>()
      .WithId(Ids::DailyChallengeChestPopupId)
      .Also<IInitializable>()
      .NonLazy();
  container.Bind<DailyGiftProcessor>()
      .As<IBonusProcessor, DailyGiftProcessor>()
      .WithId(Ids::DailyGiftId)
      .Also<IInitializable>()
      .NonLazy();
  // Has neither `IInitializable` nor `NonLazy`, unlike the two above, so it is made only when
  // something asks for it.
  container.Bind<ProgressChestProcessor>().As<IBonusProcessor, ProgressChestProcessor>().WithId(Ids::ProgressChestId);
  BindDailyChallengeEvents(container);
}

}  // namespace

// Ties each name in quotes to the member behind it. The string is separate from the identifier:
// renaming a member does not rename its entry, and the two have to be kept in step by hand.
void CoreInstaller::Describe(Type<CoreInstaller>& type) {
  type.Bases<Installer>();
  type.Field("_systemCamera", &CoreInstaller::_systemCamera);
  type.Field("_gamePopupsRoot", &CoreInstaller::_gamePopupsRoot);
  type.Field("_systemPopupsRoot", &CoreInstaller::_systemPopupsRoot);
  type.Field("_overlayPopupsRoot", &CoreInstaller::_overlayPopupsRoot);
  type.Field("_staticSplashPanel", &CoreInstaller::_staticSplashPanel);
}

// Only describes what can be made; the sections and services are not resolved in this function.
// The tools that `StartApp` is given bind after this, so they can count on what is bound here.
void CoreInstaller::InstallBindings(Container& container) {
  BindSceneObjects(container);
  BindHelpers(container);
  BindOutsideWorld(container);
  // A new section of the core belongs in one of these two lists. `CheckBinds` reports a section
  // that the container cannot give, and names the method to bind it with.
  BindProfileSection<CommonProfile, AnalyticsProfile, DailyChallengeProfile>(container);
  BindConfigSection<AudioConfig, CommonConfig, AnalyticsConfig, TovrikConfig, MaxMediatorConfig, SocialConfig,
                    NotificationsConfig, AttributionConfig>(container);
  BindServices(container);
}

// Hands over objects that exist in the scene already, so the container does not make them. The
// camera and the three popup roots are dereferenced here, so the scene has to have set them before
// the installers run.
void CoreInstaller::BindSceneObjects(Container& container) const {
  Node& root = GetNode().GetScene().Root();
  // `StartApp` resolves this same object at its end to start the game. It has to sit on the
  // scene's root node itself.
  container.BindInstance(root.RequireComponent<BaseApp>());
  container.BindInstance(root).WithId(Ids::RootTransform);
  container.BindInstance(*_systemCamera).WithId(Ids::SystemCameraId);
  // The three popup roots are all of type `RectTransform`, so without their ids a request could
  // not say which one it wants.
  container.BindInstance(*_gamePopupsRoot).WithId(Ids::GamePopupsRootId);
  container.BindInstance(*_systemPopupsRoot).WithId(Ids::SystemPopupsRootId);
  container.BindInstance(*_overlayPopupsRoot).WithId(Ids::OverlayPopupsRootId);
  // The one binding here that the container makes itself: it gets a plain pointer to the scene's
  // camera, which therefore has to outlive it.
  container.Bind<ModuleHistory>(_systemCamera.Get()).WithBases();
  // The splash is a panel that the scene refers to, not a template to be loaded. Only the id and
  // the option are named, so the parent keeps its default, and `ShowAtStart` replaces a call to
  // show it.
  BindPanel<Panel>(container, _staticSplashPanel, {.Id = Ids::StaticSplashId, .Options = PanelOptions::ShowAtStart});
}

}  // namespace Kelvane::Core
