/*
 * Guards the life of a tutorial step, which starts at most once, and only when the steps blocking
 * it are complete, and reports its completion once.
 */
#include "game/meta/tutorial/base_tutorial.hpp"

#include <algorithm>

#include "game/data/current/common_levels_progress.hpp"
#include "game/data/space_league/space_league_progress.hpp"
#include "game/events/meta_events_listener.hpp"

namespace Kelvane::Zovavod {

// The flag is set before observers are told, so a repeated call, even from one of them, does
// nothing.
void BaseTutorial::Complete() {
  if (std::exchange(_isCompleted, true)) return;
  _completed.OnNext(this);
}

void BaseTutorial::OnStart() {
  if (_isCompleted || _isStarted) return;
  // A blocked start leaves no mark, so a later call can succeed.
  if (std::ranges::any_of(_blockingTutorials, [](const BaseTutorial* step) { return !step->IsCompleted(); })) return;
  _isStarted = true;
  _started.OnNext(this);
  DoAction();
}

void BaseTutorial::On(GameEventType type, std::function<void()> handler) {
  _disposables +=
      _services.EventsListener.On(type).Subscribe([handler = std::move(handler)](const GameEvent&) { handler(); });
}

bool BaseTutorial::IsSpaceMode() const { return _services.SpaceLeague.IsSpaceModeOn.Value(); }
int BaseTutorial::PassedLevels() const { return _services.LevelsProgress.CommonLevelsPassed(); }

}  // namespace Kelvane::Zovavod
