/*
 * Drives a single flying item: its place and layer, its appearance, its flight and the number it
 * shows. Initialize has to come before Fly, since it works out the finish position that the flight
 * heads for. The number is kept in _countValue and written by ShowValue, whether it is set, raised
 * or lowered; only SetValue adds a pulse.
 */
#include "core/refill/refill_object.hpp"

#include "core/localization/localizer.hpp"
#include "core/refill/refill_target.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/tweens.hpp"
#include "engine/async/waits.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphics/text.hpp"

namespace Kelvane::Core {

void RefillUpdateValueSettings::Describe(Type<RefillUpdateValueSettings>& type) {
  type.Field("EnterToScale", &RefillUpdateValueSettings::EnterToScale);
  type.Field("EnterDuration", &RefillUpdateValueSettings::EnterDuration);
  type.Field("EnterEase", &RefillUpdateValueSettings::EnterEase);
  type.Field("ExitToScale", &RefillUpdateValueSettings::ExitToScale);
  type.Field("ExitDuration", &RefillUpdateValueSettings::ExitDuration);
  type.Field("ExitEase", &RefillUpdateValueSettings::ExitEase);
}

void RefillObject::Describe(Type<RefillObject>& type) {
  type.Bases<Component>();
  type.Field("RefillPerOne", &RefillObject::RefillPerOne).Range(1, 1000);
  type.Field("Counter", &RefillObject::_counter);
  type.Field("Animator", &RefillObject::_animator);
  type.Field("Move", &RefillObject::_move);
  type.Field("Scale", &RefillObject::_scale);
  type.Field("StartScale", &RefillObject::_startScale);
  type.Field("FinishScale", &RefillObject::_finishScale);
  type.Field("PrefixText", &RefillObject::_prefixText);
  type.Field("UpdateValueSettings", &RefillObject::_updateValueSettings);
}

void RefillObject::Construct(ILocalizer& localizer) {
  // Filled with its own placeholder, the key's text stays a pattern.
  _prefixText = localizer.TextOrKey(_prefixText, "{0}");
}

void RefillObject::Initialize(const RefillTarget& target, Vec2 startPosition, int instanceNumber) {
  // The counter may live under another canvas, so its place goes through screen space into the
  // space of this item's parent. It is read once, and a counter that moves later is not followed.
  const Placement layer = GetNode().Parent()->RequireComponent<RectTransform>().OnScreen();
  _finishPosition = layer.ToLocal(target.TargetTransform->OnScreen().Origin);
  GetNode().SetLocalPosition({startPosition, 0});

  auto& canvas = GetNode().GetOrAddComponent<Canvas>();
  canvas.OverrideSorting = true;
  // With a background order of 100 and at most 10 copies, the preview (-1) gets 112, copy 0 gets
  // 111 and copy 9 gets 102. All of them stay above the lifted counter, which ShowMask puts at
  // 101.
  canvas.Order = target.BackgroundSortingOrder + target.InstanceMaxCount - instanceNumber + 1;
}

Task<> RefillObject::ShowInstanceAnimation() {
  _animator->Play("Instance");
  // An item destroyed during the wait ends it too, and that is tested first, so the animator of a
  // dead item is not asked.
  co_await WaitUntil([this] { return !IsAlive() || _animator->CurrentState() == "InstanceExit"; });
}

// Scaling and moving share the delay and so begin together. Only the move is returned, so a caller
// that awaits or hooks into the flight follows the move and not the scaling.
Tween RefillObject::Fly(float delay) {
  TweenAnimation::ScaleItem(GetNode(), _startScale, _finishScale, _scale, delay);
  return TweenAnimation::MoveItem(GetNode(), GetNode().LocalPosition(), _finishPosition, _move, delay);
}

void RefillObject::CounterEnabled(bool enable) { _counter->GetNode().SetActive(enable); }

void RefillObject::SetValue(int value) {
  // Compared before ShowValue overwrites the old number. The number starts at 0, so a first value
  // other than 0 pulses as well.
  if (value != _countValue) PlayUpdateValueAnimation();
  ShowValue(value);
}

void RefillObject::RemoveAmount(int value) {
  // A step that would end below 1 is dropped whole, not cut short: 5 less 3 shows 2, but 5 less 5
  // still shows 5.
  if (_countValue - value >= 1) ShowValue(_countValue - value);
}

void RefillObject::ShowValue(int value) {
  _countValue = value;
  _counter->SetText(FormatText(_prefixText, value));
}

void RefillObject::PlayUpdateValueAnimation() {
  const RefillUpdateValueSettings& settings = _updateValueSettings;
  // Gains can follow each other faster than a pulse lasts, and two sequences at once would both
  // write the node's scale.
  _pulse.Kill();
  _pulse =
      Tweens::Sequence(GetNode())
          .Append(Tweens::Scale(GetNode(), settings.EnterToScale, settings.EnterDuration).SetEase(settings.EnterEase))
          .Append(Tweens::Scale(GetNode(), settings.ExitToScale, settings.ExitDuration).SetEase(settings.ExitEase));
}

}  // namespace Kelvane::Core
