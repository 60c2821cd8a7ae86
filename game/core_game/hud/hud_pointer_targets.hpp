/*
 * Registers a rectangle, a position converter for the system camera and a landing action under a
 * target type in the shared targets. The types already entered are remembered, so each one gets a
 * single withdrawal however often it is set.
 */
#pragma once

#include <set>

#include "core/common/binding_ids.hpp"
#include "engine/describe/injection.hpp"
#include "game/ui/widgets/ui_pointer_targets.hpp"

namespace Kelvane::Zovavod {

/// Enters the HUD's rectangles among the app's pointer targets, and withdraws their actions when the level ends.
class HudPointerTargets {
 public:
  HudPointerTargets(UiPointerTargets& targets, Named<Camera, Core::Ids::SystemCameraId> systemCamera)
      : _targets(targets), _systemCamera(systemCamera) {}

  void Set(UiPointerTargetType type, RectTransform& point, UiPointerTargets::CustomAction onLanding) {
    _targets.SetTargetPoint(type, point);
    _targets.SetPositionConverter(type, UiPointerTargets::SeenBy(_systemCamera));
    _targets.SetTargetCustomAction(type, std::move(onLanding));
    // Setting a type again replaces its values above, but the withdrawal from the first time still
    // serves.
    if (!_entered.insert(type).second) return;
    // Holds the shared targets directly instead of this object, so those must outlive the
    // withdrawals.
    _withdrawals += Disposable([&targets = _targets, type] {
      targets.UnsetPositionConverter(type);
      targets.UnsetTargetCustomAction(type);
    });
  }

 private:
  UiPointerTargets& _targets;
  Camera& _systemCamera;
  std::set<UiPointerTargetType> _entered;
  DisposableSet _withdrawals;
};

}  // namespace Kelvane::Zovavod
