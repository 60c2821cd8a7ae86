#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.hpp"

namespace Kelvane {

class Texture;

/// The interface has three small shaders rather than one large one: a software rasteriser runs every branch.
enum class PaintShader : uint8_t { Shape, Glyph, Picture };

struct PaintMaterial {
  PaintShader Shader = PaintShader::Shape;
  const Texture* Picture = nullptr;
  /// Its alpha scales what is painted, at `PaintVertex::MaskUv`. Elements under masks of one picture batch together.
  const Texture* Mask = nullptr;

  friend bool operator==(const PaintMaterial&, const PaintMaterial&) = default;
};

struct PaintVertex {
  /// In window pixels.
  Vec2 Position{0};
  Vec2 Uv{0};
  /// Shape: sharpness and the radius of its hole. Glyph: sharpness and the distance of its edge.
  Vec2 Parameters{0};
  /// Premultiplied.
  std::array<uint8_t, 4> Tint{};
  /// From 0 to 1: how grey it is, then how far the overlay colour, white, covers that.
  Vec2 Effects{0};
  /// Where the vertex lies on its material's mask, if it has one.
  Vec2 MaskUv{0};
};

/// The polygons of a frame, gathered into few draw calls: a polygon joins an earlier batch of its material whenever
/// nothing that was painted since lies under it, and one that starts a batch has it drawn right after the last batch
/// under it, so that what it lies under keeps its way to the batches beyond.
class DrawList {
 public:
  struct Batch {
    PaintMaterial Material;
    std::vector<uint32_t> Indices;
    /// The bounds of each element in it.
    std::vector<Rect> Covered;
  };

  /// Adds a convex polygon to the element that is being painted.
  void Add(const PaintMaterial& material, std::span<const PaintVertex> polygon);
  /// Files what was added since the last call as one element. Another material ends an element too. One that lies
  /// wholly outside the view is left out.
  void EndElement();
  /// Where what is painted shows, in window pixels; without one, everywhere.
  void SetView(const Rect& view) { _view = view; }
  /// Works the effects of shapes and glyphs into their tints, which comes to the same because their colour is the tint
  /// times a coverage. Only pictures are greyed by their shader, which spares the rasteriser the rest.
  void SettleEffects();
  /// Keeps the memory for the next frame.
  void Clear();

  const std::vector<PaintVertex>& Vertices() const { return _vertices; }
  /// Those added since there were `count`.
  std::span<PaintVertex> VerticesAfter(size_t count) { return std::span(_vertices).subspan(count); }
  std::span<const Batch> Batches() const { return {_batches.data(), _batchCount}; }

 private:
  Batch& BatchForElement();

  std::vector<PaintVertex> _vertices;
  std::vector<Batch> _batches;
  size_t _batchCount = 0;

  std::optional<Rect> _view;
  PaintMaterial _elementMaterial;
  std::vector<uint32_t> _elementIndices;
  Rect _elementBounds;
};

}  // namespace Kelvane
