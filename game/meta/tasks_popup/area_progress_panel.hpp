#pragma once

#include <string>

#include "engine/animation/curve.hpp"
#include "engine/async/task.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane {
class Animator;
class Text;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

class UIProgressBar;

/// The chest at the end of the area's progress bar.
class LocationTasksChestIcon final : public Component {
 public:
  static void Describe(Type<LocationTasksChestIcon>& type);

  /// Fires the animator's "Bounce"; without an animator the icon springs by a tween.
  void Bounce();

 private:
  Ref<Animator> _chestAnimator;
};

/// How many of the area's tasks are bought, as a fill and as "3/8", with the area's chest at its end.
class AreaProgressPanel final : public Component {
 public:
  static void Describe(Type<AreaProgressPanel>& type);

  void SetTitleText(std::string text);
  /// From previous to current of full, at once or along the curve.
  Task<> SetProgress(int previousValue, int currentValue, int fullValue, bool instantly);
  void SetProgressText(int currentValue, int fullValue);
  void BounceChestIcon();

 private:
  Ref<Text> _barTitle;
  Ref<UIProgressBar> _areaProgressBar;
  Curve _animationCurve;
  float _animationDuration = 1;
  Ref<LocationTasksChestIcon> _chestIcon;
};

}  // namespace Kelvane::Zovavod
