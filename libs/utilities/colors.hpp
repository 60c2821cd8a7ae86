#pragma once

#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/graphics/graphic.hpp"

namespace Kelvane::Utilities {

/// The graphic keeps its red, green and blue and takes this alpha.
inline void SetA(Graphic& target, float a) { target.Tint = target.Tint.WithAlpha(a); }
/// The same for the graphic on the component's node; a node without one is left alone.
inline void SetA(const Component& button, float a) {
  if (auto* graphic = button.GetNode().GetComponent<Graphic>()) SetA(*graphic, a);
}
/// Each in turn; those that are gone are passed over.
inline void SetA(const std::vector<Ref<Graphic>>& targets, float a) {
  for (const Ref<Graphic>& target : targets) {
    if (target) SetA(*target, a);
  }
}

}  // namespace Kelvane::Utilities
