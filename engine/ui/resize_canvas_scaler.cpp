/*
 * Derives the canvas's match from the screen's ratio, and refits the canvas and its layout only
 * when the scaling has to change.
 */
#include "engine/ui/resize_canvas_scaler.hpp"

#include "engine/host/screen.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_element.hpp"

namespace Kelvane {

void ResizeCanvasScaler::Describe(Type<ResizeCanvasScaler>& type) {
  type.Bases<Component>();
  type.Field("_minAspectRatio", &ResizeCanvasScaler::_minAspectRatio);
  type.Field("_maxAspectRatio", &ResizeCanvasScaler::_maxAspectRatio);
  type.Field("_minMatch", &ResizeCanvasScaler::_minMatch);
  type.Field("_maxMatch", &ResizeCanvasScaler::_maxMatch);
}

// With the default limits, 9:16 gives 0.5625 itself, 0.4 gives 0 and 16:9 gives 1.
float ResizeCanvasScaler::MatchFor(float aspect) const {
  if (aspect < _minAspectRatio) return _minMatch;
  if (aspect > _maxAspectRatio) return _maxMatch;
  return aspect;
}

void ResizeCanvasScaler::Apply() {
  const Vec2 screen(Screen::Size());
  // Without a height there is no ratio, so the canvas keeps its match.
  if (screen.y <= 0) return;
  auto& canvas = GetNode().RequireComponent<Canvas>();
  const float match = MatchFor(screen.x / screen.y);
  // The same screen size gives exactly the same match, so most frames end here.
  if (canvas.ScaleMode == CanvasScaling::MatchWidthOrHeight && canvas.Match == match) return;
  canvas.ScaleMode = CanvasScaling::MatchWidthOrHeight;
  canvas.Match = match;
  // The canvas may have been fitted already in this frame.
  canvas.Fit();
  RebuildLayout(GetNode());
}

}  // namespace Kelvane
