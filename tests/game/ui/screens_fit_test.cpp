/*
 * Opens the game's screens and popups in turn, at several screen sizes and in two languages, and
 * checks that no widget overflows or reaches outside the screen. The size and language go into the
 * session's options during set-up, before a test body starts the game. A test then steers the game
 * with text commands, shows a popup through the controller and passes the pending task to a helper
 * that measures the widgets and unloads the panels. The tests are long sequences in which later
 * steps build on the place, wallet and league state left by earlier ones.
 */
#include <cstdlib>

#include "core/config/common_config.hpp"
#include "core/device/memory_service.hpp"
#include "core/modules/module_token.hpp"
#include "core/panels/error_panel.hpp"
#include "core/system_view/fullscreen_spinner.hpp"
#include "core/system_view/info_panel.hpp"
#include "core/system_view/system_view.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/host/host.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/inspection.hpp"
#include "game/data/space_league/space_league_currency.hpp"
#include "game/data/space_league/space_league_progress.hpp"
#include "game/data/space_league/space_league_services.hpp"
#include "game/meta/chest/chest_popup.hpp"
#include "game/meta/tasks_popup/location_tasks_popup.hpp"
#include "game/meta/tasks_popup/not_enough_stars_popup.hpp"
#include "game/popups/popups_controller.hpp"
#include "tests/support/level_test.hpp"

namespace Kelvane::Zovavod {
namespace {

/// Opens every screen at one size in one language. With ZOVAVOD_PHOTOS set to a folder, it also photographs them.
class ScreensFitTest : public LevelTest, public testing::WithParamInterface<std::tuple<const char*, const char*>> {
 protected:
  void SetUp() override {
    _session.Options().Size = Screen::ParseSize(std::get<0>(GetParam()));
    _session.Options().Language = std::get<1>(GetParam());
    if (_photos) _session.Photograph();
  }

  // Lets a second of game time pass first, so that opening animations have time to settle before
  // the widgets are measured. The expectations don't stop the test, so one run reports the faulty
  // widgets of all the screens by path.
  void Check(std::string_view screen) {
    _session.RunSeconds(1);
    const Vec2 size = Screen::Size();
    for (const Inspection::Widget& widget : Inspection::Widgets()) {
      EXPECT_FALSE(widget.Overflows) << screen << ": " << widget.Path;
      // Both corners are compared per axis and touching the edge is allowed: on a screen 540 wide,
      // a right edge at 540 passes and one at 541 fails.
      const bool inside = glm::all(glm::greaterThanEqual(widget.Bounds.Min, Vec2(0))) &&
                          glm::all(glm::lessThanEqual(widget.Bounds.Max, size));
      EXPECT_TRUE(inside) << screen << ": " << widget.Path;
    }
    Photograph(screen);
  }

  // Does nothing unless a folder is set. With the folder "out", the screen "level" at the first
  // size in English goes to out/540x1170_en_level.png.
  void Photograph(std::string_view screen) {
    if (_photos)
      Drive(fmt::format("shot {}/{}_{}_{}.png", _photos, std::get<0>(GetParam()), std::get<1>(GetParam()), screen));
  }

  // The task must still be pending after the check, because a completed one means the popup is
  // already over and something else was measured. Unloading the panels afterwards keeps this popup
  // out of the next measurement, and also means that a popup which still has to be tapped must go
  // through Check instead.
  void CheckPopup(std::string_view screen, const Task<>& showing) {
    Check(screen);
    EXPECT_FALSE(showing.IsCompleted()) << screen;
    for (Core::IPanel* loader : Resolve<Container>().ResolveAll<Core::IPanel>()) loader->UnloadPanel();
  }

  // Null when the variable is unset. It is read while the fixture is constructed, so SetUp can
  // already test it.
  const char* _photos = std::getenv("ZOVAVOD_PHOTOS");
};

TEST_P(ScreensFitTest, NoLabelOverflowsAndNothingLeavesTheScreen) {
  using enum LevelLostReason;
  LevelInfo level = SketchLevel({"aaa.AAA", "aaa.AAA", "bbb.BBB", "bbb.BBB", "FF.....", "FF....."});
  level.WithTimer = true;
  level.LevelTime = 100;
  level.AiHits = 3;
  Open(level);
  Drive("until Pause");
  Check("level");

  auto& popups = Resolve<PopupsController>();
  CheckPopup("pause", popups.ShowPause({}, {}, {}));
  CheckPopup("win", popups.ShowWin({}));
  CheckPopup("revive_stack", popups.ShowLoseRevive(StackFilled, {}, {}));
  CheckPopup("revive_timer", popups.ShowLoseRevive(TimerOut, {}, {}));
  CheckPopup("play_on", popups.ShowPlayOnRevive({}, {}));
  CheckPopup("lose_farmer", popups.ShowLose(FarmerIndicatorOut, {}, {}));
  CheckPopup("lose_wolf", popups.ShowLose(WolfAteAnimal, {}, {}));
  CheckPopup("no_reward", popups.ShowRewardErrorPopup(Core::CampaignResult::None, /*isLto=*/false));
  CheckPopup("success", popups.ShowInAppSuccess("", "", ""));
  CheckPopup("offline", popups.ShowErrorPopup(/*isNoInternet=*/true));
  CheckPopup("info", Resolve<Core::IPanelOf<Core::InfoPanel>>().LoadPanel().Result()->ShowAndWaitForResult(
                         {.MessageKey = Core::ErrorPanel::BonusNotAvailableKey}));

  // With 1 megabyte free the memory check raises its alert and stays pending. The override is
  // lifted before Retry is tapped, so that the second look finds enough space and the task can
  // complete. Check is used here because CheckPopup would unload the panel that holds the button.
  Host::Current().OverrideFreeDiskMegabytes(1);
  const Task<> lowDisk = Resolve<Core::MemoryService>().CheckFreeMemoryAlert();
  Check("low_disk");
  Host::Current().OverrideFreeDiskMegabytes(std::nullopt);
  Drive("tap ErrorPanel/Retry\nwait 1");
  EXPECT_TRUE(lowDisk.IsCompleted());

  for (const Core::HintInfo& hint : Resolve<Core::CommonConfig>().Hints) {
    // Names the hint before the loading screen is shown, so that each pass measures a chosen text.
    // The showing is not awaited, and the panel is unloaded by hand to let the next pass show it
    // afresh.
    Resolve<Core::ModuleToken>().NextHint = hint.Tag;
    auto& systemView = Resolve<Core::SystemView>();
    systemView.ShowLoading(0).Forget();
    Check("hint_" + hint.Tag);
    systemView.Loading.UnloadPanel();
  }

  Drive("tap Pause\nuntil Home\ntap Home\nuntil Play");
  Check("farm");
  CheckPopup("tasks", popups.ShowLocationTasksPopup(false, {}, {}, false, false));
  CheckPopup("not_enough_stars", popups.ShowNotEnoughStarsPopup(NotEnoughStarsPopupMode::NotEnoughStars, {}, false));
  CheckPopup("earn_stars", popups.ShowNotEnoughStarsPopup(NotEnoughStarsPopupMode::EarnStars, {}, false));
  CheckPopup("new_area", popups.ShowNewAreaPopup("orchard"));
  CheckPopup("area_completed", popups.ShowAreaCompletedPopup());
  CheckPopup("all_areas_completed", popups.ShowCompleteAllAreasPopup());
  CheckPopup("mode_completed", popups.ShowTleAreaCompletedPopup());
  CheckPopup("prepare_to_exchange", popups.ShowPrepareToExchangeWildCardsPopup());
  CheckPopup("exchange_info", popups.ShowExchangeWildCardsInfoPopup());
  auto& wallet = Resolve<Core::Wallet>();
  // The wallet is filled before the exchange popup opens, so that it is laid out with wild cards
  // and cards to exchange.
  wallet.Add("wild_card", 2, "test");
  wallet.SetItems({{"farmland", "card_1", true}, {"farmland", "card_2", true}, {"tools", "card_4", true}}, "test");
  CheckPopup("exchange", popups.ShowExchangeCardsPopup());
  // The task is kept because the game has to run until the Continue button appears. The single
  // second in Check could otherwise end in the middle of the opening animation.
  const Task<> wildCard = popups.ShowClaimWildCardPopup({}, {});
  Drive("until TransparentContinueButtonPopup/Continue 10");
  CheckPopup("claim_wild_card", wildCard);

  const Task<> claim = popups.ShowClaimRewardsPopup(
      {{BonusType::Hint, 2}, {BonusType::Shuffle, 1}, {BonusType::NightLamp, 1}}, /*isInApp=*/false);
  Drive("until ContinueButtonPopup/Continue 10");
  CheckPopup("claim", claim);
  const Task<> comeback = popups.ShowClaimComebackRewardsPopup({{BonusType::Hint, 2}, {BonusType::Shuffle, 1}});
  Drive("until ContinueButtonPopup/Continue 10");
  CheckPopup("comeback_claim", comeback);
  const Ref<ChestPopup> chestPanel = Resolve<Core::IPanelOf<ChestPopup>>("Chest").LoadPanel().Result();
  // A point in the middle of the width and 300 pixels under the bottom edge, (270, -300) on a
  // screen 540 wide. The panel is loaded early because its transform is needed to turn that point
  // into world coordinates.
  const Vec3 belowTheScreen =
      chestPanel->GetNode().RequireComponent<RectTransform>().ScreenToWorld({Screen::Size().x / 2.f, -300});
  const Task<> chest = popups.ShowChestPopup(
      Vec2(belowTheScreen),
      {{BonusType::Hint, 2}, {BonusType::Shuffle, 1}, {BonusType::TimerClock, 3}, {BonusType::Revive, 1}}, {}, {},
      ChestAnimationPlacement::RegularLocationFinished);
  // Half way in from below the screen.
  Drive("wait 0.55");
  // Photographed without a check, since the chest is still partly outside the screen on its way
  // in.
  Photograph("chest_flying");
  // The panel has to stay loaded for the tap on Open, so CheckPopup waits until the chest has been
  // opened.
  Check("chest_idle");
  Drive("tap ChestPopup/Open\nuntil ContinueButtonPopup/Continue 10");
  CheckPopup("chest_open", chest);
  // Nothing completes this source, so the download stays pending and the loader popup is still
  // showing when it is measured.
  const CompletionSource<DownloadResult> endless;
  CheckPopup("area_loader", popups.ShowAreaLoaderPopup(
                                {"location_orchard"}, [endless](auto, auto) { return endless.GetTask(); }, false));
  CheckPopup("no_connection", popups.ShowNoConnectionPopup(DownloadResult::NoInternetError, false));
  Drive("key escape");
  Check("exit");
}

TEST_P(ScreensFitTest, TheSpaceLeaguesLevelAndItsPopupsFitToo) {
  using enum LevelLostReason;
  // The space mode flag is written between quit and restart: the game that has quit can't save
  // over it, and the next start reads it.
  Drive(
      "restart --level past-campaign\nuntil-farm 60\nquit\n"
      R"(write profiles/SpaceLeagueProgress.json {"Version": "5.0.0", "IsSpaceModeOn": {"Value": true}})"
      "\nrestart\nuntil Play\ntap Play\nuntil-level\nuntil Pause");
  Check("space_level");

  auto& popups = Resolve<PopupsController>();
  CheckPopup("space_pause", popups.ShowPause({}, {}, {}));
  CheckPopup("space_restart", popups.ShowSpaceRestartPopup({}));
  CheckPopup("space_win", popups.ShowWin({}));
  CheckPopup("space_revive_stack", popups.ShowLoseRevive(StackFilled, {}, {}));
  CheckPopup("space_play_on", popups.ShowPlayOnRevive({}, {}));
  CheckPopup("space_lose_wolf", popups.ShowLose(WolfAteAnimal, {}, {}));
  CheckPopup("space_alert", popups.ShowAlert("Stars", "The animals are floating among the stars.", false));
  CheckPopup("space_small_alert", popups.ShowAlert("Stars", "The animals are floating among the stars.", true));
  CheckPopup("space_no_reward", popups.ShowRewardErrorPopup(Core::CampaignResult::None, /*isLto=*/false));
  CheckPopup("space_success", popups.ShowInAppSuccess("", "", ""));
  CheckPopup("space_offline", popups.ShowErrorPopup(/*isNoInternet=*/true));
}

TEST_P(ScreensFitTest, TheSpaceLeaguesPopupsFitToo) {
  OpenSixPairs();
  Drive("until Pause\ntap Pause\nuntil Home\ntap Home\nuntil Play");
  auto& popups = Resolve<PopupsController>();
  CheckPopup("enter_space", popups.ShowEnterSpacePopup({}));

  // Switched on in the running game, after the popup that invites the player into the mode has
  // been checked.
  Resolve<SpaceLeagueProgress>().IsSpaceModeOn.Set(true);
  CheckPopup("space_offline", popups.ShowErrorPopup(/*isNoInternet=*/true));
  auto& timer = Resolve<ISpaceLeagueTimer>();
  timer.StartTimer();
  // Fourth, with a prize of boosters and cards.
  Resolve<SpaceLeagueCurrency>().AddStars(800, "default");
  CheckPopup("leaderboard", popups.ShowLeaderboardPopup(false, {}));
  CheckPopup("new_locations", popups.ShowNewLocationsPopup());
  timer.FinishTimer();
  CheckPopup("leaderboard_prize", popups.ShowLeaderboardPopup(false, {}));
  // These stars come on top of the 800 added earlier, after the timer has finished, to reach the
  // chest state. The reset below then leaves a finished league without a prize.
  Resolve<SpaceLeagueCurrency>().AddStars(1000, "default");
  CheckPopup("leaderboard_chest", popups.ShowLeaderboardPopup(false, {}));
  Resolve<SpaceLeagueCurrency>().ResetStars("default");
  CheckPopup("leaderboard_no_prize", popups.ShowLeaderboardPopup(false, {}));
}

// Three sizes times two languages make six runs of each test above.
INSTANTIATE_TEST_SUITE_P(Everywhere, ScreensFitTest,
                         testing::Combine(testing::Values("540x1170", "720x1280", "768x1024"),
                                          testing::Values("en", "de")));

}  // namespace
}  // namespace Kelvane::Zovavod
