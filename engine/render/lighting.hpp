#pragma once

#include <array>
#include <string_view>

#include "engine/base/math.hpp"

namespace Kelvane {

class Shader;

/// A round pool of light on the ground. One without a radius is off.
struct LightArea {
  Vec3 Position{0};
  float Radius = 0;
};

/// A soft-edged oblong of light on the ground.
struct Lantern {
  Vec3 Position{0};
  /// Along X and Z, to where the light has faded away.
  Vec2 Reach{1};
  float Intensity = 0;
};

/// The light that falls on all that a camera sees. Forms are always shaded from the viewer's upper left; this says
/// what colour the light has where, and which way shadows fall.
struct Lighting {
  static constexpr int MaxAreas = 5;
  /// Declares `vec3 LightAt(vec3 worldPoint)` in a vertex shader.
  static const std::string_view ShaderSource;

  /// Whether every point has the outside colour.
  bool IsEven() const;
  /// Stores the uniforms of ShaderSource.
  void Apply(Shader& shader) const;

  Color OutsideColor;
  Color InsideColor{1.06f, 0.98f, 0.82f};
  /// An area's light fades out between these shares of its radius.
  Vec2 SoftEdge{0.35f, 1};
  std::array<LightArea, MaxAreas> Areas;
  Kelvane::Lantern Lantern;
  Vec3 SunDirection{0.3f, -0.92f, -0.25f};
  Color ShadowColor{0.07f, 0.2f, 0.2f, 0.24f};
};

}  // namespace Kelvane
