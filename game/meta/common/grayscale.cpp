/*
 * Greys graphics through the effect amounts that their vertices carry. A group collects the
 * effects below it and passes them one amount; each effect stores it, and ModifyMesh writes it
 * into the vertices. Setup has to run before SetGrayscale, which until then returns without even
 * storing the amount.
 */
#include "game/meta/common/grayscale.hpp"

#include "engine/describe/type.hpp"
#include "engine/scene/node.hpp"

namespace Kelvane::Zovavod {
namespace {

/// Where the tree above is greyed already, the greater amount holds, as for the engine's own grey.
void Apply(std::span<PaintVertex> vertices, Vec2 effects) {
  // An amount of 1.4 counts as 1. A vertex already at 0.6 stays there under an effect of 0.4.
  effects = glm::clamp(effects, 0.f, 1.f);
  for (PaintVertex& vertex : vertices) vertex.Effects = glm::max(vertex.Effects, effects);
}

}  // namespace

void GrayscaleEffect::Describe(Type<GrayscaleEffect>& type) {
  type.Bases<MeshModifier>();
  type.Field("_grayscaleAmount", &GrayscaleEffect::_grayscaleAmount);
  type.Field("_colorOverlayAmount", &GrayscaleEffect::_colorOverlayAmount);
}

void GrayscaleEffect::ModifyMesh(std::span<PaintVertex> vertices) {
  Apply(vertices, {_grayscaleAmount, _colorOverlayAmount});
}

void RichTextGrayscaleEffect::Describe(Type<RichTextGrayscaleEffect>& type) {
  type.Bases<MeshModifier>();
  type.Field("_grayscaleValue", &RichTextGrayscaleEffect::_grayscaleValue);
}

void RichTextGrayscaleEffect::ModifyMesh(std::span<PaintVertex> vertices) { Apply(vertices, {_grayscaleValue.x, 0}); }

void GrayscaleGroup::Describe(Type<GrayscaleGroup>& type) {
  type.Bases<Component>();
  type.Field("_colorOverlayAmount", &GrayscaleGroup::_colorOverlayAmount);
}

void GrayscaleGroup::Setup() {
  // An effect added below after the first call is not picked up. The list holds plain pointers, so
  // the effects have to live as long as the group uses them.
  if (_grayscaleEffects) return;
  _grayscaleEffects = GetNode().GetComponentsInChildren<IGrayscaleEffect>();
}

void GrayscaleGroup::SetGrayscale(float grayscaleAmount) {
  if (!_grayscaleEffects) return;
  _grayscaleAmount = grayscaleAmount;
  for (IGrayscaleEffect* effect : *_grayscaleEffects) {
    effect->SetGrayscaleAmount(grayscaleAmount);
    // The overlay does not scale with the grey: an amount of 0.1 brings all of
    // _colorOverlayAmount, and 0 brings none.
    effect->SetColorOverlayAmount(grayscaleAmount > 0 ? _colorOverlayAmount : 0);
  }
}

}  // namespace Kelvane::Zovavod
