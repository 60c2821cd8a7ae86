#pragma once

#include "engine/animation/curve.hpp"
#include "engine/async/task.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane {
class RectTransform;
}

namespace Kelvane::Zovavod {

/// Slides the home page's buttons up from below the screen and its two columns of offer icons in from the sides.
class UIHomePageAnimator final : public Component {
 public:
  static void Describe(Type<UIHomePageAnimator>& type);

  /// Measures where the containers rest and hides them.
  void Setup(float buttonsIphoneOffsetY);
  Task<> PlayShowAnimation(bool immediately);
  Task<> PlayHideAnimation();

 private:
  void PlaceHidden();
  void SetVisible(bool isVisible);

  Ref<RectTransform> _buttonsContainer;
  Ref<RectTransform> _ltoLeftContainer;
  Ref<RectTransform> _ltoRightContainer;
  float _showDuration = 0.3f;
  float _showDelay = 0.05f;
  Curve _showButtonsEase;
  Ease _showEease = Ease::OutBack;
  float _hideDuration = 0.3f;
  Ease _hideEase = Ease::InBack;
  float _additionalStartButtonsShift = 0;

  float _startedButtonsY = 0;
  float _anchoredButtonsY = 0;
  float _startedLtoLeftX = 0;
  float _startedLtoRightX = 0;
};

}  // namespace Kelvane::Zovavod
