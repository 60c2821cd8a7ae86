#pragma once

#include <string>
#include <vector>

#include "engine/async/task.hpp"
#include "engine/scene/ref.hpp"

namespace Kelvane {
class Node;
class SkeletonAnimation;
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {
class VibrationService;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

/// The look of a popup that celebrates: its picture opens, the header and the glows come on two frames in, and the
/// picture goes on idling.
struct Celebration {
  Ref<SkeletonAnimation> Skeleton;
  std::string OpenAnimation;
  std::string IdleAnimation;
  Ref<Text> Header;
  std::vector<Ref<Node>> Glows;
};

Task<> Celebrate(Celebration celebration);
/// Two success buzzes a quarter of a second apart.
Task<> BuzzSuccess(Core::VibrationService* vibration);

}  // namespace Kelvane::Zovavod
