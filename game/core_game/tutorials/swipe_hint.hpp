#pragma once

#include "core/modules/module_token.hpp"
#include "engine/di/lifecycle.hpp"
#include "game/events/events_listener.hpp"

namespace Kelvane::Zovavod {

class BalanceConfig;
class CollisionDetector;
class CommonLevelsProgress;
class ILevelStack;
class ILevelState;
class LevelExit;
class RuntimeManager;
class TutorDisplay;

/// Chooses an animal that can leave, best one that makes a pair, and has the hand drag it.
class SwipeHintProcessor {
 public:
  SwipeHintProcessor(ILevelState& levelState, ILevelStack& levelStack, CollisionDetector& collisionDetector,
                     TutorDisplay& tutorDisplay)
      : _levelState(levelState),
        _levelStack(levelStack),
        _collisionDetector(collisionDetector),
        _tutorDisplay(tutorDisplay) {}

  /// Does nothing when no animal is free.
  void ShowHint();

 private:
  ILevelState& _levelState;
  ILevelStack& _levelStack;
  CollisionDetector& _collisionDetector;
  TutorDisplay& _tutorDisplay;
};

/// In the first levels of the campaign, though not in a tried document, asks for a hint once after each swipe, when
/// the player has done nothing for a while.
class SwipeHintWaiter final : public Core::IBeginable, public ITickable {
 public:
  SwipeHintWaiter(CommonLevelsProgress& levelsProgress, BalanceConfig& balanceConfig, ILevelState& levelState,
                  RuntimeManager& runtimeManager, TutorDisplay& tutorDisplay, SwipeHintProcessor& processor,
                  IEventsListener& events, LevelExit& exit);

  void Begin() override { _idleSeconds = 0; }
  void Tick() override;

 private:
  bool IsTutorLevel() const;

  CommonLevelsProgress& _levelsProgress;
  BalanceConfig& _balanceConfig;
  ILevelState& _levelState;
  RuntimeManager& _runtimeManager;
  TutorDisplay& _tutorDisplay;
  SwipeHintProcessor& _processor;
  LevelExit& _exit;
  /// Nothing while it waits for the next swipe.
  std::optional<float> _idleSeconds;
  /// As the display tells it.
  bool _tutorShown = false;
  Disposable _restarts;
  Disposable _displayStates;
};

}  // namespace Kelvane::Zovavod
