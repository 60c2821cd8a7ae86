#pragma once

#include "engine/async/task.hpp"
#include "game/data/levels/level_info.hpp"
#include "game/events/events_listener.hpp"

namespace Kelvane::Core {
class CommonProfile;
}

namespace Kelvane::Zovavod {

class BoosterActivator;
class ILevelProgress;
class ILevelStack;
class ILevelState;
class LevelObjectHelper;
class LevelTimer;
class TutorList;
struct ElementStateChange;

/// The core game's bus: turns what happens in a level into game events.
class GameEventsListener final : public BaseEventsListener {
 public:
  GameEventsListener(ILevelState& levelState, ILevelStack& levelStack, Core::CommonProfile& commonProfile);
  void Construct(ILevelProgress& levelProgress, LevelTimer& levelTimer, BoosterActivator& boosterActivator,
                 LevelObjectHelper& levelObjectHelper, TutorList& tutorList);

 private:
  template <class T>
  void Relay(Observable<T> source, GameEventType type);
  void FollowEndings(ILevelProgress& levelProgress);

  void AnimalStateChanged(const ElementStateChange& change);
  Task<> OnAnimalGotInStack(std::shared_ptr<Movable> element);
  Task<> UpdateLevelInfo(std::shared_ptr<LevelInfo> level);
  /// Forecasts whether what is on the road will overflow the stack.
  Task<> CheckBear(std::shared_ptr<Movable> movable);

  ILevelState& _levelState;
  ILevelStack& _levelStack;
  Core::CommonProfile& _commonProfile;
};

}  // namespace Kelvane::Zovavod
