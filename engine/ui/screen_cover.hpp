#pragma once

#include "engine/ui/canvas_element.hpp"

namespace Kelvane {

class Canvas;

/// Promises that its node's tree paints every pixel of the screen, so that what lies behind need not be drawn.
class ScreenCover : public CanvasElement {
 public:
  static void Describe(Type<ScreenCover>& type) { type.Bases<CanvasElement>(); }

  /// Whether one in the canvas's own part of the tree does so now.
  static bool AnyIn(const Canvas& canvas);

 protected:
  /// Whether it does so with its tree painted at this opacity.
  virtual bool CoversAt(float opacity) const { return opacity >= 1; }
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Kelvane
