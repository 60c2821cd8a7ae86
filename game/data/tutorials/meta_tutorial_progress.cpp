/*
 * Keeps the finished tutorial steps without repeats and carries older saves over to steps that
 * took the place of earlier ones. Each version's bump names the steps it looks for and the steps
 * it fills in. The bumps build on each other, since the step that 4.1.0 adds is the one that 4.2.0
 * looks for.
 */
#include "game/data/tutorials/meta_tutorial_progress.hpp"

#include "engine/describe/type.hpp"
#include "libs/utilities/collections.hpp"

namespace Kelvane::Zovavod {
namespace {

using enum TutorName;

}  // namespace

void MetaTutorialProgress::Describe(Type<MetaTutorialProgress>& type) {
  type.Bases<ProfileSection>();
  type.Field("Completed", &MetaTutorialProgress::Completed);
  Core::BumpToVersion(type, "3.7.0", &MetaTutorialProgress::BumpTo370);
  Core::BumpToVersion(type, "4.1.0", &MetaTutorialProgress::BumpTo410);
  Core::BumpToVersion(type, "4.2.0", &MetaTutorialProgress::BumpTo420);
}

void MetaTutorialProgress::SetCompleted(TutorName name) {
  if (!IsCompleted(name)) Completed.push_back(name);
}

bool MetaTutorialProgress::IsCompleted(TutorName name) const { return Utilities::Contains(Completed, name); }

// A save with exactly the four old steps grows to nine here. As the second "not enough stars" step
// is then among them, 4.1.0 adds a tenth, and 4.2.0 finds its step already done.
void MetaTutorialProgress::BumpTo370() {
  CompleteInPlaceOf(
      {TUTOR_HOME_LEVEL_INFO, TUTOR_HOME_TASKS_INFO, TUTOR_TASK_COMPLETE_BUTTON, TUTOR_HOME_LEVEL_SECOND_INFO},
      {TUTOR_TASK_COMPLETE_SECOND_BUTTON, TUTOR_TASK_COMPLETE_THIRD_BUTTON, TUTOR_TASK_COMPLETE_FOURTH_BUTTON,
       TUTOR_NOT_ENOUGH_STARS, TUTOR_NOT_ENOUGH_STARS_SECOND},
      /*counted=*/true);
}

void MetaTutorialProgress::BumpTo410() {
  CompleteInPlaceOf({TUTOR_NOT_ENOUGH_STARS_SECOND}, {TUTOR_HOME_TASKS_SECOND_INFO}, /*counted=*/false);
}

void MetaTutorialProgress::BumpTo420() {
  CompleteInPlaceOf({TUTOR_HOME_TASKS_SECOND_INFO}, {TUTOR_TASK_COMPLETE_SECOND_BUTTON}, /*counted=*/false);
}

void MetaTutorialProgress::CompleteInPlaceOf(std::initializer_list<TutorName> old,
                                             std::initializer_list<TutorName> added, bool counted) {
  // Equal sizes mean "nothing else" only together with the next check, and only while the list
  // holds no step twice.
  if (counted && Completed.size() != old.size()) return;
  if (!std::ranges::all_of(old, [this](TutorName name) { return IsCompleted(name); })) return;
  for (const TutorName name : added) SetCompleted(name);
  Save();
}

}  // namespace Kelvane::Zovavod
