#pragma once

#include "engine/async/task.hpp"
#include "game/data/boosters/game_modules_profile.hpp"
#include "game/events/events_listener.hpp"

namespace Kelvane::Zovavod {

class BoosterActivator;
class BoostersConfig;

/// Unlocks the boosters one by one, as the player reaches their levels.
class GameModulesUnLocker final : public Object {
 public:
  GameModulesUnLocker(IEventsListener& events, BoostersConfig& boostersConfig, GameModulesProfile& profile,
                      BoosterActivator& boosterActivator);

 private:
  struct GameModule {
    GameModuleType ModuleType;
    GameEventType UnlockEvent;
    /// The least amount of the event; 0 for any.
    int UnlockValue = 0;
    /// How often the event must have come, over all runs; 0 for at once.
    int UnlockAttempt = 0;
  };

  Task<> OnModuleGameEvent(GameModule module, int64_t value);

  GameModulesProfile& _profile;
  BoosterActivator& _boosterActivator;
  DisposableSet _subscriptions;
};

}  // namespace Kelvane::Zovavod
