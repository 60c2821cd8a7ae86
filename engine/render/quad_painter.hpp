#pragma once

#include <vector>

#include "engine/describe/type_fwd.hpp"
#include "engine/render/gpu/geometry.hpp"
#include "engine/render/gpu/shader.hpp"

namespace Kelvane {

class Texture;
struct Lighting;
struct RenderView;

/// How a picture in the world mixes with what is around it.
struct QuadStyle {
  static void Describe(Type<QuadStyle>& type);

  /// Lower orders are drawn first.
  int Order = 0;
  /// Shows through whatever stands in front of it.
  bool OnTop = false;
  /// Adds light instead of covering.
  bool Additive = false;
  /// Keeps its colour by night.
  bool Unlit = false;
};

/// A picture in the world.
struct Quad {
  const Texture* Picture = nullptr;
  Vec3 Center{0};
  /// From the centre to the middle of the right edge, and of the top edge.
  Vec3 Right{0};
  Vec3 Up{0};
  Color Tint;
  QuadStyle Style;
  /// Shows the light of the camera's cookie where it falls on the quad (`LightCookie`).
  const Texture* Cookie = nullptr;
};

/// Draws quads, with one call for each run that shares a picture and a cookie.
class QuadPainter {
 public:
  QuadPainter();

  void Add(const Quad& quad) { _quads.push_back(quad); }
  void Paint(const RenderView& view, const Lighting& lighting);

 private:
  struct Vertex {
    Vec3 Position;
    Vec2 Uv;
    Vec4 Tint;
    float Glow;
  };

  void SortIntoRuns();
  void Upload();

  std::vector<Quad> _quads;
  std::vector<Vertex> _vertices;
  std::vector<std::uint32_t> _indices;
  Geometry _geometry;
  Shader _shader;
};

}  // namespace Kelvane
