/*
 * Finds a node's rectangle for its elements and walks a tree to arrange it, children before
 * parents, so that a parent which sizes itself by its children reads their finished rectangles.
 */
#include "engine/ui/canvas_element.hpp"

#include "engine/scene/node.hpp"

namespace Kelvane {

void CanvasElement::Describe(Type<CanvasElement>& type) { type.Bases<Component>(); }

RectTransform& CanvasElement::GetRect() const {
  // Looked up once and then kept without owning it, so the rectangle has to stay on the node while
  // this element uses it.
  if (!_rect) _rect = &GetNode().GetOrAddComponent<RectTransform>();
  return *_rect;
}

void ForEachElement(const Node& node, FunctionRef<void(CanvasElement&)> visit) {
  for (const auto& component : node.Components()) {
    if (component->Class().IsCanvasElement && component->IsActiveAndEnabled())
      visit(static_cast<CanvasElement&>(*component));
  }
}

void RebuildLayout(const Node& root) {
  for (const auto& child : root.Children()) {
    if (child->IsActive()) RebuildLayout(*child);
  }
  ForEachElement(root, [](CanvasElement& element) { element.Arrange(); });
}

}  // namespace Kelvane
