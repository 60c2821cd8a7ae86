#pragma once

#include "engine/animation/tween.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/controls/button.hpp"

namespace Kelvane::Zovavod {

class BoosterBadge;
class ButtonShakeAnimation;

/// Seconds that every part of the HUD takes to slide in or out.
inline constexpr float HudMoveTime = 0.4f;

/// A wait, a shake about the view axis, and perhaps a pause before it all repeats.
struct AttentionShake {
  float Wait;
  float Time;
  float Degrees;
  std::optional<float> RepeatAfter;
};

/// One booster's button. Its node slides aside, fading as it goes.
class BoosterVisual final : public CanvasElement {
 public:
  enum class BoosterUIState { HasBooster, Plus, AdBadge, Disabled, Activated, Hidden };

  static void Describe(Type<BoosterVisual>& type);

  BoosterUIState State() const { return _state; }
  bool IsHidden() const { return _state == BoosterUIState::Hidden; }
  /// A disabled button keeps the badge that it had.
  void SetState(BoosterUIState state, int amount = 0);
  Button& GetButton() const { return *_button; }

  bool IsSlidIn() const { return _slidIn; }
  Tween SlideIn(Ease ease);
  void SlideOut(bool immediately);

  /// For a reward that lands on it.
  void Shake() const;
  void DrawAttention(const AttentionShake& shake);
  void StopAttention();
  bool IsRepeatingAttention() const { return _repeating; }

  void Restyle(Painter::Brush& brush) const override;
  bool Admits(Vec2) const override { return _slidIn; }

 private:
  Ref<Button> _button;
  Ref<BoosterBadge> _badge;
  Ref<ButtonShakeAnimation> _shakeAnimation;
  /// Shown while the booster is at work.
  Ref<Node> _icon;
  /// Shown in place of a hidden button.
  Ref<Node> _placeholder;
  /// Its local X when it has slid out; 0 for a button that stays.
  float _hiddenX = 0;

  BoosterUIState _state = BoosterUIState::Disabled;
  bool _slidIn = true;
  Tween _slide;
  Tween _attention;
  bool _repeating = false;
};

}  // namespace Kelvane::Zovavod
