#pragma once

#include <vector>

#include "engine/scene/node.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Kelvane::Utilities {

/// Lets the player drag a node over a canvas by any of its handles.
class MoveTouchController final : public Component {
 public:
  static void Describe(Type<MoveTouchController>& type);

 protected:
  void Awake() override;

 private:
  Ref<RectTransform> _canvas;
  Ref<Node> _transform;
  std::vector<Ref<Node>> _modes;
};

}  // namespace Kelvane::Utilities
