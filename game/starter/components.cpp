/*
 * Tells the component registry which classes the game adds to those of the lower layers. Types
 * from the home page, the main screen, the news feed, the offers and the rewards bar are named
 * here one by one; larger features bring a function of their own, which gets the same registry.
 * Boot runs all of this before it loads the first scene, so a component has to be reachable from
 * here by one of the two ways.
 */
#include "game/starter/components.hpp"

#include "engine/scene/component_registry.hpp"
#include "game/audio/timeline_audio_tracks.hpp"
#include "game/core_game/module/components.hpp"
#include "game/core_game/module/view_components.hpp"
#include "game/meta/album/components.hpp"
#include "game/meta/areas/components.hpp"
#include "game/meta/chest/components.hpp"
#include "game/meta/collections/popups/components.hpp"
#include "game/meta/common/grayscale.hpp"
#include "game/meta/common/screen_offsets.hpp"
#include "game/meta/common/ui_progress_bar.hpp"
#include "game/meta/home/buttons/button_glow_animation.hpp"
#include "game/meta/home/buttons/home_page_buttons.hpp"
#include "game/meta/home/buttons/home_page_rank_button.hpp"
#include "game/meta/home/buttons/tle_buttons.hpp"
#include "game/meta/home/buttons/ui_home_page_animator.hpp"
#include "game/meta/home/parts/home_collections_intro_part.hpp"
#include "game/meta/home/parts/home_daily_part.hpp"
#include "game/meta/home/parts/home_level_glow_part.hpp"
#include "game/meta/home/parts/home_location_view_part.hpp"
#include "game/meta/home/parts/home_stars_part.hpp"
#include "game/meta/home/parts/home_tutorial_targets_part.hpp"
#include "game/meta/home/parts/home_zovavod_pass_part.hpp"
#include "game/meta/home/ui_home_page_hud.hpp"
#include "game/meta/home/ui_regular_home_page.hpp"
#include "game/meta/home/ui_space_home_page.hpp"
#include "game/meta/home/ui_time_limited_events_home_page.hpp"
#include "game/meta/locations/components.hpp"
#include "game/meta/main_screen/navigator_input.hpp"
#include "game/meta/main_screen/ui_main_screen.hpp"
#include "game/meta/main_screen/ui_main_screen_menu.hpp"
#include "game/meta/main_screen/ui_meta_installer.hpp"
#include "game/meta/module/meta_camera_provider.hpp"
#include "game/meta/module/meta_installer.hpp"
#include "game/meta/news_feed/custom_news_feed.hpp"
#include "game/meta/news_feed/ui_news_feed_pages.hpp"
#include "game/meta/offers/extended_limited_time_offers_container.hpp"
#include "game/meta/offers/meta_limited_time_offer.hpp"
#include "game/meta/popups/components.hpp"
#include "game/meta/popups/meta_popups_installer.hpp"
#include "game/meta/popups/tle_completed_popup.hpp"
#include "game/meta/rewards_bar/rewards_progress_bar_panels.hpp"
#include "game/meta/rewards_bar/rewards_progress_bar_view.hpp"
#include "game/meta/settings/components.hpp"
#include "game/meta/space_league/leaderboard/components.hpp"
#include "game/meta/zovavod_pass/zovavod_pass_lto.hpp"
#include "game/meta/zovavod_pass/zovavod_pass_lto_rewards_tooltip.hpp"
#include "game/offers/components.hpp"
#include "game/popups/components.hpp"
#include "game/starter/popups_installer.hpp"
#include "game/starter/zovavod_app.hpp"
#include "game/starter/zovavod_installer.hpp"
#include "game/ui/components.hpp"

namespace Kelvane::Zovavod {

// Splitting the types over several `Add` calls only groups them by feature: the call takes one
// type as well as twelve, so a new component can join the row where it belongs.
void RegisterGameComponents(ComponentRegistry& registry) {
  registry.Add<ZovavodApp, ZovavodInstaller, PopupsInstaller>();
  registry.Add<MetaInstaller, UIMetaInstaller, MetaPopupsInstaller, MetaCameraProvider>();
  registry.Add<AnchoredOffset, TopAnchoredOffset, PhysicalAnchoredOffset, UIProgressBar>();
  registry.Add<GrayscaleEffect, RichTextGrayscaleEffect, GrayscaleGroup>();
  // The home page has three page classes: regular, space and time-limited events. The news feed
  // pages below are split in the same three.
  registry.Add<HomePageLevelButton, HomePageAreaButton, HomePageToSpaceLeagueButton, HomePageRankButton,
               ButtonGlowAnimation, UIHomePageAnimator, UIHomePageHud, UIRegularHomePage, UISpaceHomePage,
               UITimeLimitedEventsHomePage>();
  // `TleCompletedPopup` is registered here beside the event's buttons, although its header lies
  // with the popups; the popups table refers to the same class.
  registry.Add<TleButton, BackToDefaultModeButton, TleCompletedPopup, TleAreaCompletedContinueButton>();
  registry
      .Add<HomeStarsPart, HomeLevelGlowPart, HomeLocationViewPart, HomeTutorialTargetsPart, HomeCollectionsIntroPart>();
  registry.Add<HomeZovavodPassPart, ZovavodPassLto, ZovavodPassLtoRewardsTooltip>();
  // Two views, regular and space league, stand beside a single set of panels: no panel in this row
  // has a variant for either mode.
  registry
      .Add<RegularRewardsProgressBarView, SpaceLeagueRewardsProgressBarView, RewardsProgressBarProgressPanel,
           RewardsProgressBarTaskIconPanel, RewardsProgressBarRewardIconPanel, RewardsProgressBarTimerPanel,
           RewardsProgressBarInfoButton, RewardsProgressBarTooltipButton, RewardsProgressBarTaskMessagePanel,
           RewardsProgressBarMessageContainer, RewardsProgressBarIncreaseProgressView, IncreaseProgressEffectView>();
  registry.Add<HomeDailyPart>();
  registry.Add<MetaLimitedTimeOffer, TimeLimitedEventMetaLimitedTimeOffer, ExtendedLimitedTimeOffersContainer>();
  registry.Add<UIRegularNewsFeedPage, UISpaceNewsFeedPage, UITimeLimitedEventsNewsFeedPage>();
  registry.Add<CustomNewsFeedPanel, CustomNewsFeedItem>();
  // `Add` sees only the types it is given, so the collection's menu item is listed beside the
  // general one.
  registry.Add<UIMainScreen, UIMainScreenMenu, UIMainScreenMenuItem, UIMainScreenCollectionMenuItem,
               UIMainScreenMenuSkinner, NavigatorInput>();
  // From here on each feature registers its own types, and a new component of such a feature
  // belongs in that function, not in this one.
  RegisterAlbumComponents(registry);
  RegisterAreasComponents(registry);
  RegisterLocationComponents(registry);
  RegisterChestComponents(registry);
  RegisterCollectionClaimComponents(registry);
  // The level's classes come in two calls, one for each header of its module, and are registered
  // at boot with the rest, before any level starts.
  RegisterLevelComponents(registry);
  RegisterLevelViewComponents(registry);
  RegisterUiComponents(registry);
  RegisterPopupComponents(registry);
  RegisterMetaPopupComponents(registry);
  RegisterOffersComponents(registry);
  RegisterSettingsComponents(registry);
  RegisterLeaderboardComponents(registry);
  // Takes no registry, so what it records is kept outside the one passed in. Filling a second
  // registry through this function would run it again.
  RegisterAudioTimelineKinds();
}

}  // namespace Kelvane::Zovavod
