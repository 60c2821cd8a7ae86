#pragma once

#include <functional>
#include <map>

#include "engine/scene/ref.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/data/rewards/bonus_type.hpp"

namespace Kelvane {
class Camera;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

enum class UiPointerTargetType {
  None,
  HomeLevelButtonTutor,
  HomeLevelButton,
  HomeTasksButtonTutor,
  TasksDoItButtonTutor,
  HomeSpaceLeagueButton,
  HintButton,
  ShuffleButton,
  LampButton,
  TimerButton,
  AdditionalCellButton,
  AnimalsStack,
  NotEnoughStarsButtonTutor,
  TimeLimitedEvent,
  TasksDoItSecondButtonTutor,
  TasksDoItThirdButtonTutor,
  Collections,
  FirstAvailableCollection,
  FirstAvailableCollectionCard
};

/// The named places of the screen that rewards fly to and tutorials point at.
class UiPointerTargets {
 public:
  /// Gives where a target is in the world of the system's canvases.
  using PositionConverter = std::function<Vec3(const RectTransform&)>;
  /// Runs when a reward lands.
  using CustomAction = std::function<void()>;

  static UiPointerTargetType GetBonusTargetType(BonusType bonusType);
  /// Shakes the control while it lives: a landing may come after its page has gone.
  template <class Shaken>
  static CustomAction ShakeOf(Shaken& control) {
    return [control = Ref<Shaken>(control)] {
      if (control) control->Shake();
    };
  }
  /// The converter of targets that another camera draws.
  static PositionConverter SeenBy(Camera& systemCamera);

  void SetTargetPoint(UiPointerTargetType type, Ref<RectTransform> point) { _targets[type].Point = point; }
  void SetPositionConverter(UiPointerTargetType type, PositionConverter converter) {
    _targets[type].Converter = std::move(converter);
  }
  void SetTargetCustomAction(UiPointerTargetType type, CustomAction action) {
    _targets[type].Action = std::move(action);
  }

  void UnsetPositionConverter(UiPointerTargetType type) { _targets[type].Converter = nullptr; }
  void UnsetTargetCustomAction(UiPointerTargetType type) { _targets[type].Action = nullptr; }

  RectTransform* GetTargetPoint(UiPointerTargetType type) { return _targets[type].Point.Get(); }
  /// Without one of its own, the target's world position.
  PositionConverter GetPositionConverter(UiPointerTargetType type);
  CustomAction GetTargetCustomAction(UiPointerTargetType type) { return _targets[type].Action; }

 private:
  struct Target {
    Ref<RectTransform> Point;
    PositionConverter Converter;
    CustomAction Action;
  };

  std::map<UiPointerTargetType, Target> _targets;
};

}  // namespace Kelvane::Zovavod
