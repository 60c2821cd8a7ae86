/*
 * Registers the mesh modifiers and raises the grey and overlay effects of a graphic's vertices to
 * at least the component's amounts.
 */
#include "engine/ui/graphics/mesh_modifier.hpp"

#include "engine/describe/type.hpp"

namespace Kelvane {

void MeshModifier::Describe(Type<MeshModifier>& type) { type.Bases<Component>(); }

void GreyEffect::Describe(Type<GreyEffect>& type) {
  type.Bases<MeshModifier>();
  type.Field("GreyAmount", &GreyEffect::GreyAmount);
  type.Field("OverlayAmount", &GreyEffect::OverlayAmount);
}

void GreyEffect::ModifyMesh(std::span<PaintVertex> vertices) {
  const Vec2 effects = glm::clamp(Vec2(GreyAmount, OverlayAmount), 0.f, 1.f);
  // A stronger effect already on the vertex stays: 0.7 against an amount of 0.4 remains 0.7.
  for (PaintVertex& vertex : vertices) vertex.Effects = glm::max(vertex.Effects, effects);
}

}  // namespace Kelvane
