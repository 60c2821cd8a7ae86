#include "game/offers/zovavod_pass/pass_processor.hpp"

#include "engine/async/waits.hpp"

namespace Kelvane::Zovavod {

Task<> ZovavodPassProgressProcessor::UpdateProgressValues(int progress, int stage, CancellationToken cancellation) {
  if (!co_await Pause(cancellation)) co_return;
  for (const auto& updater : _progressUpdaters) {
    if (!updater) continue;
    const Task<> update = updater->UpdateTo(progress, stage);
    // After the panel's close the remaining updaters still start, one right after the other.
    if (cancellation.IsCancellationRequested()) continue;
    try {
      co_await WithCancellation(update, cancellation);
    } catch (const OperationCanceled&) {
    }
  }
}

}  // namespace Kelvane::Zovavod
