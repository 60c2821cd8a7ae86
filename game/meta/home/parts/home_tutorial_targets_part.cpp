/*
 * Hands two points of the page to the shared pointer targets when the page initializes, each under
 * its own target type.
 */
#include "game/meta/home/parts/home_tutorial_targets_part.hpp"

#include "engine/ui/rect_transform.hpp"
#include "game/ui/widgets/ui_pointer_targets.hpp"

namespace Kelvane::Zovavod {

void HomeTutorialTargetsPart::Describe(Type<HomeTutorialTargetsPart>& type) {
  type.Bases<HomePagePart>();
  // `Initialize` reads both fields but assigns neither, so they have to be filled through this
  // description before it runs.
  type.Field("_tutorialPointerTarget", &HomeTutorialTargetsPart::_tutorialPointerTarget);
  type.Field("_tutorialTasksPointerTarget", &HomeTutorialTargetsPart::_tutorialTasksPointerTarget);
}

Task<> HomeTutorialTargetsPart::Initialize() {
  _pointerTargets->SetTargetPoint(UiPointerTargetType::HomeLevelButtonTutor, _tutorialPointerTarget);
  _pointerTargets->SetTargetPoint(UiPointerTargetType::HomeTasksButtonTutor, _tutorialTasksPointerTarget);
  co_return;
}

}  // namespace Kelvane::Zovavod
