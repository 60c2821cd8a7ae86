#pragma once

#include <array>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/ui/paint/draw_list.hpp"

namespace Kelvane {

/// Where the plane of a rectangle lies in the window: its origin and unit axes, in pixels.
struct Placement {
  Vec2 Origin{0};
  Vec2 X{1, 0};
  Vec2 Y{0, 1};

  Vec2 ToScreen(Vec2 local) const { return Origin + X * local.x + Y * local.y; }
  /// Not a number when the plane is squashed flat, so that no rectangle contains the result.
  Vec2 ToLocal(Vec2 screen) const { return glm::inverse(glm::mat2(X, Y)) * (screen - Origin); }
  float PixelsPerUnit() const { return (glm::length(X) + glm::length(Y)) / 2; }
  Rect BoundsOf(const Rect& local) const;
};

/// A vertical blend of two colours.
struct Gradient {
  Color Top;
  Color Bottom = Top;
};

struct RoundedRect {
  Rect Bounds;
  /// At most half of the shorter side counts.
  float Radius = 0;
  Gradient Fill;
  /// How wide its edge is blurred.
  float Softness = 0;
  /// Above 0, only a band this wide along the edge is painted. Also saves painting what the next shape hides.
  float Band = 0;
};

/// One of the nine cells between four lines each way.
inline Rect SliceOf(const std::array<Vec2, 4>& lines, size_t column, size_t row) {
  return {{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
}

/// Turns shapes, glyphs and pictures into the polygons of a draw list: placed, tinted and clipped.
class Painter {
  /// A mask's picture, and the map from window pixels to its coordinates.
  struct Mask {
    const Texture* Picture = nullptr;
    glm::mat2 Axes{1};
    Vec2 Offset{0};
  };

 public:
  /// How everything is painted from now on.
  struct Brush {
    Placement Place;
    Color Tint;
    bool Grey = false;
  };

  /// Drops the clips and the mask that were added during its life.
  class ClipScope {
   public:
    explicit ClipScope(Painter& painter) : _painter(painter), _depth(painter._clips.size()), _mask(painter._mask) {}
    ClipScope(const ClipScope&) = delete;
    ~ClipScope() {
      _painter._clips.resize(_depth);
      _painter._mask = _mask;
    }

   private:
    Painter& _painter;
    size_t _depth;
    Mask _mask;
  };

  static constexpr Rect WholePicture{Vec2(0), Vec2(1)};

  explicit Painter(DrawList& list) : _list(list) {}

  /// Starts a new element.
  void Use(const Brush& brush);
  /// What has been painted so far, to be changed after painting.
  size_t VertexCount() const { return _list.Vertices().size(); }
  std::span<PaintVertex> VerticesAfter(size_t count) { return _list.VerticesAfter(count); }
  const Brush& CurrentBrush() const { return _brush; }

  /// Keeps only what lies on the left of the line from `from` to `to`.
  void ClipLeftOf(Vec2 from, Vec2 to);
  void ClipTo(const Rect& rect);
  /// Keeps only what lies on the rectangle, as opaque as the picture stretched over it is there. Inside another mask,
  /// the outer one's rectangle still clips, but only the inner one's picture shapes.
  void MaskWith(const Texture& picture, const Rect& rect);

  void Shape(const RoundedRect& shape);
  /// `uv` has its origin at the picture's bottom left.
  void Picture(const Texture& texture, const Rect& rect, const Rect& uv = WholePicture, Color tint = {});
  /// A square picture; `right` leads from its centre to the middle of its right edge.
  void TurnedPicture(const Texture& texture, Vec2 center, Vec2 right, Color tint);
  /// Paints where a distance field exceeds `edge`; the field's values change by 1 over `range` units. `slant` leans
  /// the rectangle to the right, about its bottom.
  void Field(const Texture& atlas, const Rect& rect, const Rect& uv, const Gradient& fill, float edge, float range,
             float slant);

 private:
  struct HalfPlane {
    Vec2 Point;
    Vec2 Inward;
  };

  using Tint = std::array<uint8_t, 4>;
  using Quad = std::array<PaintVertex, 4>;

  Tint Mix(Color color) const;
  Quad MakeQuad(const Rect& rect, const Rect& uv, Vec2 parameters, Tint bottom, Tint top) const;
  void Emit(PaintMaterial material, const Quad& quad);

  DrawList& _list;
  Brush _brush;
  float _pixelsPerUnit = 1;
  std::vector<HalfPlane> _clips;
  Mask _mask;
  std::vector<PaintVertex> _polygon;
  std::vector<PaintVertex> _clipped;
};

}  // namespace Kelvane
