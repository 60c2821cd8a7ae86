#pragma once

#include "engine/animation/tween.hpp"
#include "engine/input/pointer_handler.hpp"
#include "engine/reactive/subject.hpp"
#include "engine/ui/graphics/graphic.hpp"

namespace Kelvane::Zovavod {

/// An on/off switch of two knobs and two labels, which slide and cross-fade. Each knob starts at its own state's place.
class SwitchToggle final : public Component, public IPointerHandler {
 public:
  static void Describe(Type<SwitchToggle>& type);

  bool IsOn() const { return _isOn; }
  /// At once, and without telling anyone.
  void SetOn(bool isOn);
  void SetInteractable(bool interactable) { _isIntaractable = interactable; }
  /// When the player turns it.
  Observable<bool> OnValueChanged() const { return _onValueChanged; }

  void OnPointerClick(const Pointer&) override;

 protected:
  void Awake() override;

 private:
  /// Without all four, it shows nothing and stays as it is.
  bool HasItsGraphics() const;
  /// From 0, off, to 1, on.
  void Show(float onness);

  Ref<Graphic> _onImage;
  Ref<Graphic> _offImage;
  Ref<Graphic> _onText;
  Ref<Graphic> _offText;
  bool _isOn = false;
  bool _isIntaractable = true;
  float _toggleTime = 0.35f;
  Vec2 _onPosition{0};
  Vec2 _offPosition{0};
  bool _measured = false;
  Tween _animation;
  Subject<bool> _onValueChanged;
};

}  // namespace Kelvane::Zovavod
