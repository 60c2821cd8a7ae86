#pragma once

#include <functional>
#include <vector>

#include "core/battle_pass/battle_pass_profile.hpp"
#include "engine/async/cancellation.hpp"
#include "engine/async/task.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace Kelvane::Core {

class BattlePassConfig;

/// A tap on a stage's reward: the paid one or the free one, and the stage's index from 0.
using PassClickEvent = std::function<void(bool isPaid, int level)>;

/// One view of the pass panel that follows its progress, such as the stage counter or the scroller.
class BaseBattlePassProgressUpdater : public Component {
 public:
  static void Describe(Type<BaseBattlePassProgressUpdater>& type);

  /// Starts from the values the panel last showed; `valuesToLevelUp` are the stages' amounts in order.
  virtual void Initialize(const BattlePassUserInfo& userInfo, std::vector<int> valuesToLevelUp) = 0;
  /// Animates to the rest amount and the number of stages reached; ends when the animation has.
  virtual Task<> UpdateTo(int newCurrencyValue, int newLevelValue) = 0;
};

/// Between the pass panel and its updaters: after a pause, lets them show the new progress.
class BaseBattlePassProgressProcessor : public Component {
 public:
  static void Describe(Type<BaseBattlePassProgressProcessor>& type);

  /// `levels` are the stages' amounts in order.
  virtual Task<> Initialize(const BattlePassUserInfo& userInfo, std::vector<int> levels) = 0;
  /// The rest amount and the number of stages reached, as `GetPassProgress` gives them. A cancellation ends it
  /// without an error.
  virtual Task<> UpdateProgressValues(int progress, int stage, CancellationToken cancellation) = 0;
};

/// Runs its updaters all together.
class BattlePassProgressProcessor : public BaseBattlePassProgressProcessor {
 public:
  static void Describe(Type<BattlePassProgressProcessor>& type);
  void Construct(BattlePassConfig& battlePassConfig) { _battlePassConfig = &battlePassConfig; }

  Task<> Initialize(const BattlePassUserInfo& userInfo, std::vector<int> levels) override;
  Task<> UpdateProgressValues(int progress, int stage, CancellationToken cancellation) override;

 protected:
  /// The pause before the updaters start; false when it was cancelled.
  Task<bool> WaitBeforeUpdate(CancellationToken cancellation);

  /// In the order they are driven.
  std::vector<Ref<BaseBattlePassProgressUpdater>> _progressUpdaters;
  BattlePassConfig* _battlePassConfig = nullptr;
};

}  // namespace Kelvane::Core
