/*
 * Subscribes one handler for each entry in a table of boosters and the events that unlock them. An
 * event has to get past the unlocked state, the least amount and the attempt count kept in the
 * profile before the booster is unlocked there. Each handler runs as a forgotten task, so one that
 * waits does not hold up the bus.
 */
#include "game/core_game/tutorials/game_modules_unlocker.hpp"

#include "engine/async/waits.hpp"
#include "game/core_game/boosters/booster_activator.hpp"
#include "game/data/boosters/boosters_config.hpp"

namespace Kelvane::Zovavod {

GameModulesUnLocker::GameModulesUnLocker(IEventsListener& events, BoostersConfig& boostersConfig,
                                         GameModulesProfile& profile, BoosterActivator& boosterActivator)
    : _profile(profile), _boosterActivator(boosterActivator) {
  const GameModule modules[]{
      {GameModuleType::BoosterHint, GameEventType::LEVEL_SHOW, boostersConfig.HintShowLevel},
      {GameModuleType::BoosterShuffle, GameEventType::LEVEL_SHOW, boostersConfig.ShuffleShowLevel},
      {GameModuleType::BoosterLamp, GameEventType::LAMP_SHOW},
      {GameModuleType::BoosterClock, GameEventType::LEVEL_WITH_TIMER, 0, 2}};
  for (const GameModule& module : modules) {
    _subscriptions += events.On(module.UnlockEvent).Subscribe([this, module](const GameEvent& event) {
      OnModuleGameEvent(module, event.Amount).Forget();
    });
  }
}

Task<> GameModulesUnLocker::OnModuleGameEvent(GameModule module, int64_t value) {
  if (_profile.IsModuleUnlocked(module.ModuleType) || (module.UnlockValue != 0 && value < module.UnlockValue))
    co_return;
  if (module.UnlockAttempt > 0) {
    // The clock asks for 2: the first timed level brings the count to 1 and ends here, the second
    // goes on to the unlock.
    if (++_profile.Attempts[module.ModuleType] < module.UnlockAttempt) co_return;
    co_await WaitUntil([this] { return !_boosterActivator.AnyBoosterActive(); });
  }
  _profile.UnlockModule(module.ModuleType);
}

}  // namespace Kelvane::Zovavod
