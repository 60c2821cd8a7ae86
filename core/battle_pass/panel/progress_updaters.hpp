#pragma once

#include <string>
#include <vector>

#include "core/battle_pass/panel/progress_processor.hpp"
#include "engine/base/disposable.hpp"
#include "engine/reactive/reactive_property.hpp"
#include "engine/scene/ref.hpp"

namespace Kelvane {
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {

class BaseBattlePassScrollView;
class ILocalizer;

/// The walk from the stage last shown to the stage reached now, shared by every progress updater: how many steps it
/// takes and where each step ends.
namespace BattlePassWalk {
/// The stage in progress and every further stage up to the new one, never past the last stage.
int LevelsToGain(int current, int newLevel, int count);
/// The step of the stage `current` ends at the new amount on the new stage, else at the stage's full amount.
int ValueToSet(int current, int newLevel, int newCurrency, int valueToLevelUp);
}  // namespace BattlePassWalk

/// The framework's header: the stages reached and the amount of the stage in progress, counted up stage by stage.
class BattlePassProgressUpdaterLevelCounter : public BaseBattlePassProgressUpdater {
 public:
  static void Describe(Type<BattlePassProgressUpdaterLevelCounter>& type);
  void Construct(ILocalizer& localizer) { _localizer = &localizer; }

  void Initialize(BattlePassUserInfo* userInfo, std::vector<int> valuesToLevelUp) override;
  Task<> UpdateTo(int newCurrencyValue, int newLevelValue) override;

 private:
  void DrawCurrency();

  float _duration = 0.2f;
  float _punchDuration = 0.1f;
  std::string _maxLocalizationKey = "battle.pass.max";
  Ref<Text> _currencyCounterLabel;
  Ref<Text> _levelCounterLabel;

  ILocalizer* _localizer = nullptr;
  std::string _maxLocalizationValue;
  std::vector<int> _valuesToLevelUp;
  ReactiveProperty<int> _currentLevel{-1};
  ReactiveProperty<int> _currentCurrency{-1};
  DisposableSet _observers;
};

/// The framework's list filler: each stage's bar refills from empty up to its new amount, and a completed stage opens.
class BattlePassProgressUpdaterScroller : public BaseBattlePassProgressUpdater {
 public:
  static void Describe(Type<BattlePassProgressUpdaterScroller>& type);

  /// Fails unless the list has been built.
  void Initialize(BattlePassUserInfo* userInfo, std::vector<int> valuesToLevelUp) override;
  Task<> UpdateTo(int newCurrencyValue, int newLevelValue) override;

 private:
  float _duration = 0.2f;
  float _nextDuration = 0.1f;
  Ref<BaseBattlePassScrollView> _scrollView;

  BattlePassUserInfo* _userInfo = nullptr;
  std::vector<int> _valuesToLevelUp;
  ReactiveProperty<int> _currentLevel{-1};
  ReactiveProperty<int> _currentCurrency{-1};
};

}  // namespace Kelvane::Core
