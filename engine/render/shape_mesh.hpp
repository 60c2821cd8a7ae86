#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/gpu/geometry.hpp"
#include "engine/render/shape.hpp"

namespace Kelvane {

/// The triangles of a form. A vertex lies at Core * (1 - rounding) + Normal * rounding, so one mesh serves every
/// rounding. A ball is only the half towards -Z, which the shader turns to face the viewer: that gives a true outline
/// for half the triangles. Only tapered and translucent balls need it.
struct ShapeMesh {
  struct Vertex {
    Vec3 Core;
    Vec3 Normal;
  };

  /// `segments` go around the outline, and are a multiple of 4 for all but balls.
  ShapeMesh(Form form, int segments);
  /// A square whose normals are its corners.
  static ShapeMesh Card();

  /// Makes the geometry on which shapes are drawn as instances.
  void UploadTo(std::optional<Geometry>& geometry) const;

  std::vector<Vertex> Vertices;
  std::vector<std::uint32_t> Indices;

 private:
  ShapeMesh() = default;
};

}  // namespace Kelvane
