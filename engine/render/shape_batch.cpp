/*
 * Files each shape under its form and the coarsest mesh that passes for round at its size, then
 * draws each filled bucket as instances. Add only collects; Flush draws and drops the shapes but
 * keeps the meshes, which are built on first use.
 */
#include "engine/render/shape_batch.hpp"

#include "engine/render/shape_mesh.hpp"

namespace Kelvane {
namespace {

/// A mesh, and the largest radius of curvature, in pixels, at which its outline still looks round.
struct Detail {
  int Segments;
  float LargestRadius;
};
// The last radius is never compared, since Add stops at the last mesh.
constexpr std::array<Detail, 6> BallDetails{{{6, 2.2f}, {9, 6}, {13, 13}, {18, 28}, {28, 70}, {48, 0}}};
constexpr std::array<Detail, 6> OtherDetails{{{4, 2.5f}, {8, 6}, {12, 15}, {20, 40}, {32, 100}, {48, 0}}};

const std::array<Detail, 6>& DetailsOf(Form form) { return form == Form::Ball ? BallDetails : OtherDetails; }

// The root mean square of the axes' lengths: 1, 2 and 2 give 1.73, which at 20 pixels per unit is
// 34.6, so a ball gets 28 segments. A box counts only its rounded part, so a sharp one gets the
// coarsest mesh.
float CurvatureRadius(const Shape& shape) {
  const auto squared = [&](int axis) { return glm::dot(shape.Transform[axis], shape.Transform[axis]); };
  Vec3 radii{squared(0), squared(1), squared(2)};
  if (shape.Form == Form::Box) radii *= shape.Rounding * shape.Rounding;
  if (shape.Form == Form::Cylinder || shape.Form == Form::Ring) radii.y = radii.x;
  return std::sqrt((radii.x + radii.y + radii.z) / 3);
}

}  // namespace

void ShapeBatch::Add(const Shape& shape, float pixelsPerUnit) {
  const float radius = CurvatureRadius(shape) * pixelsPerUnit;
  const auto& details = DetailsOf(shape.Form);
  // Four segments round a box's edges, but would make a square of a circle.
  int detail = shape.Form == Form::Cylinder || shape.Form == Form::Ring ? 1 : 0;
  while (detail + 1 < DetailCount && radius > details[detail].LargestRadius) ++detail;
  _buckets[static_cast<int>(shape.Form)][detail].Shapes.push_back(shape);
  _isEmpty = false;
}

void ShapeBatch::Flush(const std::function<void(Form)>& beforeForm) {
  for (const Form form : {Form::Ball, Form::Box, Form::Cylinder, Form::Ring}) {
    // This is called even for a form that has no shapes.
    beforeForm(form);
    for (int detail = 0; detail < DetailCount; ++detail) {
      Bucket& bucket = _buckets[static_cast<int>(form)][detail];
      if (bucket.Shapes.empty()) continue;
      if (!bucket.Mesh) ShapeMesh(form, DetailsOf(form)[detail].Segments).UploadTo(bucket.Mesh);
      bucket.Mesh->DrawInstances(bucket.Shapes);
      bucket.Shapes.clear();
    }
  }
  _isEmpty = true;
}

}  // namespace Kelvane
