/*
 * Passes the panel's new progress to its updaters after a configured pause, runs them together and
 * stops waiting, without an error, once the caller cancels.
 */
#include "core/battle_pass/battle_pass_progress.hpp"

#include "core/battle_pass/battle_pass_config.hpp"
#include "engine/async/waits.hpp"

namespace Kelvane::Core {

void BaseBattlePassProgressUpdater::Describe(Type<BaseBattlePassProgressUpdater>& type) { type.Bases<Component>(); }

void BaseBattlePassProgressProcessor::Describe(Type<BaseBattlePassProgressProcessor>& type) { type.Bases<Component>(); }

void BattlePassProgressProcessor::Describe(Type<BattlePassProgressProcessor>& type) {
  type.Bases<BaseBattlePassProgressProcessor>();
  type.Field("_progressUpdaters", &BattlePassProgressProcessor::_progressUpdaters);
}

Task<> BattlePassProgressProcessor::Initialize(const BattlePassUserInfo& userInfo, std::vector<int> levels) {
  // Empty slots in the list are skipped, and each updater gets its own copy of the amounts.
  for (const Ref<BaseBattlePassProgressUpdater>& updater : _progressUpdaters)
    if (updater) updater->Initialize(userInfo, levels);
  return {};
}

Task<bool> BattlePassProgressProcessor::WaitBeforeUpdate(CancellationToken cancellation) {
  // One second stands in while Construct has not given a configuration.
  const float delay = _battlePassConfig ? _battlePassConfig->BattlePassValuesUpdateDelay : 1.0f;
  if (!co_await Delay(delay, cancellation).UnlessCanceled()) co_return false;
  // The token is asked again, because a cancellation can come after the delay has already ended.
  co_return !cancellation.IsCancellationRequested();
}

Task<> BattlePassProgressProcessor::UpdateProgressValues(int progress, int stage, CancellationToken cancellation) {
  if (!co_await WaitBeforeUpdate(cancellation)) co_return;
  // The updates are gathered before the wait, so it lasts as long as the slowest one and not as
  // long as their sum.
  std::vector<Task<>> updates;
  for (const Ref<BaseBattlePassProgressUpdater>& updater : _progressUpdaters)
    if (updater) updates.push_back(updater->UpdateTo(progress, stage));
  // The updaters' animations go on after a cancellation; only the wait for them ends.
  co_await WithCancellation(WhenAll(std::move(updates)), cancellation).UnlessCanceled();
}

}  // namespace Kelvane::Core
