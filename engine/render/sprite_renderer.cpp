/*
 * Queues one textured quad for a sprite, placed by its node's matrix, and gives the box that
 * bounds it. Both work from the quad's half-edges to the right and up.
 */
#include "engine/render/sprite_renderer.hpp"

#include "engine/render/draw_queue.hpp"
#include "engine/scene/node.hpp"

namespace Kelvane {

void QuadStyle::Describe(Type<QuadStyle>& type) {
  type.Field("Order", &QuadStyle::Order);
  type.Field("OnTop", &QuadStyle::OnTop);
  type.Field("Additive", &QuadStyle::Additive);
  type.Field("Unlit", &QuadStyle::Unlit);
}

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
  type.Bases<Drawable>();
  type.Field("Sprite", &SpriteRenderer::Sprite);
  type.Field("Size", &SpriteRenderer::Size);
  type.Field("Tint", &SpriteRenderer::Tint);
  type.Field("Style", &SpriteRenderer::Style);
  type.Field("Cookie", &SpriteRenderer::Cookie);
  type.Field("FacesCamera", &SpriteRenderer::FacesCamera);
}

void SpriteRenderer::Draw(DrawQueue& queue) const {
  // Returns before `Picture` is called, so a fully transparent sprite does not cause its file to
  // be decoded.
  if (!Sprite || Tint.A <= 0) return;
  const Mat4& toWorld = GetNode().WorldMatrix();
  // The length of a matrix column is the node's scale along that axis; the camera's axis replaces
  // its direction.
  const Vec3 right = FacesCamera ? queue.View().Right * glm::length(toWorld[0]) : Vec3(toWorld[0]);
  const Vec3 up = FacesCamera ? queue.View().Up * glm::length(toWorld[1]) : Vec3(toWorld[1]);
  queue.Add({&Sprite->Picture(), toWorld[3], right * Size.x / 2.f, up * Size.y / 2.f, Tint, Style,
             Cookie ? &Cookie->Picture() : nullptr});
}

BoundingBox SpriteRenderer::WorldBounds() const {
  const Mat4& toWorld = GetNode().WorldMatrix();
  const Vec3 right = FacesCamera ? Axis::Right * glm::length(toWorld[0]) : Vec3(toWorld[0]);
  const Vec3 up = FacesCamera ? Axis::Up * glm::length(toWorld[1]) : Vec3(toWorld[1]);
  // Adding the absolute half-edges bounds the quad at any tilt: one of 1 by 1 turned 45 degrees
  // about Z reaches 0.71 in X and Y.
  const Vec3 reach = glm::abs(right * Size.x / 2.f) + glm::abs(up * Size.y / 2.f);
  return {Vec3(toWorld[3]) - reach, Vec3(toWorld[3]) + reach};
}

}  // namespace Kelvane
