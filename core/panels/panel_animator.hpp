#pragma once

#include <string>

#include "engine/describe/enum_info.hpp"
#include "engine/describe/type_fwd.hpp"
#include "engine/scene/ref.hpp"

namespace Kelvane {
class Animator;
}  // namespace Kelvane

namespace Kelvane::Core {

/// How one animator of a panel shows, or how it hides.
struct AnimationConfig {
  enum class MoveHorizontalAlign { Center, Left, Right };
  enum class MoveVerticalAlign { Center, Top, Bottom };

  static void Describe(Type<AnimationConfig>& type);

  float Delay = 0;
  float Speed = 1;
  bool UseScale = false;
  /// Jumps straight to the end.
  bool UseInstance = false;
  MoveHorizontalAlign HorizontalAlign = MoveHorizontalAlign::Center;
  MoveVerticalAlign VerticalAlign = MoveVerticalAlign::Center;
  /// The address of an animation set that replaces the animator's own.
  std::string OverrideAnimatorController;
};

void DescribeEnum(Enum<AnimationConfig::MoveHorizontalAlign>& values);
void DescribeEnum(Enum<AnimationConfig::MoveVerticalAlign>& values);

/// Drives one animator through the parameters that every panel's animation set knows.
class PanelAnimator {
 public:
  static void Describe(Type<PanelAnimator>& type);

  void PlayShow(bool instant) const;
  void PlayHide(bool instant) const;
  /// An animator that is gone or switched off can never arrive, so it counts as both.
  bool IsShowed() const { return HasReached("ui_panel_anim_show"); }
  bool IsHidden() const { return HasReached("ui_panel_anim_hide"); }

  AnimationConfig ShowConfig;
  AnimationConfig HideConfig;

 private:
  bool IsRunning() const;
  bool HasReached(std::string_view state) const;
  void Play(const AnimationConfig& config, bool instant, std::string_view trigger, std::string_view opposite) const;

  Ref<Animator> _animator;
};

namespace AnimationUtils {

/// 0 when the animation set at that address has no such clip.
float GetAnimationLenght(const std::string& controller, std::string_view animation);

}  // namespace AnimationUtils

}  // namespace Kelvane::Core
