#pragma once

#include <functional>
#include <vector>

#include "engine/async/cancellation.hpp"
#include "engine/async/task.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane::Core {

struct BattlePassUserInfo;

/// A tap on a stage reward: the paid one or the free one, and the stage's index from 0.
using PassClickEvent = std::function<void(bool isPaid, int level)>;

/// Lets the pass panel's progress updaters animate from the values the panel last showed to the current ones.
class BaseBattlePassProgressProcessor : public Component {
 public:
  static void Describe(Type<BaseBattlePassProgressProcessor>& type) { type.Bases<Component>(); }

  /// `levels` are the stages' amounts, in order. The user info belongs to the pass and outlives the panel.
  virtual Task<> Initialize(BattlePassUserInfo* userInfo, std::vector<int> levels) = 0;
  /// To the rest amount and the number of stages reached, after the configured pause. The token is the panel's: it
  /// ends the waiting, not the updaters' animations.
  virtual Task<> UpdateProgressValues(int progress, int stage, CancellationToken cancellation) = 0;
};

/// One animated part of the pass panel's progress: the level counter or the list of stages.
class BaseBattlePassProgressUpdater : public Component {
 public:
  static void Describe(Type<BaseBattlePassProgressUpdater>& type) { type.Bases<Component>(); }

  /// Starts from the values the panel last showed, with the stages' amounts.
  virtual void Initialize(BattlePassUserInfo* userInfo, std::vector<int> valuesToLevelUp) = 0;
  /// Animates to the new rest amount and number of stages reached; ends with the animation.
  virtual Task<> UpdateTo(int newCurrencyValue, int newLevelValue) = 0;
};

}  // namespace Kelvane::Core
