/*
 * Builds a form by sweeping a side profile around a plan seen from above: a profile station scales
 * the whole plan and sets its height. The vertices lie in rows of one plan each, in the profile's
 * order, and the triangles join neighbouring rows by index. Boxes and cylinders then get lids.
 * Cores and normals stay apart so that the rounding can still be chosen when a shape is drawn.
 */
#include "engine/render/shape_mesh.hpp"

#include <cmath>
#include <numbers>

namespace Kelvane {
namespace {

constexpr float QuarterTurn = std::numbers::pi_v<float> / 2;

/// A point of an outline: a corner of its core, and the way that the surface faces there.
struct Station {
  Vec2 Core;
  Vec2 Normal;
};
using Outline = std::vector<Station>;

Vec2 Heading(float quarters) { return {std::cos(quarters * QuarterTurn), std::sin(quarters * QuarterTurn)}; }

/// Adds an arc of `steps` about `core`, with both of its ends.
void AddArc(Outline& outline, Vec2 core, float fromQuarter, float toQuarter, int steps) {
  for (int step = 0; step <= steps; ++step) {
    outline.push_back({core, Heading(Lerp(fromQuarter, toQuarter, static_cast<float>(step) / steps))});
  }
}

/// Seen from above.
Outline Plan(Form form, int segments) {
  Outline plan;
  if (form == Form::Box) {
    for (int corner = 0; corner < 4; ++corner) {
      // Corner 0 has its core at (1, 1) and turns through the first quarter. Four segments give
      // two stations to a corner, eight in all; the flat sides arise between one corner's last
      // station and the next one's first.
      AddArc(plan, glm::sign(Heading(corner + 0.5f)), corner, corner + 1, segments / 4);
    }
    return plan;
  }
  // The start is not repeated at the end, because the columns wrap round when they are joined.
  for (int step = 0; step < segments; ++step) {
    const Vec2 heading = Heading(4.f * step / segments);
    plan.push_back({heading, heading});
  }
  return plan;
}

/// Seen from the side, from the bottom up: X is outward.
Outline Profile(Form form, int segments) {
  Outline profile;
  switch (form) {
    case Form::Ball:
      AddArc(profile, {0, 0}, 0, 1, (segments + 2) / 5);
      break;
    case Form::Ring:
      // A whole turn, whose first and last stations meet to close the band.
      AddArc(profile, {1, 0}, -2, 2, std::max(segments / 3, 4));
      break;
    case Form::Box:
    case Form::Cylinder: {
      const int steps = std::max(segments / (form == Form::Box ? 5 : 8), 1);
      AddArc(profile, {1, -1}, -1, 0, steps);
      AddArc(profile, {1, 1}, 0, 1, steps);
    }
  }
  return profile;
}

VertexLayout ShapeLayout() {
  using enum Attribute;
  // The check catches only a change of size; a field moved within Shape needs the list below
  // changed too.
  static_assert(sizeof(Shape) == 36 * sizeof(float), "The layout mirrors Shape");
  return {Float3, Float3, Float3, Float3, Float4, Float4, Float3, Float4, Float, Float4, Float4};
}

}  // namespace

ShapeMesh::ShapeMesh(Form form, int segments) {
  const Outline plan = Plan(form, segments);
  const Outline profile = Profile(form, segments);
  const auto columns = static_cast<std::uint32_t>(plan.size());
  const auto rows = static_cast<std::uint32_t>(profile.size());

  for (const Station& side : profile) {
    for (const Station& top : plan) {
      const Vec3 normal{top.Normal.x * side.Normal.x, side.Normal.y, top.Normal.y * side.Normal.x};
      // The dome is built with its pole at +Y; a ball's normals are turned so that the pole points
      // to -Z.
      Vertices.push_back({{top.Core.x * side.Core.x, side.Core.y, top.Core.y * side.Core.x},
                          form == Form::Ball ? Vec3(normal.x, normal.z, -normal.y) : normal});
    }
  }

  const auto addTriangle = [this](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto coincide = [this](std::uint32_t first, std::uint32_t second) {
      const Vertex& one = Vertices[first];
      const Vertex& other = Vertices[second];
      // Vertices meet at a ball's pole, for one, where half of each quad has no area and is left
      // out. The tolerance absorbs rounding in the sines and cosines.
      return one.Core == other.Core && glm::distance(one.Normal, other.Normal) < 1e-4f;
    };
    if (!coincide(a, b) && !coincide(b, c) && !coincide(a, c)) Indices.insert(Indices.end(), {a, b, c});
  };
  for (std::uint32_t below = 0; below + columns < Vertices.size(); below += columns) {
    const std::uint32_t above = below + columns;
    for (std::uint32_t column = 0; column < columns; ++column) {
      const std::uint32_t next = (column + 1) % columns;
      addTriangle(below + column, above + column, below + next);
      addTriangle(below + next, above + column, above + next);
    }
  }

  if (form != Form::Box && form != Form::Cylinder) return;
  const std::uint32_t lid = (rows - 1) * columns;
  // A box corner's stations coincide in the lid rows, so one is taken from each corner: with 8
  // columns the fan is 0, 2, 4 and 0, 4, 6.
  const std::uint32_t stride = form == Form::Box ? columns / 4 : 1;
  for (std::uint32_t column = stride; column + stride < columns; column += stride) {
    addTriangle(0, column, column + stride);
    // The upper lid is wound the other way round, because it faces up.
    addTriangle(lid, lid + column + stride, lid + column);
  }
}

ShapeMesh ShapeMesh::Card() {
  ShapeMesh card;
  for (const Vec2 corner : {Vec2{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}) card.Vertices.push_back({Vec3(0), {corner, 0}});
  card.Indices = {0, 1, 2, 0, 2, 3};
  return card;
}

void ShapeMesh::UploadTo(std::optional<Geometry>& geometry) const {
  geometry.emplace(BufferUse::Static, VertexLayout{Attribute::Float3, Attribute::Float3}, ShapeLayout());
  geometry->Upload(Vertices, Indices);
}

}  // namespace Kelvane
