#pragma once

#include <vector>

#include "core/profile/profile_section.hpp"
#include "game/data/tutorials/meta_tutorial.hpp"

namespace Kelvane::Zovavod {

/// The steps of the farm's tutorial that the player has done in the regular game.
class MetaTutorialProgress final : public Core::ProfileSection, public IMetaTutorial {
 public:
  static void Describe(Type<MetaTutorialProgress>& type);

  void SetCompleted(TutorName name) override;
  bool IsCompleted(TutorName name) const override;

  /// In the order they were done.
  std::vector<TutorName> Completed;

 private:
  // Each completes the steps that took the place of steps the player had already done.
  void BumpTo370();
  void BumpTo410();
  void BumpTo420();
  /// When the section holds all of the old steps (and, if counted, nothing else), completes the new ones.
  void CompleteInPlaceOf(std::initializer_list<TutorName> old, std::initializer_list<TutorName> added, bool counted);
};

}  // namespace Kelvane::Zovavod
