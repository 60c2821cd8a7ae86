/*
 * Plays a space league level and checks what its popups tell and answer. Each test asks the popups
 * controller for a popup, keeps the pending task, and drives the interface until the popup is up.
 * The task's completion then shows whether the popup was answered or merely stepped aside, and
 * counters in the callbacks show what it set off.
 */
#include "game/core_game/popups/space_level_popups.hpp"

#include "core/panels/panel_bindings.hpp"
#include "core/panels/panel_helper.hpp"
#include "game/data/space_league/space_league_config.hpp"
#include "game/data/space_league/space_league_progress.hpp"
#include "game/offers/promo_panels.hpp"
#include "game/popups/popups_controller.hpp"
#include "game/popups/popups_provider.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

/// A level of the space league whose restart and loss cost three points.
class SpaceLevelPopupsTest : public GameTest {
 protected:
  // The profile is written between quit and restart, so that the game starts with the league mode
  // already on. The cost is set once the level is open, and the popups shown later must pick it
  // up.
  void SetUp() override {
    // The farm of a finished campaign leads into the league, whose own page plays its levels.
    Drive(
        "restart --level past-campaign\nuntil-farm 60\nquit\n"
        R"(write profiles/SpaceLeagueProgress.json {"Version": "5.0.0", "IsSpaceModeOn": {"Value": true}})"
        "\nrestart\nuntil Play\ntap Play\nuntil-level");
    Resolve<SpaceLeagueConfig>().DecreasePointsCount = 3;
  }

  bool RunUntil(const std::function<bool()>& condition) { return _session.RunUntil(condition, 30); }

  // Finds the first panel of the type in the helper's list, or null. A panel may be listed while
  // it is still appearing, so a caller that needs it fully shown must check its state too.
  template <class TPopup>
  TPopup* Shown() {
    for (const Ref<Core::Panel>& panel : Resolve<Core::PanelHelper>().Panels()) {
      if (auto* popup = dynamic_cast<TPopup*>(panel.Get())) return popup;
    }
    return nullptr;
  }

  /// The text of the visible label whose path ends so.
  std::string TextOf(std::string_view ending) {
    const Json ui = Drive("ui");
    for (const Json& node : ui.at("nodes")) {
      if (node.at("path").get<std::string>().ends_with(ending)) return node.at("text").get<std::string>();
    }
    // A missing label gives a text that no expectation matches, so the test fails with a readable
    // comparison.
    return "(none)";
  }
};

TEST_F(SpaceLevelPopupsTest, EveryLosePopupTellsThePointsTheLossCostsWhateverTheReason) {
  auto& popups = Resolve<PopupsController>();
  // Show starts the popup and returns its pending result; Find looks for the type that must appear
  // for it.
  struct Case {
    std::string_view Name;
    std::function<Task<PopupResult<LoseResult>>()> Show;
    std::function<Core::Panel*()> Find;
  };
  const Case cases[] = {
      {"restart", [&] { return popups.ShowLose(LevelLostReason::None, {}, {}); },
       [this] { return Shown<SpaceLoseRestartPopup>(); }},
      {"revive", [&] { return popups.ShowLoseRevive(LevelLostReason::StackFilled, {}, {}); },
       [this] { return Shown<SpaceLoseRevivePopup>(); }},
      {"play on", [&] { return popups.ShowPlayOnRevive({}, {}); }, [this] { return Shown<SpaceLosePlayOnPopup>(); }},
  };
  for (const Case& test : cases) {
    const Task<PopupResult<LoseResult>> shown = test.Show();
    // Find is asked anew each time, since the panel need not exist yet when the task is returned.
    ASSERT_TRUE(RunUntil([&] { return test.Find() && test.Find()->State().Value() == Core::PanelState::Show; }))
        << test.Name;
    EXPECT_EQ(TextOf("Penalty/Points"), "-3") << test.Name;
    // The cast by reference throws if the popup is not a LosePopup. The task must then complete
    // before the next case opens its own popup.
    dynamic_cast<LosePopup&>(*test.Find()).HideWithResult({LoseResult::Close});
    ASSERT_TRUE(RunUntil([&] { return shown.IsCompleted(); })) << test.Name;
  }
}

TEST_F(SpaceLevelPopupsTest, TheRestartConfirmationTellsTheCostAndRestartsOnlyWhenConfirmed) {
  int restarts = 0;
  const Task<PopupResult<Core::Popup::Result>> cancelled =
      Resolve<PopupsController>().ShowSpaceRestartPopup([&restarts] { ++restarts; });
  Drive("until SpaceRestartPopup/Body/Buttons/Cancel");
  EXPECT_EQ(TextOf("Penalty/Points"), "-3");
  // The back key is the close button's, which carries no restart.
  Drive("wait 1\nkey escape");
  ASSERT_TRUE(RunUntil([&] { return cancelled.IsCompleted(); }));
  // Closing still completes the task, with Close as its result, and must leave the restart
  // callback uncalled.
  EXPECT_EQ(cancelled.Result().Result, Core::Popup::Result::Close);
  EXPECT_EQ(restarts, 0);

  const Task<PopupResult<Core::Popup::Result>> confirmed =
      Resolve<PopupsController>().ShowSpaceRestartPopup([&restarts] { ++restarts; });
  Drive("until SpaceRestartPopup/Body/Buttons/Restart\ntap SpaceRestartPopup/Body/Buttons/Restart");
  ASSERT_TRUE(RunUntil([&] { return confirmed.IsCompleted(); }));
  // Confirming gives Ok and runs the callback exactly once; the count was still 0 after the first
  // popup.
  EXPECT_EQ(confirmed.Result().Result, Core::Popup::Result::Ok);
  EXPECT_EQ(restarts, 1);
}

TEST_F(SpaceLevelPopupsTest, ThePauseStepsAsideForTheConfirmationAndComesBackWhenItIsCancelled) {
  int restarts = 0;
  // The second argument is the restart callback and the third, left empty here, is the continue
  // callback.
  const Task<PopupResult<PauseResult>> pause =
      Resolve<PopupsController>().ShowPause({}, [&restarts] { ++restarts; }, {});
  Drive("until SpacePausePopup/Body/WaysOut/Restart\ntap SpacePausePopup/Body/WaysOut/Restart");
  Drive("until SpaceRestartPopup/Body/Buttons/Cancel\ntap SpaceRestartPopup/Body/Buttons/Cancel");
  Drive("until SpacePausePopup/Body/WaysOut/Restart");
  EXPECT_EQ(restarts, 0);
  // Cancelling answers the confirmation alone: the pause is visible again and its own task is
  // still pending.
  EXPECT_FALSE(pause.IsCompleted());

  Drive("tap SpacePausePopup/Body/WaysOut/Restart");
  Drive("until SpaceRestartPopup/Body/Buttons/Restart\ntap SpaceRestartPopup/Body/Buttons/Restart\nwait 1");
  EXPECT_EQ(restarts, 1);
  // After a confirmed restart the pause must not come back as it did after the cancel.
  EXPECT_EQ(Drive("visible SpacePausePopup/Body/Continue").at("visible"), false);
}

TEST_F(SpaceLevelPopupsTest, APromoThatHidesWhileTheRestartIsAskedLeavesThePauseAndTheLevelWaiting) {
  // The campaign names the pause screen as its spot, so the promo appears along with the pause
  // popup.
  const Json campaign = Json::parse(R"({"name": "hints", "type": "InApp", "spots": ["pause_screen_promo"],
      "screen": {"type": "Custom", "id": "boosters_screen_promo"},
      "products": [{"id": "promo_boosters", "type": "Consumable", "payout": {"items": [{"bonus": "hint", "count": 3}]}}]})");
  Drive("campaigns " + Json{{"campaigns", {campaign}}, {"offers", Json::array()}}.dump());
  int continues = 0;
  const Task<PopupResult<PauseResult>> pause =
      Resolve<PopupsController>().ShowPause({}, {}, [&continues] { ++continues; });
  // The promo must be up before Restart is tapped, as the case needs both it and the confirmation
  // open at once.
  Drive("until PromoBoosters/Buy 10\ntap SpacePausePopup/Body/WaysOut/Restart");
  Drive("until SpaceRestartPopup/Body/Buttons/Cancel");
  PromoBoostersPanel* promo = Shown<PromoBoostersPanel>();
  ASSERT_NE(promo, nullptr);
  // The promo is hidden from code while the confirmation is still open. Were that taken for the
  // end of the pause, the level would go on beneath the question, and the counter or the task
  // would show it.
  promo->Hide();
  Drive("wait 2");
  EXPECT_EQ(continues, 0);
  EXPECT_FALSE(pause.IsCompleted());
  Drive("tap SpaceRestartPopup/Body/Buttons/Cancel\nuntil SpacePausePopup/Body/WaysOut/Restart");
  EXPECT_FALSE(pause.IsCompleted());
}

TEST_F(SpaceLevelPopupsTest, APauseWhoseConfirmationCannotShowComesBack) {
  // The confirmation is bound to a template that does not exist, so opening it fails after the
  // pause has already stepped aside.
  Core::RebindPanel<SpaceRestartPopup>(Resolve<Container>(), Utilities::AssetReference("templates/missing"),
                                       {.Id = SpacePopupsKeys::Restart});
  int restarts = 0;
  const Task<PopupResult<PauseResult>> pause =
      Resolve<PopupsController>().ShowPause({}, [&restarts] { ++restarts; }, {});
  Drive("until SpacePausePopup/Body/WaysOut/Restart\ntap SpacePausePopup/Body/WaysOut/Restart\nwait 1");
  // The pause has to be visible again with its task unanswered; otherwise the player would be left
  // in a paused level with no popup.
  Drive("until SpacePausePopup/Body/WaysOut/Restart 5");
  EXPECT_EQ(restarts, 0);
  EXPECT_FALSE(pause.IsCompleted());
  Drive("forget-errors");
}

}  // namespace
}  // namespace Kelvane::Zovavod
