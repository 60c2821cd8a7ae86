/*
 * Runs the tutorial steps of the meta game, mostly against a live session. The main fixture builds
 * a TutorialController over its own MetaTutorialProgress; its tests raise game events on the
 * session's bus, then look at which step is current and which steps the record holds. The others
 * cover the choice of a task to point at, the upgrade of saved records, the overlay that carries
 * pointers and messages, and a step that ends when the row of pages moves.
 */
#include "core/analytics/analytics_service.hpp"
#include "core/localization/localizer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/analytics/analytics_helper.hpp"
#include "game/data/current/common_levels_progress.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/data/levels/balance_config.hpp"
#include "game/data/meta/locations_source.hpp"
#include "game/data/space_league/space_league_progress.hpp"
#include "game/data/tutorials/meta_tutorial_progress.hpp"
#include "game/events/meta_events_listener.hpp"
#include "game/meta/home/buy_event_from_preview_tutorial.hpp"
#include "game/meta/main_screen/main_screen.hpp"
#include "game/meta/main_screen/main_screen_page.hpp"
#include "game/meta/main_screen/navigator_input.hpp"
#include "game/meta/module/tutorial_manager.hpp"
#include "game/meta/tutorial/meta_tutorial_steps.hpp"
#include "game/meta/tutorial/tutorial_controller.hpp"
#include "game/popups/popups_controller.hpp"
#include "game/ui/tutorials/tutor_bubble.hpp"
#include "game/ui/tutorials/tutorial_container.hpp"
#include "game/ui/widgets/ui_pointer_targets.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

using E = GameEventType;
using enum TutorName;
using testing::ElementsAre;

/// A graph of its own on the farm of a player with one level won, kept in a record of its own. The farm's own
/// tutorial is done, so only this graph answers the events.
class MetaTutorialTest : public GameTest {
 protected:
  void SetUp() override {
    // The session must be running first, because the controller is put together from its services.
    Drive("restart --level 2\nuntil Play");
    _controller.emplace(_progress, Resolve<TimeLimitedEventsProgress>(), Resolve<TutorialContainer>(),
                        Resolve<Core::ILocalizer>(), Resolve<Core::AnalyticsService>(), Resolve<AnalyticsHelper>(),
                        Resolve<CommonLevelsProgress>(), Resolve<UiPointerTargets>(), Resolve<PopupsController>());
    _controller->Setup(TutorialManager::DefaultGraph(
        {Bus(), Resolve<SpaceLeagueProgress>(), Resolve<CommonLevelsProgress>(), Resolve<BalanceConfig>()}));
  }
  // The controller was given services of the session, so it is released and destroyed before the
  // base class tears down.
  void TearDown() override {
    _controller->Release();
    _controller.reset();
    GameTest::TearDown();
  }

  MetaEventsListener& Bus() { return Resolve<MetaEventsListener>(); }
  void Raise(GameEventType type) { Bus().InvokeGameEventTriggered(type); }
  TutorName Current() const { return _controller->CurrentTutorial() ? _controller->CurrentTutorial()->Name() : NONE; }

  MetaTutorialProgress _progress;
  std::optional<TutorialController> _controller;
};

TEST_F(MetaTutorialTest, AStepBlockedByAnotherWaitsForItAndOneStepIsCurrentAtATime) {
  // With a level won, the first step is done at once.
  EXPECT_THAT(_progress.Completed, ElementsAre(TUTOR_HOME_LEVEL_INFO));
  // The level button's second step waits for the tasks button's first.
  Raise(E::HOME_TASKS_CLOSE);
  EXPECT_EQ(Current(), NONE);

  Raise(E::HOME_SHOW);
  EXPECT_EQ(Current(), TUTOR_HOME_TASKS_INFO);
  EXPECT_TRUE(_controller->HasTutorial(TUTOR_HOME_TASKS_INFO));
  Raise(E::HOME_TASKS_CLICK);
  EXPECT_EQ(Current(), NONE);
  Raise(E::HOME_TASKS_CLOSE);
  EXPECT_EQ(Current(), TUTOR_HOME_LEVEL_SECOND_INFO);

  // The tasks button's second step waits in turn, and starts once the level button has been tapped.
  Raise(E::HOME_SHOW);
  // The level step is still current, so HOME_SHOW starts nothing new; once the click has ended
  // that step, the same event starts the tasks step.
  EXPECT_EQ(Current(), TUTOR_HOME_LEVEL_SECOND_INFO);
  Raise(E::HOME_LEVEL_CLICK);
  Raise(E::HOME_SHOW);
  EXPECT_EQ(Current(), TUTOR_HOME_TASKS_SECOND_INFO);
  EXPECT_THAT(_progress.Completed,
              ElementsAre(TUTOR_HOME_LEVEL_INFO, TUTOR_HOME_TASKS_INFO, TUTOR_HOME_LEVEL_SECOND_INFO));
}

TEST_F(MetaTutorialTest, AStepThatStartsCompletesTheCurrentOneAndAPausedStepStartsAgainOnItsEvent) {
  // This starts TUTOR_HOME_TASKS_INFO; the next event starts another step and so completes it
  // without a HOME_TASKS_CLICK.
  Raise(E::HOME_SHOW);
  Raise(E::HOME_TASKS_SHOWING);
  EXPECT_EQ(Current(), TUTOR_TASK_COMPLETE_BUTTON);
  EXPECT_TRUE(_progress.IsCompleted(TUTOR_HOME_TASKS_INFO));
  // Its pointer waits until the popup is shown.
  EXPECT_EQ(Resolve<TutorialContainer>().PointerTarget(), nullptr);

  // Reset pauses the step: it stays current but counts as not started, and its event starts it
  // once more.
  _controller->Reset();
  EXPECT_EQ(Current(), TUTOR_TASK_COMPLETE_BUTTON);
  EXPECT_FALSE(_controller->CurrentTutorial()->IsStarted());
  Raise(E::HOME_TASKS_SHOWING);
  Drive("wait 0.1");
  // Three starts so far: TUTOR_HOME_TASKS_INFO once, and TUTOR_TASK_COMPLETE_BUTTON before and
  // after the Reset.
  EXPECT_EQ(Events("tutorial_shown").size(), 3);
  EXPECT_EQ(Events("tutorial_shown").back()["type"], "TUTOR_TASK_COMPLETE_BUTTON");
  Raise(E::HOME_TASK_CLICK);
  EXPECT_EQ(Current(), NONE);

  // The next opening waits for the list to change before it points.
  Raise(E::HOME_TASKS_SHOWING);
  EXPECT_EQ(Current(), TUTOR_TASK_COMPLETE_SECOND_BUTTON);
  Raise(E::NOT_ENOUGH_STARS_SHOWING);
  EXPECT_EQ(Current(), TUTOR_NOT_ENOUGH_STARS);
  EXPECT_TRUE(_progress.IsCompleted(TUTOR_TASK_COMPLETE_SECOND_BUTTON));
}

TEST_F(MetaTutorialTest, InAnEventTheStepsAreKeptInItsRecordAndTheCollectionsInTheRegularOne) {
  auto& events = Resolve<TimeLimitedEventsProgress>();
  events.Progressions["zoo"];
  events.CurrentEvent.Set("zoo");
  // The casts pick the IMetaTutorial part of each object, so that like addresses are compared: the
  // controller must hand out that very record, not one with equal contents.
  EXPECT_EQ(&_controller->GetTutorialProgress(TUTOR_HOME_TASKS_INFO), &static_cast<IMetaTutorial&>(events));
  EXPECT_EQ(&_controller->GetTutorialProgress(TUTOR_COLLECTIONS_CARD), &static_cast<IMetaTutorial&>(_progress));

  Raise(E::HOME_SHOW);
  Raise(E::HOME_TASKS_CLICK);
  EXPECT_THAT(events.Progressions["zoo"].CompletedTutorials, ElementsAre(TUTOR_HOME_TASKS_INFO));
  EXPECT_FALSE(_progress.IsCompleted(TUTOR_HOME_TASKS_INFO));
  // CurrentEvent moves off "zoo" before the entry is erased, so that it does not name an entry
  // that is gone.
  events.CurrentEvent.Set("");
  events.Progressions.erase("zoo");
}

TEST_F(MetaTutorialTest, TheCollectionsStepsAreKeptOnlyWhenTheirOwnActionFinishesThem) {
  _controller->Release();
  const MetaTutorialServices services{Bus(), Resolve<SpaceLeagueProgress>(), Resolve<CommonLevelsProgress>(),
                                      Resolve<BalanceConfig>()};
  _controller->Setup(
      {std::make_shared<CollectionsInfoTutorial>(services), std::make_shared<CollectionsCardTutorial>(services)});
  // Skips the first entry, TUTOR_HOME_LEVEL_INFO, which the graph from SetUp completed at once;
  // without that entry, begin() + 1 would run past the end.
  const auto kept = [this] { return std::vector(_progress.Completed.begin() + 1, _progress.Completed.end()); };

  Raise(E::COLLECTIONS_INFO_SHOWING);
  EXPECT_EQ(Current(), TUTOR_COLLECTIONS_INFO);
  // Another step's start finishes it, unsaved.
  Raise(E::COLLECTION_CARD_POINTER);
  EXPECT_EQ(Current(), TUTOR_COLLECTIONS_CARD);
  EXPECT_TRUE(kept().empty());
  Raise(E::COLLECTION_CARD_CLICKED);
  EXPECT_EQ(Current(), NONE);
  // The info step is missing here although it has finished, because the card step's start ended it
  // and not its own action.
  EXPECT_THAT(kept(), ElementsAre(TUTOR_COLLECTIONS_CARD));

  // The album's next showing takes back the unsaved finish, and the info popup's close then keeps it.
  Raise(E::COLLECTIONS_INFO_SHOWING);
  Raise(E::COLLECTIONS_INFO_CLICKED);
  EXPECT_THAT(kept(), ElementsAre(TUTOR_COLLECTIONS_CARD, TUTOR_COLLECTIONS_INFO));
}

TEST(BuyEventFromPreviewTutorial, PointsAtTheFirstTaskInOrderThatTheStarsPayFor) {
  const std::vector<TaskSetup> tasks{{.CostInStars = StarPrice(5)},
                                     {.CostInStars = StarPrice(2)},
                                     {.CostInStars = StarPrice(1)},
                                     {.CostInStars = StarPrice(1)}};
  // The costs are 5, 2, 1 and 1. With 3 stars the first task is too dear and the second, at 2, is
  // chosen, though later ones are cheaper; with 1 star the third is the first that fits. With 0
  // stars none does, and index -1 falls back to the first button.
  for (const auto& [stars, index, target] : {std::tuple(0, -1, UiPointerTargetType::TasksDoItButtonTutor),
                                             std::tuple(1, 2, UiPointerTargetType::TasksDoItThirdButtonTutor),
                                             std::tuple(3, 1, UiPointerTargetType::TasksDoItSecondButtonTutor),
                                             std::tuple(9, 0, UiPointerTargetType::TasksDoItButtonTutor)}) {
    EXPECT_EQ(BuyEventFromPreviewTutorial::CalculateTaskIndex(tasks, stars), index) << stars;
    EXPECT_EQ(BuyEventFromPreviewTutorial::GetPointerTarget(index), target) << stars;
  }
  // A fourth task has no pointer of its own either.
  EXPECT_EQ(BuyEventFromPreviewTutorial::GetPointerTarget(3), UiPointerTargetType::TasksDoItButtonTutor);
}

using MetaTutorialSaves = GameTest;

TEST_F(MetaTutorialSaves, OlderRecordsCompleteTheStepsThatTookThePlaceOfThoseDone) {
  // Each case gives the saved version, the saved steps and the steps expected, in order. The 4.x
  // rows show a chain: 1401 brings 1342, which brings 1381; a 4.1.0 record gets just the last link
  // and a 4.2.0 one nothing. In the first row 1381 is already there when that link is reached, and
  // is not added twice.
  const std::tuple<const char*, const char*, std::vector<int>> cases[] = {
      // The last two upgrades follow the first.
      {"3.6.0", "[1321, 1341, 1380, 1390]", {1321, 1341, 1380, 1390, 1381, 1382, 1383, 1400, 1401, 1342}},
      // A record that holds more than the old steps is not one that the first upgrade means.
      {"3.6.0", "[1321, 1341, 1380, 1390, 1460]", {1321, 1341, 1380, 1390, 1460}},
      {"4.0.0", "[1401]", {1401, 1342, 1381}},
      {"4.1.0", "[1342]", {1342, 1381}},
      {"4.2.0", "[1342]", {1342}},
  };
  for (const auto& [version, saved, expected] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", version, saved));
    // The record is written after quit, so that the next load finds it, and the progress is
    // resolved anew for each case.
    Drive(
        fmt::format("quit\nwrite profiles/MetaTutorialProgress.json {{\"Version\": \"{}\", \"Completed\": {}}}\nwait 1",
                    version, saved));
    std::vector<int> completed;
    for (const TutorName name : Resolve<MetaTutorialProgress>().Completed) completed.push_back(int(name));
    EXPECT_EQ(completed, expected);
  }
}

TEST_F(MetaTutorialTest, TheOverlayComesJustOverTheOpenPopupsAndItsMessageGoesInHalfItsTime) {
  TutorialContainer& container = Resolve<TutorialContainer>();
  const Canvas& canvas = container.GetNode().RequireComponent<Canvas>();
  const int initial = canvas.Order;
  RectTransform& target = container.GetNode().RequireComponent<RectTransform>();
  container.ShowPointer(target, 0, false, /*isAbovePopups=*/true, /*openPopups=*/2);
  // Two open popups and one step over them make initial + 3. The next call goes back to initial,
  // so the order is not built up from one call to the next.
  EXPECT_EQ(canvas.Order, initial + 3);
  container.ShowPointer(target, 0, false, /*isAbovePopups=*/false, /*openPopups=*/2);
  EXPECT_EQ(canvas.Order, initial);
  container.HidePointer();

  container.ShowMessage("Tap here", /*isOnTop=*/false);
  Drive("wait 1");
  const TutorBubble& bubble = *container.GetNode().GetComponentInChildren<TutorBubble>();
  const Node& background = bubble.Background().GetNode();
  EXPECT_TRUE(background.IsActive());
  container.HideMessage();
  // Half of FadeTime, with 0.05 s to spare for the last frame.
  _session.RunSeconds(bubble.FadeTime() / 2 + 0.05f);
  EXPECT_FALSE(background.IsActive());
}

using FarmTutorialTest = GameTest;

TEST_F(FarmTutorialTest, TheRowOfPagesStartingToMoveEndsTheStepAlsoWhenItSettlesBackOnItsPage) {
  // Plays a level through to its win popup and continues from there; the wait gives the step time
  // to show its pointer.
  Drive("until-level\nplay\nuntil WinPopup/Body/Continue\ntap WinPopup/Body/Continue\nuntil Area 20\nwait 2");
  ASSERT_EQ(Drive("pointer")["shown"], true);
  // A short sideways drag, as the swipe input hands it on.
  NavigatorInput& input = Resolve<NavigatorInput>();
  Pointer pointer{.Position = {100, 500}, .PressPosition = {100, 500}};
  input.OnInitializePotentialDrag(pointer);
  input.OnBeginDrag(pointer);
  // 40 units sideways and 2 in height: a sideways drag, which moves the pages but is too short to
  // reach another one.
  pointer.Position = {140, 502};
  pointer.Delta = {40, 2};
  input.OnDrag(pointer);
  Drive("wait 0.1");
  // Checked before the drag ends: the start of the movement is enough to end the step.
  EXPECT_EQ(Drive("pointer")["shown"], false);
  pointer.Delta = {0, 0};
  input.OnEndDrag(pointer);
  Drive("wait 1");
  // The row is back on Home, so the movement alone took the pointer away, not a change of page.
  EXPECT_EQ(Resolve<IMainScreen>().CurrentPage()->PageType(), MainScreenPageType::Home);
}

}  // namespace
}  // namespace Kelvane::Zovavod
