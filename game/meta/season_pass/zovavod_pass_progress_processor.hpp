#pragma once

#include "core/battle_pass/battle_pass_progress.hpp"

namespace Kelvane::Zovavod {

/// The game's pass panel shows its new progress one updater after another, in their order: the stage counter
/// finishes before the scroller starts.
class ZovavodPassProgressProcessor final : public Core::BattlePassProgressProcessor {
 public:
  static void Describe(Type<ZovavodPassProgressProcessor>& type);

  /// After a cancellation the updaters left are started one right after the other, without waiting.
  Task<> UpdateProgressValues(int progress, int stage, CancellationToken cancellation) override;
};

}  // namespace Kelvane::Zovavod
