/*
 * Runs the panel's progress updaters side by side after a pause. Initialize gives each updater its
 * starting values and has to come before UpdateProgressValues, which waits in Pause, starts every
 * animation at once and returns when the last one ends or the token is cancelled.
 */
#include "core/battle_pass/panel/progress_processors.hpp"

#include "core/battle_pass/battle_pass_config.hpp"
#include "engine/async/waits.hpp"

namespace Kelvane::Core {

void BattlePassProgressProcessor::Describe(Type<BattlePassProgressProcessor>& type) {
  type.Bases<BaseBattlePassProgressProcessor>();
  type.Field("_progressUpdaters", &BattlePassProgressProcessor::_progressUpdaters);
}

Task<> BattlePassProgressProcessor::Initialize(BattlePassUserInfo* userInfo, std::vector<int> levels) {
  for (const auto& updater : _progressUpdaters)
    if (updater) updater->Initialize(userInfo, levels);
  co_return;
}

Task<bool> BattlePassProgressProcessor::Pause(CancellationToken cancellation) {
  // The pause falls back to 1 when no config was injected.
  const float delay = _battlePassConfig ? _battlePassConfig->BattlePassValuesUpdateDelay : 1.f;
  try {
    co_await Delay(delay, cancellation);
  } catch (const OperationCanceled&) {
  }
  // The cancellation exception is swallowed above, so the token itself tells the caller whether to
  // go on.
  co_return !cancellation.IsCancellationRequested();
}

Task<> BattlePassProgressProcessor::UpdateProgressValues(int progress, int stage, CancellationToken cancellation) {
  if (!co_await Pause(cancellation)) co_return;
  std::vector<Task<>> running;
  for (const auto& updater : _progressUpdaters)
    if (updater) running.push_back(updater->UpdateTo(progress, stage));
  // The panel's close ends the waiting; the updaters' animations go on by themselves.
  try {
    co_await WithCancellation(WhenAll(std::move(running)), cancellation);
  } catch (const OperationCanceled&) {
  }
}

}  // namespace Kelvane::Core
