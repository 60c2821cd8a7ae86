/*
 * Chooses the tutorial steps for the mode that is current when the scene starts, and hands them to
 * the tutorial controller in one call. Outside an event the steps form a graph whose edges say
 * which step waits for which; inside one a single step replaces that graph. The manager keeps no
 * steps itself: after setup it only passes on the temporary hiding of popups as a reset, until
 * disposal releases the controller.
 */
#include "game/meta/module/tutorial_manager.hpp"

#include "engine/describe/type.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/events/meta_events_listener.hpp"
#include "game/meta/home/buy_event_from_preview_tutorial.hpp"
#include "game/meta/tutorial/meta_tutorial_steps.hpp"
#include "game/meta/tutorial/tutorial_controller.hpp"

namespace Kelvane::Zovavod {

TutorialManager::TutorialManager(TutorialController& controller, MetaEventsListener& eventsListener,
                                 TimeLimitedEventsProgress& tleProgress, SpaceLeagueProgress& spaceLeagueProgress,
                                 CommonLevelsProgress& levelsProgress, BalanceConfig& balanceConfig,
                                 Core::CommonProfile& commonProfile, Core::AnalyticsService& analytics,
                                 AnalyticsHelper& analyticsHelper, Core::Wallet& wallet,
                                 TasksController& tasksController, IMainScreen& screen)
    : _controller(controller),
      _eventsListener(eventsListener),
      _tleProgress(tleProgress),
      _services{eventsListener, spaceLeagueProgress, levelsProgress, balanceConfig},
      _commonProfile(commonProfile),
      _analytics(analytics),
      _analyticsHelper(analyticsHelper),
      _wallet(wallet),
      _tasksController(tasksController),
      _screen(screen) {}

void TutorialManager::Describe(Type<TutorialManager>& type) { type.Bases<IInitializable, IDisposable>(); }

std::vector<std::shared_ptr<BaseTutorial>> TutorialManager::DefaultGraph(MetaTutorialServices services) {
  auto levelFirst = std::make_shared<LevelButtonFirstTutorial>(services);
  auto tasksFirst = std::make_shared<TasksButtonTutorial>(services);
  auto taskFirst = std::make_shared<TaskCompleteTutorial>(services);
  auto taskSecond = std::make_shared<TaskCompleteSecondTutorial>(services);
  auto starsFirst = std::make_shared<NotEnoughStarsFirstTutorial>(services);
  auto taskThird = std::make_shared<TaskCompleteThirdTutorial>(services);
  auto taskFourth = std::make_shared<TaskCompleteFourthTutorial>(services);
  auto starsSecond = std::make_shared<NotEnoughStarsSecondTutorial>(services);
  auto levelSecond = std::make_shared<LevelButtonSecondTutorial>(services);
  auto tasksSecond = std::make_shared<TasksButtonSecondTutorial>(services);

  // Each call blocks the step on the left by the one in brackets. One chain runs levelFirst,
  // tasksFirst, levelSecond, tasksSecond.
  tasksFirst->AddBlocking(*levelFirst);
  // This is not a block: taskFirst may start while tasksFirst is still open, and its start
  // completes tasksFirst.
  taskFirst->AddForceComplete(*tasksFirst);
  taskSecond->AddBlocking(*taskFirst);
  // The second chain starts at starsFirst, which has no blocker here, and forks into taskThird
  // with taskFourth after it, and starsSecond. taskSecond blocks nothing, so taskThird does not
  // wait for it.
  taskThird->AddBlocking(*starsFirst);
  taskFourth->AddBlocking(*taskThird);
  starsSecond->AddBlocking(*starsFirst);
  levelSecond->AddBlocking(*tasksFirst);
  tasksSecond->AddBlocking(*levelSecond);
  // The controller gets just what this list holds, so a new step needs a place here as well as its
  // edges above.
  return {levelFirst, tasksFirst, taskFirst,   taskSecond,  starsFirst,
          taskThird,  taskFourth, starsSecond, levelSecond, tasksSecond};
}

void TutorialManager::Initialize() {
  // In an event the tutorial is `BuyEventFromPreviewTutorial` alone, which waits for the event's home page. The card
  // collections' steps join either graph; they start only on the album's events.
  std::vector<std::shared_ptr<BaseTutorial>> tutorials;
  // The mode is read once, here; a later change of the current event does not rebuild the steps.
  if (_tleProgress.CurrentEvent.Value().empty())
    tutorials = DefaultGraph(_services);
  else
    tutorials.push_back(std::make_shared<BuyEventFromPreviewTutorial>(
        _services, _tleProgress, _commonProfile, _analytics, _analyticsHelper, _wallet, _tasksController, _screen));
  tutorials.push_back(std::make_shared<CollectionsInfoTutorial>(_services));
  tutorials.push_back(std::make_shared<CollectionsCardTutorial>(_services));
  // The list is moved away, so every step has to be added before this call.
  _controller.Setup(std::move(tutorials));
  // The handler captures this manager, so the subscription must not outlive it; Dispose clears it.
  _disposables += _eventsListener.On(GameEventType::POPUP_TEMPORARY_HIDE).Subscribe([this](const GameEvent&) {
    _controller.Reset();
  });
}

void TutorialManager::Dispose() {
  _controller.Release();
  _disposables.Clear();
}

}  // namespace Kelvane::Zovavod
