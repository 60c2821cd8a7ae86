#pragma once

#include "engine/reactive/subject.hpp"
#include "engine/ui/controls/control.hpp"
#include "engine/ui/graphics/graphic.hpp"

namespace Kelvane {

/// The tints of a button's states.
struct ButtonColors {
  static void Describe(Type<ButtonColors>& type);

  Color Normal;
  Color Pressed{0.9f, 0.9f, 0.9f};
  Color Disabled;
  float FadeDuration = 0.1f;
};

/// Squashes under the finger and springs back. That only changes how it is painted, so tweens keep its transform.
class Button : public Control {
 public:
  static void Describe(Type<Button>& type);

  Observable<> OnClick() const { return _clicked; }

  void Update() override;
  void Restyle(Painter::Brush& brush) const override;
  void OnPointerDown(const Pointer&) override { _pressed = IsInteractable(); }
  void OnPointerUp(const Pointer&) override { _pressed = false; }
  void OnPointerClick(const Pointer&) override;

  /// Its scale while it is pressed.
  Vec2 Squash{1.03f, 0.88f};
  ButtonColors Colors;
  /// What the state tints, if anything.
  Ref<Graphic> TargetGraphic;

 protected:
  void OnEnable() override;
  virtual void ShowTint(Color tint);

 private:
  Color StateColor() const;

  Subject<> _clicked;
  bool _pressed = false;
  /// A spring from 0, at rest, to 1, squashed.
  float _depth = 0;
  float _depthSpeed = 0;
  Color _tint;
};

}  // namespace Kelvane
