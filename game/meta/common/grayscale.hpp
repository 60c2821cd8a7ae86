#pragma once

#include <optional>
#include <vector>

#include "engine/ui/graphics/mesh_modifier.hpp"

namespace Kelvane::Zovavod {

/// Something under a `GrayscaleGroup` that can be greyed.
class IGrayscaleEffect {
 public:
  virtual ~IGrayscaleEffect() = default;
  virtual void SetGrayscaleAmount(float grayscaleAmount) = 0;
  virtual void SetColorOverlayAmount(float colorOverlayAmount) = 0;
};

/// Greys the graphic beside it and lays the overlay colour over it, from its next painting on.
class GrayscaleEffect final : public MeshModifier, public IGrayscaleEffect {
 public:
  static void Describe(Type<GrayscaleEffect>& type);

  void SetGrayscaleAmount(float grayscaleAmount) override { _grayscaleAmount = grayscaleAmount; }
  void SetColorOverlayAmount(float colorOverlayAmount) override { _colorOverlayAmount = colorOverlayAmount; }
  void ModifyMesh(std::span<PaintVertex> vertices) override;

 private:
  float _grayscaleAmount = 0;
  float _colorOverlayAmount = 0;
};

/// Greys the text beside it, glyphs and their outlines alike; a text takes no overlay.
class RichTextGrayscaleEffect final : public MeshModifier, public IGrayscaleEffect {
 public:
  static void Describe(Type<RichTextGrayscaleEffect>& type);

  void SetGrayscaleAmount(float grayscaleAmount) override { _grayscaleValue = {grayscaleAmount, 0}; }
  void SetColorOverlayAmount(float /*colorOverlayAmount*/) override {}
  void ModifyMesh(std::span<PaintVertex> vertices) override;

 private:
  Vec2 _grayscaleValue{0};
};

/// Greys every graphic and text below it that has an effect, as one.
class GrayscaleGroup final : public Component {
 public:
  static void Describe(Type<GrayscaleGroup>& type);

  /// Collects the effects below, inactive ones too, the first time only.
  void Setup();
  /// Gives every collected effect the amount, and the group's overlay while it is grey.
  void SetGrayscale(float grayscaleAmount);
  /// The amount last given to the effects, from 0 (in colour) to 1 (all grey).
  float Grayscale() const { return _grayscaleAmount; }

 private:
  float _colorOverlayAmount = 0.05f;
  float _grayscaleAmount = 0;
  std::optional<std::vector<IGrayscaleEffect*>> _grayscaleEffects;
};

}  // namespace Kelvane::Zovavod
