/*
 * Works out a light's box-shaped projection and its brightness afresh from the node and fields at
 * each call.
 */
#include "engine/render/spot_light.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/node.hpp"

namespace Kelvane {

void SpotLight::Describe(Type<SpotLight>& type) {
  type.Bases<Component>();
  type.Field("Range", &SpotLight::Range).Range(NearClip, 1e5);
  type.Field("Color", &SpotLight::Color);
  type.Field("Intensity", &SpotLight::Intensity).Range(0, 100);
}

Mat4 SpotLight::WorldToLight(Vec2 halfSize) const {
  const Node& node = GetNode();
  const Vec3 position = node.Position();
  const Mat4 view = glm::lookAtLH(position, position + node.Forward(), node.Rotation() * Axis::Up);
  // The view applies first, then the box; being orthographic, it does not widen with distance.
  return glm::orthoLH_NO(-halfSize.x, halfSize.x, -halfSize.y, halfSize.y, NearClip, Range) * view;
}

Color SpotLight::Light() const { return {Color.R * Intensity, Color.G * Intensity, Color.B * Intensity}; }

}  // namespace Kelvane
