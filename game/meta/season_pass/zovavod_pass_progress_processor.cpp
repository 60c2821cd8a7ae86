/*
 * Runs the pass panel's progress updaters in sequence, waiting for each until the token is
 * cancelled.
 */
#include "game/meta/season_pass/zovavod_pass_progress_processor.hpp"

#include "engine/async/waits.hpp"

namespace Kelvane::Zovavod {

void ZovavodPassProgressProcessor::Describe(Type<ZovavodPassProgressProcessor>& type) {
  type.Bases<BattlePassProgressProcessor>();
}

Task<> ZovavodPassProgressProcessor::UpdateProgressValues(int progress, int stage, CancellationToken cancellation) {
  // A false answer ends the method before any updater is called, whereas a cancellation during the
  // loop drops just the waiting.
  if (!co_await WaitBeforeUpdate(cancellation)) co_return;
  for (const Ref<Core::BaseBattlePassProgressUpdater>& updater : _progressUpdaters) {
    if (!updater) continue;
    const Task<> update = updater->UpdateTo(progress, stage);
    if (!cancellation.IsCancellationRequested()) co_await WithCancellation(update, cancellation).UnlessCanceled();
  }
}

}  // namespace Kelvane::Zovavod
