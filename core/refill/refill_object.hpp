#pragma once

#include <string>

#include "core/refill/tween_animation.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane {
class Animator;
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {

class ILocalizer;
class RefillTarget;

/// The pulse of an item whose number changes.
struct RefillUpdateValueSettings {
  static void Describe(Type<RefillUpdateValueSettings>& type);

  float EnterToScale = 1.2f;
  float EnterDuration = 0.25f;
  Ease EnterEase = Ease::InSine;
  float ExitToScale = 1;
  float ExitDuration = 0.25f;
  Ease ExitEase = Ease::OutSine;
};

/// One item that flies into a counter: the preview that shows the whole gain, or one of its copies.
class RefillObject : public Component {
 public:
  static constexpr int PreviewNumber = -1;

  static void Describe(Type<RefillObject>& type);
  void Construct(ILocalizer& localizer);

  /// Copies are numbered from 0, and the earlier lie above the later.
  void Initialize(const RefillTarget& target, Vec2 startPosition, int instanceNumber);
  /// Ends when it has appeared.
  Task<> ShowInstanceAnimation();
  /// From where it is to its counter.
  Tween Fly(float delay);

  void CounterEnabled(bool enable);
  /// Pulses if that changes the number.
  void SetValue(int value);
  void AddAmount(int value) { ShowValue(_countValue + value); }
  /// The number never goes below 1.
  void RemoveAmount(int value);

  /// What its arrival adds to the counter.
  int RefillPerOne = 1;

 private:
  void ShowValue(int value);
  void PlayUpdateValueAnimation();

  Ref<Text> _counter;
  Ref<Animator> _animator;
  CurvedMotion _move;
  CurvedMotion _scale;
  Vec2 _startScale{1};
  Vec2 _finishScale{1};
  /// The pattern of the number, or the key of one.
  std::string _prefixText = "{0}";
  RefillUpdateValueSettings _updateValueSettings;

  Vec2 _finishPosition{0};
  int _countValue = 0;
  Tween _pulse;
};

}  // namespace Kelvane::Core
