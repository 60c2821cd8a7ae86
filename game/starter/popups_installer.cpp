/*
 * Binds the game's table of popups and its app-wide panels, and switches the templates of those
 * panels with the space league's look. `InstallBindings` adds the `Popups` list as one value,
 * while the tab bar, the promos, the ad notice and the loading panel are bound directly. There are
 * two ways to have a second look: a popup in the list declares another template together with an
 * id for it, whereas a row of `LookedPanels` keeps its id and has its template replaced.
 * `SystemPopupsLook` does the replacing, driven by its subscriptions to the space mode and the
 * current event.
 */
#include "game/starter/popups_installer.hpp"

#include "core/common/binding_ids.hpp"
#include "core/creatives/texture_creative_panel.hpp"
#include "core/marketing/tovrik_config.hpp"
#include "core/panels/error_panel.hpp"
#include "core/panels/panel_bindings.hpp"
#include "core/panels/tab_bar/tab_bar_panel.hpp"
#include "core/social/social_popups.hpp"
#include "core/system_view/exit_popup.hpp"
#include "core/system_view/loading_panel.hpp"
#include "game/campaigns/hot_session_start_helper.hpp"
#include "game/campaigns/request_campaign_helper.hpp"
#include "game/core_game/popups/lose_popups.hpp"
#include "game/core_game/popups/pause_popup.hpp"
#include "game/core_game/popups/space_level_popups.hpp"
#include "game/core_game/popups/win_popup.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/data/space_league/space_league_progress.hpp"
#include "game/meta/album/collection_popup.hpp"
#include "game/meta/assets/download_popups.hpp"
#include "game/meta/chest/chest_popup.hpp"
#include "game/meta/collections/popups/claim_cards_only_popup.hpp"
#include "game/meta/collections/popups/claim_collection_rewards_popup.hpp"
#include "game/meta/collections/popups/claim_wild_card_popup.hpp"
#include "game/meta/collections/popups/collections_intro_popup.hpp"
#include "game/meta/popups/area_popups.hpp"
#include "game/meta/popups/exchange/exchange_popups.hpp"
#include "game/meta/popups/exchange/exchange_wild_card_popup.hpp"
#include "game/meta/popups/tle_completed_popup.hpp"
#include "game/meta/space_league/leaderboard/leaderboard_popup.hpp"
#include "game/meta/tasks_popup/location_tasks_popup.hpp"
#include "game/meta/tasks_popup/not_enough_stars_popup.hpp"
#include "game/offers/promo_panels.hpp"
#include "game/offers/zovavod_pass/promo_views.hpp"
#include "game/popups/alert_popup.hpp"
#include "game/popups/claim/claim_comeback_rewards_panel.hpp"
#include "game/popups/claim/claim_rewards_popup.hpp"
#include "game/popups/claim/continue_button_popup.hpp"
#include "game/popups/in_app_success_popup.hpp"
#include "game/popups/popups_controller.hpp"
#include "game/popups/popups_table.hpp"
#include "game/popups/rewarded_error_popup.hpp"
#include "game/ui/flying/flying_elements_animator.hpp"
#include "game/ui/panels/settings_panel.hpp"
#include "game/ui/widgets/last_clicks_provider.hpp"
#include "game/ui/widgets/ui_pointer_targets.hpp"

namespace Kelvane::Zovavod {
namespace {

using enum Core::PanelParentType;
using enum PopupModules;
using Key = PopupsProviderKeys;
namespace Id = PopupsKeys;
namespace SpaceId = SpacePopupsKeys;

/// Every popup of the game. A module binds those it has when it starts, and its provider finds them by their keys.
constexpr PopupDeclaration Popups[] = {
    Declare<AlertPopup>(Key::Alert, Id::Alert, "templates/popups/alert", Game, Regular)
        .InSpaceToo(SpaceId::Alert, "templates/popups/space/alert"),
    Declare<AlertPopup>(Key::AlertSmallTitle, Id::SmallAlert, "templates/popups/small_alert", Game, Regular)
        .InSpaceToo(SpaceId::SmallAlert, "templates/popups/space/small_alert"),
    Declare<RewardedErrorPopup>(Key::RewardedError, Id::RewardedError, "templates/popups/rewarded_error", Game, Regular)
        .InSpaceToo(SpaceId::RewardedError, "templates/popups/space/rewarded_error"),
    Declare<RewardedErrorPopup>(Key::CampaignError, Id::CampaignError, "templates/popups/rewarded_error", System,
                                Regular)
        .InSpaceToo(SpaceId::CampaignError, "templates/popups/space/rewarded_error"),
    Declare<InAppSuccessPopup>(Key::InAppSuccess, Id::InAppSuccess, "templates/popups/in_app_success", Game, Regular)
        .InSpaceToo(SpaceId::InAppSuccess, "templates/popups/space/in_app_success"),
    // Bound for the whole app by the core's panels installer.
    Declare<Core::ErrorPanel>(Key::Error, Core::Ids::ErrorPanelId, "", Overlay, Every),
    // A space level loads the level's popups in the league's look as the regular classes, which the space ones extend.
    Declare<PausePopup>(Key::Pause, Id::Pause, "templates/popups/pause", Game, Level)
        .InSpaceToo(Id::Pause, "templates/popups/space/pause"),
    Declare<WinPopup>(Key::Win, Id::Win, "templates/popups/win", Game, Level)
        .InSpaceToo(Id::Win, "templates/popups/space/win"),
    Declare<LoseRevivePopup>(Key::LoseRevive, Id::LoseRevive, "templates/popups/lose_revive", Game, Level)
        .InSpaceToo(Id::LoseRevive, "templates/popups/space/lose_revive"),
    Declare<LosePlayOnPopup>(Key::LosePlayOn, Id::LosePlayOn, "templates/popups/lose_play_on", Game, Level)
        .InSpaceToo(Id::LosePlayOn, "templates/popups/space/lose_play_on"),
    Declare<LoseRestartPopup>(Key::LoseRestart, Id::LoseRestart, "templates/popups/lose_restart", Game, Level)
        .InSpaceToo(Id::LoseRestart, "templates/popups/space/lose_restart"),
    Declare<SpaceRestartPopup>(Key::Restart, SpaceId::Restart, "templates/popups/space/restart", Game, SpaceLevel),
    Declare<AreaLoader>(Key::Loader, "AreaLoader", "templates/popups/area_loader", System, Every),
    // The league's looks of the farm's download and of the album's popups, under ids of their own: entering the league
    // binds them beside the farm's.
    Declare<NoConnectionPopup>(Key::NoConnection, "NoConnection", "templates/popups/no_connection", System, Meta)
        .InSpaceToo("SpaceNoConnection", "templates/popups/space/no_connection"),
    Declare<LocationTasksPopup>(Key::LocationTasks, "LocationTasks", "templates/meta/tasks_popup", Game, Meta),
    Declare<NewAreaPopup>(Key::NewArea, "NewArea", "templates/meta/new_area", Game, Meta),
    Declare<NotEnoughStarsPopup>(Key::NotEnoughStars, "NotEnoughStars", "templates/meta/not_enough_stars", Game, Meta),
    Declare<AreaCompletedPopup>(Key::AreaCompleted, "AreaCompleted", "templates/meta/area_completed", Game, Meta),
    Declare<AlertPopup>(Key::CompletedAllAreas, "CompletedAllAreas", "templates/meta/all_areas_completed", Game, Meta),
    Declare<TleCompletedPopup>(Key::TleCompleted, "TleCompleted", "templates/meta/tle_completed", Game, Meta),
    Declare<AlertPopup>(Key::TleCompleteAllAreas, "TleCompleteAllAreas", "templates/meta/event_all_areas_completed",
                        Game, Meta),
    Declare<PrepareToExchangeCardsPopup>(Key::PrepareToExchangeCardsPopup, "PrepareToExchangeCards",
                                         "templates/meta/collections/prepare_to_exchange", Game, Meta)
        .InSpaceToo("SpacePrepareToExchangeCards", "templates/popups/space/prepare_to_exchange"),
    Declare<ExchangeCardsPopup>(Key::ExchangeCardsPopup, "ExchangeCards", "templates/meta/collections/exchange_cards",
                                Game, Meta)
        .InSpaceToo("SpaceExchangeCards", "templates/popups/space/exchange_cards"),
    Declare<ExchangeCardsInfoPopup>(Key::ExchangeCardsInfoPopup, "ExchangeCardsInfo",
                                    "templates/meta/collections/exchange_info", Game, Meta)
        .InSpaceToo("SpaceExchangeCardsInfo", "templates/popups/space/exchange_info"),
    Declare<ExchangeWildCardPopup>(Key::ExchangeWildCardPopup, "ExchangeWildCard",
                                   "templates/meta/collections/exchange_wild_card", Game, AnyMeta),
    // Over the chest or the claim that it serves.
    Declare<ContinueButtonPopup>(Key::ContinueButton, "ContinueButton", "templates/popups/continue_button", System,
                                 Every),
    // Ready before its first claim, and kept between claims.
    Declare<ClaimRewardsPopup>(Key::ClaimRewards, "ClaimRewards", "templates/popups/claim_rewards", Game, Every,
                               Core::PanelOptions::PreloadAtStart | Core::PanelOptions::KeepInMemory),
    Declare<ClaimComebackRewardsPanel>(Key::ClaimComebackRewards, "ClaimComebackRewards",
                                       "templates/popups/claim_comeback_rewards", Game, Every),
    Declare<ClaimCardsOnlyPopup>(Key::ClaimCardsOnly, "ClaimCardsOnly", "templates/meta/collections/claim_cards_only",
                                 Game, AnyMeta),
    // Over the wild card's claim, a button as large as the screen.
    Declare<TransparentContinueButtonPopup>(Key::TransparentContinueButton, "TransparentContinueButton",
                                            "templates/popups/transparent_continue_button", System, Every),
    Declare<ClaimWildCardPopup>(Key::ClaimWildCardPopup, "ClaimWildCard", "templates/meta/collections/claim_wild_card",
                                Game, AnyMeta),
    Declare<ClaimCollectionRewardsPopup>(Key::ClaimCollectionRewards, "ClaimCollectionRewards",
                                         "templates/meta/collections/claim_collection_rewards", Game, AnyMeta),
    Declare<CollectionsIntroPopup>(Key::CollectionIntro, "CollectionIntro",
                                   "templates/meta/collections/collections_intro", Game, Meta)
        .InSpaceToo("SpaceCollectionIntro", "templates/popups/space/collections_intro"),
    Declare<ChestPopup>(Key::Chest, "Chest", "templates/meta/chest_popup", Game, AnyMeta),
    Declare<ColoredChestPopup>(Key::ColoredChest, "ColoredChest", "templates/meta/colored_chest_popup", Game, Meta)
        .InSpaceToo(SpacePopupsKeys::ColoredChest, "templates/popups/space/colored_chest"),
    Declare<CollectionPopup>(Key::Collection, "Collection", "templates/meta/collections/collection_popup", Game, Meta)
        .InSpaceToo("SpaceCollection", "templates/popups/space/collection_popup"),
    Declare<CollectionsInfo>(Key::CollectionInfo, "CollectionInfo", "templates/meta/collections/collections_info", Game,
                             AnyMeta),
    // The space league's own, on the farm in its look, and the way in, which the farm offers once every area is built.
    Declare<LeaderboardPopup>(Key::Leaderboard, SpacePopupsKeys::Leaderboard, "templates/popups/space/leaderboard",
                              Game, SpaceMeta),
    Declare<AlertPopup>(Key::NewLocation, SpacePopupsKeys::NewLocations, "templates/popups/space/new_locations", Game,
                        SpaceMeta),
    Declare<AlertPopup>(Key::EnterSpace, "EnterSpace", "templates/popups/space/enter_space", Game, Meta),
};

/// The framework's tab bar, and the panels of its tabs under the screen ids that its template names.
void BindTabBar(Container& container) {
  using Utilities::AssetReference;
  // The bar itself goes to the System layer under the framework's own id. The three tab panels
  // after it set only their id, so the rest of their `PanelBinding` stays at its defaults.
  Core::BindPanel<Core::TabBarPanel>(container, AssetReference("templates/panels/tab_bar/tab_bar"),
                                     {System, Core::TabBarPanel::FrameworkTabBarId});
  Core::BindPanel<Core::Panel>(container, AssetReference("templates/panels/tab_bar/settings_panel"),
                               {.Id = "tab_settings"});
  // Like the settings tab, these two are plain `Core::Panel`s: no class of the game stands behind
  // a tab, only a template and an id.
  Core::BindPanel<Core::Panel>(container, AssetReference("templates/panels/tab_bar/rules"), {.Id = "tab_rules"});
  Core::BindPanel<Core::Panel>(container, AssetReference("templates/panels/tab_bar/about"), {.Id = "tab_about"});
}

/// The promos that the pause, win and tasks popups show in their promo slots, by the campaigns' screen ids.
void BindPromos(Container& container) {
  using Utilities::AssetReference;
  // The ids of these three promos stand twice in this file, here and in `LookedPanels`. Class,
  // layer and id have to agree in both places, since nothing else ties a row to the panel that it
  // rebinds.
  Core::BindPanel<PromoBoostersPanel>(container, AssetReference("templates/promos/boosters"),
                                      {Game, "boosters_screen_promo"});
  Core::BindPanel<PromoNoAdsPanel>(container, AssetReference("templates/promos/no_ads"), {Game, "no_ads_screen_promo"});
  Core::BindPanel<PromoTLEPanel>(container, AssetReference("templates/promos/modes"), {Game, "modes_screen_promo"});
}

/// The notice that an interstitial ad comes next, which the interstitial step finds by its id.
void BindInterInform(Container& container) {
  // Bound with the regular template. The row with the same id in `LookedPanels` replaces it with
  // the league's, so a new path for the regular look has to be changed in both places.
  Core::BindPanel<Core::Panel>(container, Utilities::AssetReference("templates/popups/inter_inform"),
                               {System, Core::TovrikConfig::InterInformPanel});
}

/// A panel of the app whose template changes with the space league's look.
struct LookedPanel {
  using Rebinder = void (*)(Container& container, const Utilities::AssetReference& reference, Core::PanelBinding how);

  // Template paths: `Space` is used while the league's look is on, `Regular` at all other times,
  // time-limited events included. Both are views of string literals, so a row owns nothing and the
  // table can be built at compile time.
  std::string_view Regular;
  std::string_view Space;
  // Layer and id are the same in both looks, so code that names the panel by its id need not know
  // which look is on.
  Core::PanelParentType Layer;
  std::string_view Id;
  // Remembers the panel's class in the form of a plain function pointer. Rows for different
  // classes can so share one array, and the loop that goes over them needs no knowledge of the
  // classes.
  Rebinder Rebind;
};

// Makes one row of the table. No argument mentions `TPanel`, so it cannot be deduced and has to be
// written out, as in `Look<Core::ExitPopup>(...)`.
template <class TPanel>
constexpr LookedPanel Look(std::string_view regular, std::string_view space, Core::PanelParentType layer,
                           std::string_view id) {
  // The lambda captures nothing, which is what lets it convert to `Rebinder`. All that it needs
  // besides the class therefore has to come in through its parameters.
  return {regular, space, layer, id,
          [](Container& container, const Utilities::AssetReference& reference, Core::PanelBinding how) {
            Core::RebindPanel<TPanel>(container, reference, how);
          }};
}

// An app-wide panel with a league look needs a row here: one left out is not touched by
// `RebindPanels` and keeps its template in every mode. The ad notice and the ad loader are both
// plain `Core::Panel`s, so their ids, not their class, tell them apart.
constexpr LookedPanel LookedPanels[] = {
    Look<Core::ExitPopup>("templates/system/exit_popup", "templates/popups/space/exit_popup", System,
                          Core::Ids::ExitId),
    Look<Core::RatePopup>("templates/popups/rate_popup", "templates/popups/space/rate_popup", System,
                          Core::Ids::RateId),
    Look<Core::SupportPopup>("templates/system/support_popup", "templates/popups/space/support_popup", System,
                             Core::Ids::SupportId),
    Look<Core::ContactUsAlertPanel>("templates/system/contact_us_alert", "templates/popups/space/contact_us_alert",
                                    System, Core::Ids::ContactUsAlertId),
    Look<Core::ErrorPanel>("templates/popups/error_panel", "templates/popups/space/error_panel", Overlay,
                           Core::Ids::ErrorPanelId),
    Look<Core::Panel>("templates/popups/inter_inform", "templates/popups/space/inter_inform", System,
                      Core::TovrikConfig::InterInformPanel),
    Look<Core::Panel>("templates/ads/inter_loader", "templates/popups/space/inter_loader", System,
                      Core::TovrikConfig::InterLoaderPanel),
    Look<Core::TextureCreativePanel>("templates/creatives/image_creative", "templates/popups/space/image_creative",
                                     System, Core::TovrikConfig::ImageCreativePanel),
    Look<PromoBoostersPanel>("templates/promos/boosters", "templates/popups/space/boosters_promo", Game,
                             "boosters_screen_promo"),
    Look<PromoNoAdsPanel>("templates/promos/no_ads", "templates/popups/space/no_ads_promo", Game,
                          "no_ads_screen_promo"),
    Look<PromoTLEPanel>("templates/promos/modes", "templates/popups/space/modes_promo", Game, "modes_screen_promo"),
    Look<PromoZovavodPassPanel>("templates/promos/zovavod_pass", "templates/popups/space/zovavod_pass_promo", Game,
                                ZovavodPassScreens::Promo),
};

}  // namespace

// Both handlers end in `RebindPanels`. Each takes its own mode from the argument and reads the
// other's current value, so a change of either gives the full pair. The handlers keep `this` and
// references to the two progress objects, which therefore have to live as long as the
// subscriptions do.
SystemPopupsLook::SystemPopupsLook(Container& container, SpaceLeagueProgress& spaceLeague,
                                   TimeLimitedEventsProgress& events)
    : _container(container) {
  _spaceMode = spaceLeague.IsSpaceModeOn.Subscribe(
      [this, &events](bool isOn) { RebindPanels(isOn, !events.CurrentEvent.Value().empty()); });
  // An event is on while its id is not empty. Going straight from one event to another passes true
  // both times, and with the space mode unchanged the call ends at the first check of
  // `RebindPanels`.
  _event = events.CurrentEvent.Subscribe([this, &spaceLeague](const std::string& eventId) {
    RebindPanels(spaceLeague.IsSpaceModeOn.Value(), !eventId.empty());
  });
}

// Replaces the templates only when the look that shows changes, not at every change of a mode.
// With the space mode on, the start of an event gives `wasSpace` true and `isSpace` false, and the
// regular templates come back; the event's end brings the league's again. With the space mode off,
// the same event changes the stored flags and no panel.
void SystemPopupsLook::RebindPanels(bool isSpaceMode, bool isEvent) {
  if (isSpaceMode == _isSpaceModeOn && isEvent == _isEventOn) return;
  // Worked out before the flags are overwritten. Taken after them, it would equal `isSpace` each
  // time, and no panel would ever be rebound.
  const bool wasSpace = _isSpaceModeOn && !_isEventOn;
  _isSpaceModeOn = isSpaceMode;
  _isEventOn = isEvent;
  // An event outranks the space mode: of the four combinations, only space mode on without an
  // event shows the league's look.
  const bool isSpace = isSpaceMode && !isEvent;
  // Another event mode, say, changes nothing that shows.
  if (isSpace == wasSpace) return;
  // The whole table is rebound in one pass, so that the panels change together and none stays in
  // the former look.
  for (const LookedPanel& panel : LookedPanels) {
    const Utilities::AssetReference reference(isSpace ? panel.Space : panel.Regular);
    // Layer and id come from the row unchanged; the template is all that differs between the two
    // looks.
    panel.Rebind(_container, reference, {panel.Layer, panel.Id});
  }
}

// Lists the one field that `InstallBindings` reads from the installer itself. The quoted name is a
// separate string, so renaming the member does not rename it.
void PopupsInstaller::Describe(Type<PopupsInstaller>& type) {
  type.Bases<Installer>();
  type.Field("_blurTransfer", &PopupsInstaller::_blurTransfer);
}

// Mostly declares what the container can make. The exceptions are the animation settings, which
// are loaded on the spot, and the classes marked `NonLazy`, which are created without anyone
// asking for them.
void PopupsInstaller::InstallBindings(Container& container) {
  // The template comes from the installer's field instead of a path in the code. No layer or id is
  // passed, so the panel gets the default binding.
  Core::BindPanel<Core::LoadingPanel>(container, _blurTransfer);
  // Makes the list available without binding any popup in it. The array is a compile-time constant
  // with static storage, so the table is complete from the start, including popups of modules that
  // have not started yet.
  container.BindValue(PopupsTable(Popups));
  // This call and the next two bind regular templates without looking at the current mode;
  // choosing the look is left to `SystemPopupsLook`.
  BindTabBar(container);
  BindPromos(container);
  BindInterInform(container);
  container.Bind<PopupsController>();
  container.Bind<RequestCampaignHelper>();
  container.Bind<HotSessionStartHelper>().NonLazy();
  container.Bind<LastClicksProvider>();
  container.Bind<UiPointerTargets>();
  // Loaded while the bindings are being installed and dereferenced at once, so the asset has to be
  // present under this path by then.
  container.BindValue(*Assets::Current().Load<FlyAnimationConfigsContainer>("meta/FlyAnimationConfigs"));
  // Offered under its interface, so that users depend on `IFlyingElementsAnimator` and the class
  // behind it is chosen in this line alone.
  container.Bind<FlyingElementsAnimator>().As<IFlyingElementsAnimator>();
  // Its work begins with the subscriptions made in its constructor. Were it created only on
  // request, mode changes before that request would leave the panels in their former look.
  container.Bind<SystemPopupsLook>().NonLazy();
}

}  // namespace Kelvane::Zovavod
