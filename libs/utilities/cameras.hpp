#pragma once

#include "engine/host/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/node.hpp"

namespace Kelvane::Utilities {

/// The width and height of the world that an orthographic camera shows.
inline Vec2 GetOrthographicSize(const Camera& camera) {
  return Vec2(Screen::Aspect(), 1) * (2 * camera.OrthographicSize);
}

/// That size around the camera's X and Y.
inline Rect GetOrthographicBounds(const Camera& camera) {
  const Vec2 centre = camera.GetNode().Position();
  const Vec2 half = GetOrthographicSize(camera) / 2.f;
  return {centre - half, centre + half};
}

inline bool LayerCullingIncludes(const Camera& camera, LayerMask layers) { return (camera.CullingMask & layers) != 0; }
inline void LayerCullingShow(Camera& camera, LayerMask layers) { camera.CullingMask |= layers; }
inline void LayerCullingHide(Camera& camera, LayerMask layers) { camera.CullingMask &= ~layers; }
inline void LayerCullingToggle(Camera& camera, LayerMask layers) { camera.CullingMask ^= layers; }
inline void LayerCullingToggle(Camera& camera, LayerMask layers, bool isOn) {
  if (LayerCullingIncludes(camera, layers) != isOn) (isOn ? LayerCullingShow : LayerCullingHide)(camera, layers);
}

}  // namespace Kelvane::Utilities
