#pragma once

#include "engine/scene/component.hpp"

namespace Kelvane {

/// A light that shines from its node along the node's +Z, as far as `Range`. It lights what a camera's cookie throws.
class SpotLight final : public Component {
 public:
  static void Describe(Type<SpotLight>& type);
  /// The nearest that it lights.
  static constexpr float NearClip = 0.1f;

  /// Takes the world into its box: `halfSize` to each side of its axis, the node's up along Y, and from `NearClip` in
  /// front of it to `Range` in depth, each -1 to 1.
  Mat4 WorldToLight(Vec2 halfSize) const;
  /// `Color` times `Intensity`.
  Kelvane::Color Light() const;

  float Range = 10;
  Kelvane::Color Color;
  float Intensity = 1;
};

}  // namespace Kelvane
