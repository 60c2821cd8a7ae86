/*
 * Turns a show or hide request into animator parameters and reports when the animator has got
 * there. Playing a direction writes its whole config before setting the trigger, so nothing
 * carries over from the other direction's speed, alignment or scaling. The controller plays each
 * animator once and then polls the state by name every frame.
 */
#include "core/panels/panel_animator.hpp"

#include "engine/animation/animator.hpp"
#include "engine/assets/assets.hpp"

namespace Kelvane::Core {

void DescribeEnum(Enum<AnimationConfig::MoveHorizontalAlign>& values) {
  using enum AnimationConfig::MoveHorizontalAlign;
  values.Add(Center, "Center").Add(Left, "Left").Add(Right, "Right");
}

void DescribeEnum(Enum<AnimationConfig::MoveVerticalAlign>& values) {
  using enum AnimationConfig::MoveVerticalAlign;
  values.Add(Center, "Center").Add(Top, "Top").Add(Bottom, "Bottom");
}

void AnimationConfig::Describe(Type<AnimationConfig>& type) {
  type.Field("_delay", &AnimationConfig::Delay);
  type.Field("_speed", &AnimationConfig::Speed);
  type.Field("_useScale", &AnimationConfig::UseScale);
  // The described name differs from the member's, so a search for one does not find the other.
  type.Field("_instant", &AnimationConfig::UseInstance);
  type.Field("_horizontalAlign", &AnimationConfig::HorizontalAlign);
  type.Field("_verticalAlign", &AnimationConfig::VerticalAlign);
  type.Field("_overrideAnimatorController", &AnimationConfig::OverrideAnimatorController);
}

void PanelAnimator::Describe(Type<PanelAnimator>& type) {
  type.Field("_animator", &PanelAnimator::_animator);
  type.Field("_showConfig", &PanelAnimator::ShowConfig);
  type.Field("_hideConfig", &PanelAnimator::HideConfig);
}

void PanelAnimator::PlayShow(bool instant) const { Play(ShowConfig, instant, "play_show", "play_hide"); }

void PanelAnimator::PlayHide(bool instant) const { Play(HideConfig, instant, "play_hide", "play_show"); }

bool PanelAnimator::IsRunning() const { return _animator && _animator->IsActiveAndEnabled(); }

bool PanelAnimator::HasReached(std::string_view state) const {
  // An animator that is not running counts as arrived in whatever state is asked for; otherwise
  // the controller would wait for it forever.
  return !IsRunning() || _animator->CurrentState() == state;
}

void PanelAnimator::Play(const AnimationConfig& config, bool instant, std::string_view trigger,
                         std::string_view opposite) const {
  if (!IsRunning()) return;
  Animator& animator = *_animator;
  if (!config.OverrideAnimatorController.empty()) animator.SetController(config.OverrideAnimatorController);
  animator.Speed = config.Speed;
  animator.SetBool("use_instance", instant || config.UseInstance);
  // The enumerator's position is what the animation set receives: Center is 0, Left 1, Right 2.
  // Reordering the enum changes the direction of the move.
  animator.SetInteger("horizontal_align", static_cast<int>(config.HorizontalAlign));
  animator.SetInteger("vertical_align", static_cast<int>(config.VerticalAlign));
  animator.SetBool("use_scale", config.UseScale);
  // Clears a request left over from the opposite direction, so that only one of the two is
  // pending.
  animator.ResetTrigger(opposite);
  animator.SetTrigger(trigger);
  // The controller asks for the current state in the same pass, so the new parameters are
  // evaluated now and not in a later frame.
  animator.Evaluate(0);
}

float AnimationUtils::GetAnimationLenght(const std::string& controller, std::string_view animation) {
  // The clip's own length: a config's Speed or Delay is not counted in.
  const AnimationClip* clip = Assets::Current().Load<AnimationSet>(controller)->FindClip(animation);
  return clip ? clip->Length : 0;
}

}  // namespace Kelvane::Core
