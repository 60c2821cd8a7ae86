#pragma once

#include "engine/base/function_ref.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/paint/painter.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Kelvane {

/// A component that has a say in how its rectangle is laid out, painted or pressed.
class CanvasElement : public Component {
 public:
  static void Describe(Type<CanvasElement>& type);
  static constexpr bool IsCanvasElement = true;

  /// The node's rectangle, which is added if it has none.
  RectTransform& GetRect() const;

  /// Sizes its rectangle or places its children. They have been arranged already.
  virtual void Arrange() {}
  /// Changes how its node and everything below it are painted.
  virtual void Restyle(Painter::Brush&) const {}
  virtual void Paint(Painter&) {}
  /// Whether a press at a point of its own space ends here.
  virtual bool Catches(Vec2) const { return false; }
  /// Whether a press at that point can reach its node and those below it.
  virtual bool Admits(Vec2) const { return true; }

 protected:
  void Awake() override { GetRect(); }

 private:
  mutable RectTransform* _rect = nullptr;
};

/// Visits the enabled elements of one node.
void ForEachElement(const Node& node, FunctionRef<void(CanvasElement&)> visit);

/// Lays an active tree out at once, which a canvas otherwise does once a frame.
void RebuildLayout(const Node& root);

}  // namespace Kelvane
