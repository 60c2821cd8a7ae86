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

/// The picture that a spot light throws. It falls only on what has a cookie of its own to show (`Quad::Cookie`): a
/// point inside the light's box gets the cookie's texel there, times `Light`.
struct LightCookie {
  /// Takes the world into the light's box, -1 to 1 on every axis; X and Y run across the cookie.
  Mat4 WorldToLight{1};
  /// Its alpha is ignored. Black throws nothing.
  Color Light{0, 0, 0};
};

/// The light that falls on all that a camera sees. Forms are always shaded from the viewer's upper left; this says
/// what colour the light has where, and which way shadows fall.
struct Lighting {
  static constexpr int MaxAreas = 5;
  /// Declares `vec3 LightAt(vec3 worldPoint)` and `vec3 CookiePlace(vec3 worldPoint)`, a point's place in the cookie's
  /// box, in a vertex shader.
  static const std::string_view ShaderSource;

  /// Whether every point has the outside colour.
  bool IsEven() const;
  /// Stores the uniforms of ShaderSource.
  void Apply(Shader& shader) const;

  Color OutsideColor;
  Color InsideColor{1.06f, 0.98f, 0.82f};
  /// Tints the light of the areas and the lantern.
  Color LightColor;
  /// Scales the light inside the areas and the lantern.
  float InsidePower = 1;
  /// An area's light fades out between these shares of its radius.
  Vec2 SoftEdge{0.35f, 1};
  /// The fade is raised to this power: above 1 it narrows the bright middle, below 1 it widens it, and 0 lights all
  /// around an area evenly.
  float AttenuationPower = 1;
  std::array<LightArea, MaxAreas> Areas;
  /// A light that shines over the middle of the view, as far as its radius, and lifts the night without turning it to
  /// day: a point it reaches gets halfway from the outside colour to the light of the areas. One that reaches far
  /// beyond the field lights all of it evenly.
  LightArea PointLight;
  Kelvane::Lantern Lantern;
  LightCookie Cookie;
  Vec3 SunDirection{0.3f, -0.92f, -0.25f};
  /// The hue that the sides of forms turned from the light lean to.
  Color ShadeColor{0.62f, 0.56f, 0.7f};
  Color ShadowColor{0.07f, 0.2f, 0.2f, 0.24f};
};

}  // namespace Kelvane
