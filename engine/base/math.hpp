#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Kelvane {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// The world is left-handed: X to the right, Y up, Z away from the viewer.
namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
}  // namespace Axis

inline constexpr Quat NoRotation{1, 0, 0, 0};

/// The rotation by `degrees` about Z, then X, then Y. A yaw of 90 turns +Z to +X; a pitch of 90 turns it to -Y.
Quat FromEuler(Vec3 degrees);
/// The inverse of FromEuler, each angle from -180 to 180.
Vec3 ToEuler(Quat rotation);
/// The rotation that turns +Z to `forward`; none for a zero vector.
Quat LookRotation(Vec3 forward);

/// Straight alpha, components from 0 to 1. Documents write it "#RRGGBB" or "#RRGGBBAA".
struct Color {
  float R = 1, G = 1, B = 1, A = 1;

  constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
  constexpr Vec4 ToVec4() const { return {R, G, B, A}; }
  friend constexpr Color operator*(Color a, Color b) { return {a.R * b.R, a.G * b.G, a.B * b.B, a.A * b.A}; }
  friend bool operator==(const Color&, const Color&) = default;
};

/// An axis-aligned rectangle.
struct Rect {
  Vec2 Min{0}, Max{0};

  Vec2 Size() const { return Max - Min; }
  Vec2 Center() const { return (Min + Max) / 2.f; }
  bool Contains(Vec2 point) const { return point.x >= Min.x && point.x < Max.x && point.y >= Min.y && point.y < Max.y; }
  bool Overlaps(const Rect& other) const {
    return Min.x < other.Max.x && other.Min.x < Max.x && Min.y < other.Max.y && other.Min.y < Max.y;
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

/// Unclamped: `t` outside 0 to 1 overshoots.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
constexpr Color Lerp(const Color& from, const Color& to, float t) {
  return {Lerp(from.R, to.R, t), Lerp(from.G, to.G, t), Lerp(from.B, to.B, t), Lerp(from.A, to.A, t)};
}
inline Quat Lerp(const Quat& from, const Quat& to, float t) { return glm::slerp(from, to, t); }

constexpr float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }

/// Rounds to the nearest whole number and halves to the even one: 2.5 gives 2, 3.5 gives 4. Saturates; NaN gives 0.
int RoundToInt(double value);

}  // namespace Kelvane
