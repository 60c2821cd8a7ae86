/*
 * Fills one container with the objects that the app and its modules take as constructor or
 * Construct arguments. InstallBindings is the entry: it passes the same container through the
 * local helpers, which group bindings by subject, then through the binders of the season pass,
 * analytics events, meta data and collections, and finally binds the level services and the
 * scene's own objects itself. Order carries meaning among the purchase handlers and among the link
 * handlers. The scene objects come from described fields, which have to be filled before the
 * installer runs.
 */
#include "game/starter/zovavod_installer.hpp"

#include "core/app/bindings.hpp"
#include "core/levels/level_packs.hpp"
#include "core/wallet/wallet_enumerations.hpp"
#include "engine/scene/node.hpp"
#include "game/analytics/analytics_helper.hpp"
#include "game/analytics/analytics_purchase_handler.hpp"
#include "game/analytics/attribution_milestones.hpp"
#include "game/analytics/event_mode_analytics_events.hpp"
#include "game/analytics/ftue_events_sender.hpp"
#include "game/analytics/game_analytics_events.hpp"
#include "game/analytics/meta_analytics_events.hpp"
#include "game/analytics/old_analytics_profile.hpp"
#include "game/analytics/space_league_analytics_events.hpp"
#include "game/audio/audio_service_wrapper.hpp"
#include "game/audio/meta_audio_service_wrapper.hpp"
#include "game/audio/music_provider.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/campaigns/applied_rewards_provider.hpp"
#include "game/campaigns/endless_purchases_handler.hpp"
#include "game/campaigns/purchase_rewards_handler.hpp"
#include "game/campaigns/purchases_reward_claimer.hpp"
#include "game/campaigns/spot_custom_params_controller.hpp"
#include "game/campaigns/tovrik_service_wrapper.hpp"
#include "game/core_game/rules/runtime_manager.hpp"
#include "game/core_game/scene/level_object_pools.hpp"
#include "game/core_game/sounds/audio_manager.hpp"
#include "game/core_game/tutorials/tutor_progress.hpp"
#include "game/core_game/tutorials/tutorial_config.hpp"
#include "game/data/boosters/boosters_config.hpp"
#include "game/data/boosters/boosters_profile.hpp"
#include "game/data/boosters/game_modules_profile.hpp"
#include "game/data/boosters/paid_counter_type.hpp"
#include "game/data/current/common_levels_progress.hpp"
#include "game/data/current/daily_level.hpp"
#include "game/data/current/locations_config_provider.hpp"
#include "game/data/events/time_limited_events_config.hpp"
#include "game/data/events/time_limited_events_currency.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/data/launch/launch_source_helper.hpp"
#include "game/data/levels/balance_config.hpp"
#include "game/data/levels/daily_track.hpp"
#include "game/data/levels/level_validation.hpp"
#include "game/data/levels/player_progress.hpp"
#include "game/data/meta/locations_rewards_config.hpp"
#include "game/data/meta/meta_analytics_progress.hpp"
#include "game/data/meta/meta_config.hpp"
#include "game/data/meta/meta_currency.hpp"
#include "game/data/meta/meta_locations_cache.hpp"
#include "game/data/meta/meta_progress.hpp"
#include "game/data/offers/lto_profile.hpp"
#include "game/data/rewards/currency_type.hpp"
#include "game/data/rewards_bar/rewards_progress_bar_config.hpp"
#include "game/data/rewards_bar/rewards_progress_bar_profile.hpp"
#include "game/data/space_league/space_league_config.hpp"
#include "game/data/space_league/space_league_currency.hpp"
#include "game/data/space_league/space_league_progress.hpp"
#include "game/data/tutorials/meta_tutorial_progress.hpp"
#include "game/meta/areas/areas_tabs_provider.hpp"
#include "game/meta/assets/meta_data_installer.hpp"
#include "game/meta/collections/collections_installer.hpp"
#include "game/meta/offers/lto_animations_manager.hpp"
#include "game/meta/offers/time_limited_event_lto_provider.hpp"
#include "game/navigation/link_navigator_instruction.hpp"
#include "game/navigation/tips_tag_provider.hpp"
#include "game/notifications/notification_scheduler.hpp"
#include "game/notifications/notifications_profile.hpp"
#include "game/notifications/user_actions_analysis_service.hpp"
#include "game/rewards_bar/rewards_progress_bar_service.hpp"
#include "game/starter/deep_links_handler.hpp"
#include "game/starter/max_mediator_manager.hpp"
#include "game/starter/progress_restorer.hpp"
#include "game/starter/zovavod_pass_installer.hpp"
#include "game/ui/tutorials/tutorial_container.hpp"

namespace Kelvane::Zovavod {
namespace {

// Profile sections hold a player's own state and config sections hold settings, so a new section
// has to go through the call of its kind. The season pass is the exception to this list:
// BindZovavodPass binds its config and its profile section along with the rest of the pass.
void BindSections(Container& container) {
  Core::BindProfileSection<PlayerProgress, BoostersProfile, GameModulesProfile>(container);
  Core::BindProfileSection<MetaProgress, TimeLimitedEventsProgress, SpaceLeagueProgress>(container);
  Core::BindProfileSection<MetaAnalyticsProgress, MetaLocationsCache>(container);
  Core::BindProfileSection<TutorProgress, FtueProfile, MetaTutorialProgress>(container);
  Core::BindProfileSection<LtoProfile>(container);
  Core::BindProfileSection<RewardsProgressBarProfile>(container);
  Core::BindConfigSection<RewardsProgressBarConfig>(container);
  Core::BindConfigSection<TutorialConfig, BalanceConfig, BoostersConfig, MetaConfig, TimeLimitedEventsConfig>(
      container);
  Core::BindConfigSection<LocationsRewardsConfig, RestorerConfig, CustomMaxMediatorConfig>(container);
  Core::BindConfigSection<CustomAnalyticsConfig, SpaceLeagueConfig>(container);
  Core::BindProfileSection<NotificationsProfile>(container);
  Core::BindProfileSection<AnalyticsProfile>(container);
}

// Tells the wallet which of the game's enums name things it can hold, then binds the classes that
// work with them. The four enumerations are values of one type, Core::WalletEnumeration, so they
// make up a set and none of them replaces another.
void BindCurrencies(Container& container) {
  container.BindValue(Core::WalletEnumeration::OfCurrencies<CurrencyType>());
  container.BindValue(Core::WalletEnumeration::OfCurrencies<EventCurrencyType>());
  // Events are registered as non-consumables, unlike the three enums around them: such an entry is
  // owned or not owned, with no amount to spend.
  container.BindValue(Core::WalletEnumeration::OfNonConsumables<TimeLimitedEventType>());
  // Paid counters go in as currencies because they carry an amount.
  container.BindValue(Core::WalletEnumeration::OfCurrencies<PaidCounterType>());
  container.Bind<MetaCurrency>();
  // NonLazy asks for this one up front, while its neighbours can wait until something takes them.
  container.Bind<TimeLimitedEventsCurrency>().NonLazy();
  container.Bind<SpaceLeagueCurrency>();
  container.Bind<TimeLimitedEventsProgressController>();
  container.Bind<AreasTabsProvider>();
}

// The category table is bound as a ready value. Of the three classes only AudioServiceWrapper is
// asked for up front; the farm's wrapper and the music provider are made for whoever takes them.
void BindAudio(Container& container) {
  container.BindValue(AudioCategories::All());
  container.Bind<AudioServiceWrapper>().NonLazy();
  container.Bind<MetaAudioServiceWrapper>();
  container.Bind<MusicProvider>();
}

// Also adds an interface to a class that stays available under its own type, whereas As lists
// every type the binding answers to. The two purchase handlers bound with As can therefore be
// reached only through Core::IPurchaseHandler.
void BindCampaigns(Container& container) {
  container.Bind<MaxMediatorManager>().Also<IInitializable>();
  container.Bind<PurchasesRewardClaimer>().Also<IInitializable>();
  // Before the rewards' handler, which counts the purchase: the first payment is the one made before any was counted.
  container.Bind<AnalyticsPurchaseHandler>().As<Core::IPurchaseHandler>();
  container.Bind<PurchaseRewardsHandler>().As<Core::IPurchaseHandler>();
  // Third under the same interface, after analytics and rewards. It uses Also, so it can still be
  // taken by its own type as well.
  container.Bind<EndlessPurchasesHandler>().Also<Core::IPurchaseHandler>();
  container.Bind<TovrikServiceWrapper>().Also<IInitializable>();
  container.Bind<SpotCustomParamsController>().Also<IInitializable>();
  container.Bind<AppliedRewardsProvider>();
  container.Bind<LtoAnimationsManager>();
  container.Bind<TimeLimitedEventLtoProvider>();
}

void BindLinks(Container& container) {
  container.Bind<LaunchSourceHelper>().NonLazy();
  // In this order, so that the link that opened the app stays pending until a screen can follow it.
  container.Bind<DeepLinksHandler>().Also<IInitializable>();
  // Serves the navigator as an instruction and also takes part in start-up through IInitializable,
  // where its place after DeepLinksHandler counts. One binding with both interfaces keeps this a
  // single object.
  container.Bind<LinkNavigatorInstruction>().Also<Core::INavigatorInstruction, IInitializable>();
}

}  // namespace

// The strings are the keys under which the scene's data reaches these private fields. Renaming a
// member is harmless while its string stays; changing the string cuts the field off from data
// already stored.
void ZovavodInstaller::Describe(Type<ZovavodInstaller>& type) {
  type.Bases<Installer>();
  type.Field("_levelObjectContainer", &ZovavodInstaller::_levelObjectContainer);
  type.Field("_hapticConfig", &ZovavodInstaller::_hapticConfig);
  type.Field("_tutorialContainer", &ZovavodInstaller::_tutorialContainer);
}

// Both Ref fields are dereferenced below, so the level object container and the tutorial container
// must be set in the scene. The haptic settings are a plain value and have no such need.
void ZovavodInstaller::InstallBindings(Container& container) {
  BindSections(container);
  BindCurrencies(container);
  BindAudio(container);
  BindCampaigns(container);
  BindZovavodPass(container);
  BindLinks(container);
  BindGameAnalyticsEvents(container);
  BindMetaAnalyticsEvents(container);
  BindEventModeAnalyticsEvents(container);
  BindSpaceLeagueAnalyticsEvents(container);
  container.Bind<LocationsConfigProvider>();
  container.Bind<ProgressRestorer>();
  Core::BindService<UserActionsAnalysisService>(container);
  Core::BindService<RewardsProgressBarService>(container);
  // As replaces the default list of types, so the scheduler's own type is repeated here; without
  // it the class could be reached only as something to initialize asynchronously.
  container.Bind<NotificationScheduler>().As<NotificationScheduler, Core::IInitializableAsync>();
  BindMetaData(container);
  BindCollections(container);
  container.Bind<AnalyticsHelper>();
  container.Bind<TipsTagProvider>();
  // WithBases makes the one manager available through its base types too, so code can depend on a
  // base without naming RuntimeManager.
  container.Bind<RuntimeManager>().WithBases();
  container.Bind<CommonLevelsProgress>();
  // Available only as the core's daily challenge instruction. The app takes DailyLevelCourse,
  // bound next under its own type, for its daily levels.
  container.Bind<DailyTrack>().As<Core::IDailyChallengeInstruction>();
  container.Bind<DailyLevelCourse>();
  // Wraps the game's validation function in a core type, which lets core code check a level
  // document without depending on the game's headers.
  container.BindValue(Core::LevelDocumentCheck{ValidateLevelDocument});
  // Node is a general type, so the id is what tells this one apart: whoever wants the resting
  // place of pooled level objects has to ask with PropContainerId.
  container.BindInstance(*_levelObjectContainer).WithId(PropContainerId);
  container.Bind<LevelObjectPools>();
  container.Bind<AmbientVoicesRun>();
  // The settings are handed straight to the constructor and are not bound themselves, so other
  // classes see only IHaptic.
  container.Bind<ZovavodHaptic>(_hapticConfig).As<IHaptic>();
  container.BindInstance(*_tutorialContainer);
}

}  // namespace Kelvane::Zovavod
