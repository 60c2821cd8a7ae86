#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/render/gpu/geometry.hpp"
#include "engine/render/shape.hpp"

namespace Kelvane {

/// Shapes sorted by the mesh that suits their form and their size on the screen. Each mesh in use is one draw call,
/// however many models there are.
class ShapeBatch {
 public:
  /// `pixelsPerUnit` picks the mesh.
  void Add(const Shape& shape, float pixelsPerUnit);
  bool IsEmpty() const { return _isEmpty; }
  /// Draws with the shader in use, calling `beforeForm` ahead of each form, and empties the batch.
  void Flush(const std::function<void(Form)>& beforeForm);

 private:
  static constexpr int FormCount = 4;
  static constexpr int DetailCount = 6;

  struct Bucket {
    std::vector<Shape> Shapes;
    std::optional<Geometry> Mesh;
  };

  std::array<std::array<Bucket, DetailCount>, FormCount> _buckets;
  bool _isEmpty = true;
};

}  // namespace Kelvane
