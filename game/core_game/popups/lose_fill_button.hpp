#pragma once

#include "engine/ui/ui_tweens.hpp"
#include "game/popups/popup_button.hpp"

namespace Kelvane::Zovavod {

/// The revive button, with a graphic that fills like a timer and then fades.
class LoseFillButton final : public BaseButtonForPopups<LoseResult> {
 public:
  static void Describe(Type<LoseFillButton>& type) {
    type.Bases<BaseButtonForPopups>();
    type.Field("_buttonFill", &LoseFillButton::_buttonFill);
  }

  /// Gives the tween of the filling.
  Tween Fill(float seconds) {
    constexpr float FadeTime = 0.5f;
    Tweens::Fade(*_buttonFill, 0, FadeTime).SetDelay(seconds).SetUnscaled();
    return Tweens::Field(_buttonFill->GetNode(), _buttonFill->FillAmount, 1, seconds)
        .SetEase(Ease::Linear)
        .SetUnscaled();
  }

 private:
  Ref<Graphic> _buttonFill;
};

}  // namespace Kelvane::Zovavod
