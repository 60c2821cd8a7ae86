#pragma once

#include "engine/scene/component.hpp"

namespace Kelvane::Zovavod {

/// A marker of the level's scene, with nothing of its own, that the level binds for whatever looks for it.
class DebugVisualizer final : public Component {
 public:
  static void Describe(Type<DebugVisualizer>& type) { type.Bases<Component>(); }
};

}  // namespace Kelvane::Zovavod
