#pragma once

#include <vector>

#include "core/battle_pass/panel/progress_processor.hpp"
#include "engine/scene/ref.hpp"

namespace Kelvane::Core {

class BattlePassConfig;

/// The framework's processor: after the configured pause, all updaters animate together.
class BattlePassProgressProcessor : public BaseBattlePassProgressProcessor {
 public:
  static void Describe(Type<BattlePassProgressProcessor>& type);
  void Construct(BattlePassConfig& config) { _battlePassConfig = &config; }

  Task<> Initialize(BattlePassUserInfo* userInfo, std::vector<int> levels) override;
  Task<> UpdateProgressValues(int progress, int stage, CancellationToken cancellation) override;

 protected:
  /// The pause before the animation; false when the panel closed during it.
  Task<bool> Pause(CancellationToken cancellation);

  std::vector<Ref<BaseBattlePassProgressUpdater>> _progressUpdaters;
  BattlePassConfig* _battlePassConfig = nullptr;
};

}  // namespace Kelvane::Core
