/*
 * Mirrors the parts of a model as nodes and draws each piece with the world matrix of its part's
 * node. `SetModel` fills `_parts` in the order of the model's part list, so a piece's part number
 * indexes both. Drawing follows the nodes as they are moved, while size and bounds come from the
 * resting shapes.
 */
#include "engine/render/model_renderer.hpp"

#include "engine/render/draw_queue.hpp"
#include "engine/scene/node.hpp"

namespace Kelvane {

void ModelRenderer::Describe(Type<ModelRenderer>& type) {
  type.Bases<Drawable>();
  type.Property("Model", &ModelRenderer::GetModel, &ModelRenderer::SetModel);
  type.Property("Skin", &ModelRenderer::Skin, &ModelRenderer::SetSkin);
  type.Field("Tint", &ModelRenderer::Tint);
  type.Field("Cover", &ModelRenderer::Cover);
  type.Field("CastsShadow", &ModelRenderer::CastsShadow);
}

void ModelRenderer::SetModel(Asset<Model> model) {
  // The first entry is this renderer's own node, which must survive a change of model.
  for (const Ref<Node>& part : _parts) {
    if (part && part.Get() != &GetNode()) part->Destroy();
  }
  _parts.clear();
  _model = std::move(model);
  MarkChanged();
  if (!_model) return;

  _parts.emplace_back(GetNode());
  // Part 0 is the own node, added above. Parents come first in the list, so `_parts[part.Parent]`
  // is filled by the time a child needs it.
  for (const Model::Part& part : _model->Parts().subspan(1)) {
    // A clone has the nodes of its parts already.
    Node& parent = *_parts[part.Parent];
    Node* existing = parent.Find(part.Name);
    Node& node = existing ? *existing : parent.CreateChild(part.Name);
    node.SetLocalPosition(part.Position);
    _parts.emplace_back(node);
  }
}

// Without a model any number from 1 is accepted, as there is nothing yet to check it against.
void ModelRenderer::SetSkin(int skin) {
  if (skin < 1 || (_model && skin > _model->SkinCount())) {
    throw ArgumentError(fmt::format("The model {} has no skin {}", _model.Address(), skin));
  }
  _skin = skin;
  MarkChanged();
}

// Needs a model, so callers test for one first or must be sure of it.
int ModelRenderer::DrawnSkin() const { return Properties().SkinOf(_skin, _model->SkinCount()); }

Vec3 ModelRenderer::WorldSize() const {
  Vec3 low{0};
  Vec3 high{0};
  for (const Shape& shape : _model->RestingShapes(DrawnSkin())) {
    // The columns are half extents, so their absolute sum is the half size of the upright box
    // around the shape: (0.5, 0.5, 0), (-0.5, 0.5, 0) and (0, 0, 1) reach (1, 1, 1).
    const Vec3 reach = abs(shape.Transform[0]) + abs(shape.Transform[1]) + abs(shape.Transform[2]);
    low = glm::min(low, shape.Transform[3] - reach);
    high = glm::max(high, shape.Transform[3] + reach);
  }
  return (high - low) * GetNode().WorldScale();
}

BoundingBox ModelRenderer::WorldBounds() const {
  if (!_model) return Drawable::WorldBounds();
  BoundingBox own = BoundingBox::Empty();
  for (const Shape& shape : _model->RestingShapes(_skin)) {
    const Vec3 reach = abs(shape.Transform[0]) + abs(shape.Transform[1]) + abs(shape.Transform[2]);
    own = own.Grown(shape.Transform[3] - reach).Grown(shape.Transform[3] + reach);
  }
  // Still inverted when the skin has no shapes.
  if (own.Min.x > own.Max.x) return Drawable::WorldBounds();
  const Mat4& toWorld = GetNode().WorldMatrix();
  const Vec3 center = toWorld * Vec4(own.Center(), 1);
  const Vec3 extents = own.Extents();
  const Vec3 reach = glm::abs(Vec3(toWorld[0]) * extents.x) + glm::abs(Vec3(toWorld[1]) * extents.y) +
                     glm::abs(Vec3(toWorld[2]) * extents.z);
  return {center - reach, center + reach};
}

void ModelRenderer::Draw(DrawQueue& queue) const {
  if (!_model) return;
  const ShapeLook look{Tint, Cover, CastsShadow};
  // A part's pieces come one after another: its node is looked at once for all of them.
  int lastPart = -1;
  const Mat4* toWorld = nullptr;
  for (const Model::Piece& piece : _model->Pieces(DrawnSkin())) {
    // -1 matches no part, so the first piece always looks up its node. A node that is gone or
    // inactive leaves null, which hides the pieces of that part.
    if (piece.Part != std::exchange(lastPart, piece.Part)) {
      const Node* part = _parts[piece.Part].Get();
      toWorld = part && part->IsActive() ? &part->WorldMatrix() : nullptr;
    }
    if (toWorld) queue.Add(piece.Shape, *toWorld, look);
  }
}

}  // namespace Kelvane
