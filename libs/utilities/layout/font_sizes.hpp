#pragma once

#include <vector>

#include "engine/async/task.hpp"
#include "engine/ui/graphics/text.hpp"

namespace Kelvane::Utilities {

/// Gives labels one font size: the smallest that auto-sizing chooses for any of them. It acts once, when it wakes.
class RichTextCoordinatedSizeFitter final : public Component {
 public:
  static void Describe(Type<RichTextCoordinatedSizeFitter>& type);

  Task<> CoordinateSizes();

 protected:
  void Awake() override;

 private:
  std::vector<Ref<Text>> _labels;
};

namespace FontSizeSynchronizer {

/// Makes the smallest size that any of the labels is set at the largest that each may take.
void SynchronizeFontSize(const std::vector<Ref<Text>>& labels);

}  // namespace FontSizeSynchronizer

}  // namespace Kelvane::Utilities
