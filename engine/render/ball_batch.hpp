#pragma once

#include <optional>
#include <vector>

#include "engine/render/gpu/geometry.hpp"
#include "engine/render/shape.hpp"

namespace Kelvane {

/// Balls as one card of two triangles each, on which a shader works the surface out. A software rasteriser draws them
/// several times faster than meshes, and their edges can be blended smooth because they are drawn from the back.
class BallBatch {
 public:
  /// `depth` grows away from the viewer.
  void Add(const Shape& ball, float depth);
  bool IsEmpty() const { return _balls.empty(); }
  /// Draws with the shader in use, in one call, and empties the batch unless it is kept for another draw.
  void Flush(bool keep = false);

 private:
  void SortFromTheBack(float nearest, float farthest);

  std::vector<Shape> _balls;
  std::vector<float> _depths;
  std::vector<Shape> _sorted;
  std::optional<Geometry> _card;
};

}  // namespace Kelvane
