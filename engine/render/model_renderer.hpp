#pragma once

#include "engine/assets/assets.hpp"
#include "engine/render/drawable.hpp"
#include "engine/render/model.hpp"

namespace Kelvane {

/// Shows a model. Each named part becomes a node under this one, for clips to move and other things to hang on.
class ModelRenderer final : public Drawable {
 public:
  static void Describe(Type<ModelRenderer>& type);

  const Asset<Model>& GetModel() const { return _model; }
  void SetModel(Asset<Model> model);
  int Skin() const { return _skin; }
  void SetSkin(int skin);
  /// The skin, or the one that the property block's slice names.
  int DrawnSkin() const;
  /// The size of the box around the resting model, in the world.
  Vec3 WorldSize() const;

  void Draw(DrawQueue& queue) const override;
  /// Of the resting model.
  BoundingBox WorldBounds() const override;

  Color Tint;
  /// Painted over the model by its alpha.
  Color Cover{0, 0, 0, 0};
  bool CastsShadow = false;

 private:
  Asset<Model> _model;
  int _skin = 1;
  std::vector<Ref<Node>> _parts;
};

}  // namespace Kelvane
