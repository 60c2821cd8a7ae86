#pragma once

#include <functional>

#include "engine/scene/node.hpp"

namespace Kelvane::Zovavod::ParentChanger {

/// Lends a node to another parent, without moving it. Letting go of the result takes it back and runs the action.
inline Disposable SetParent(Node& object, Node& newParent, std::function<void()> disposeAction = {}) {
  Disposable back([node = Ref<Node>(object), home = Ref<Node>(object.Parent()), disposeAction] {
    if (node && home) node->SetParent(*home, /*keepWorldPosition=*/true);
    if (disposeAction) disposeAction();
  });
  object.SetParent(newParent, /*keepWorldPosition=*/true);
  return back;
}

}  // namespace Kelvane::Zovavod::ParentChanger
