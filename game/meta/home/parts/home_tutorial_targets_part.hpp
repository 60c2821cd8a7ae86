#pragma once

#include "game/meta/home/home_page_part.hpp"

namespace Kelvane {
class RectTransform;
}

namespace Kelvane::Zovavod {

class UiPointerTargets;

/// Where the farm's tutorial points at the level button and at the area button.
class HomeTutorialTargetsPart final : public HomePagePart {
 public:
  static void Describe(Type<HomeTutorialTargetsPart>& type);
  void Construct(UiPointerTargets& pointerTargets) { _pointerTargets = &pointerTargets; }

  Task<> Initialize() override;

 private:
  Ref<RectTransform> _tutorialPointerTarget;
  Ref<RectTransform> _tutorialTasksPointerTarget;
  UiPointerTargets* _pointerTargets = nullptr;
};

}  // namespace Kelvane::Zovavod
