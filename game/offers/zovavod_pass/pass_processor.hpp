#pragma once

#include "core/battle_pass/panel/progress_processors.hpp"

namespace Kelvane::Zovavod {

/// The game's processor: after the same pause, the updaters animate one after another, in their order, so that the
/// header has counted up before the list fills.
class ZovavodPassProgressProcessor final : public Core::BattlePassProgressProcessor {
 public:
  static void Describe(Type<ZovavodPassProgressProcessor>& type) { type.Bases<Core::BattlePassProgressProcessor>(); }

  Task<> UpdateProgressValues(int progress, int stage, CancellationToken cancellation) override;
};

}  // namespace Kelvane::Zovavod
