/*
 * Maps rewards to screen targets and supplies the functions that turn a target's rectangle into a
 * world position. Targets with a converter of their own use it, and the rest fall back to their
 * node's position.
 */
#include "game/ui/widgets/ui_pointer_targets.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/node.hpp"

namespace Kelvane::Zovavod {

UiPointerTargetType UiPointerTargets::GetBonusTargetType(BonusType bonusType) {
  switch (bonusType) {
    case BonusType::Hint:
      return UiPointerTargetType::HintButton;
    case BonusType::Shuffle:
      return UiPointerTargetType::ShuffleButton;
    case BonusType::AdditionalCell:
      return UiPointerTargetType::AdditionalCellButton;
    case BonusType::NightLamp:
      return UiPointerTargetType::LampButton;
    case BonusType::TimerClock:
      return UiPointerTargetType::TimerButton;
    case BonusType::TimeLimitedEvent:
      return UiPointerTargetType::TimeLimitedEvent;
    default:
      // Bonuses without a case of their own land on the collections if they are collection
      // rewards, otherwise on the animals stack.
      return IsCollectionReward(bonusType) ? UiPointerTargetType::Collections : UiPointerTargetType::AnimalsStack;
  }
}

UiPointerTargets::PositionConverter UiPointerTargets::SeenBy(Camera& systemCamera) {
  // The converter holds the camera by reference, so the camera must outlive it.
  return [&systemCamera](const RectTransform& point) {
    return systemCamera.ScreenToWorldPoint({point.OnScreen().Origin, systemCamera.NearClip});
  };
}

UiPointerTargets::PositionConverter UiPointerTargets::GetPositionConverter(UiPointerTargetType type) {
  // Looking up a type not yet set adds an empty entry, whose missing converter leads to the
  // fallback.
  if (const PositionConverter& converter = _targets[type].Converter) return converter;
  return [](const RectTransform& point) { return point.GetNode().Position(); };
}

}  // namespace Kelvane::Zovavod
