#pragma once

#include <string>
#include <vector>

#include "core/battle_pass/panel/progress_processor.hpp"
#include "engine/base/disposable.hpp"
#include "engine/reactive/reactive_property.hpp"
#include "engine/scene/ref.hpp"

namespace Kelvane {
class ParticleSystem;
class Slider;
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {
class AudioService;
class BaseBattlePassScrollView;
class BattlePassScrollItem;
class ILocalizer;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class ZovavodPassScrollView;

/// The game's header of the pass: the number of the stage in progress, its bar and amount, counted up stage by stage
/// with a sound, a burst and a punch of the counter at each completed stage.
class ZovavodPassProgressUpdaterLevelCounter final : public Core::BaseBattlePassProgressUpdater {
 public:
  static void Describe(Type<ZovavodPassProgressUpdaterLevelCounter>& type);
  void Construct(Core::ILocalizer& localizer, Core::AudioService& audioService);

  void Initialize(Core::BattlePassUserInfo* userInfo, std::vector<int> valuesToLevelUp) override;
  Task<> UpdateTo(int newCurrencyValue, int newLevelValue) override;

  float Bar() const;

 private:
  void DrawCurrency();
  void SetBar(float value);

  float _duration = 0.4f;
  float _punchDuration = 0.15f;
  std::string _maxLocalizationKey = "battle.pass.max";
  std::string _fillSound;
  std::string _fillCompleteSound;
  Ref<Text> _progressCounterLabel;
  Ref<Text> _levelCounterLabel;
  Ref<Node> _levelCounter;
  Ref<Slider> _progressSlider;
  Ref<ParticleSystem> _particle;

  Core::ILocalizer* _localizer = nullptr;
  Core::AudioService* _audioService = nullptr;
  std::string _maxLocalizationValue;
  std::vector<int> _valuesToLevelUp;
  ReactiveProperty<int> _currentLevel{-1};
  ReactiveProperty<int> _currentCurrency{-1};
  DisposableSet _observers;
};

/// The game's filler of the pass list: it scrolls to the new stage while the rows fill one after another, each row's
/// marker popping in before and out after its fill.
class ZovavodPassProgressUpdaterScroller final : public Core::BaseBattlePassProgressUpdater {
 public:
  static void Describe(Type<ZovavodPassProgressUpdaterScroller>& type);
  void Construct(Core::AudioService& audioService) { _audioService = &audioService; }

  void Initialize(Core::BattlePassUserInfo* userInfo, std::vector<int> valuesToLevelUp) override;
  Task<> UpdateTo(int newCurrencyValue, int newLevelValue) override;

 private:
  void PlayFillSound(int valueToSet, int valueToLevelUp);
  Task<> OpenAfterPostprocess(Ref<Core::BattlePassScrollItem> item, int stage, bool completes);
  void Open(Core::BattlePassScrollItem& item, bool withAnimation) const;
  Task<> ReloadRowsLater();

  float _scrollDuration = 0.25f;
  float _scrollSingleDuration = 0.5f;
  float _itemFillDuration = 0.5f;
  std::string _fillSound;
  std::string _fillCompleteSound;
  Ref<Core::BaseBattlePassScrollView> _scrollView;

  Core::AudioService* _audioService = nullptr;
  Core::BattlePassUserInfo* _userInfo = nullptr;
  std::vector<int> _valuesToLevelUp;
  ReactiveProperty<int> _currentLevel{-1};
  ReactiveProperty<int> _currentCurrency{-1};
};

}  // namespace Kelvane::Zovavod
