/*
 * Folds the viewer and the projection into one matrix, from which both queries read a point's
 * place in clip space.
 */
#include "engine/render/render_view.hpp"

namespace Kelvane {

RenderView::RenderView(const Mat4& eye, const Mat4& projection, IVec2 size)
    : ViewProjection(projection * glm::inverse(eye)),
      Right(eye[0]),
      Up(eye[1]),
      Forward(eye[2]),
      Size(size),
      Magnification(projection[1].y * static_cast<float>(size.y) / 2) {}

float RenderView::PixelsPerUnit(Vec3 point) const {
  const Mat4& m = ViewProjection;
  const float distance = m[0].w * point.x + m[1].w * point.y + m[2].w * point.z + m[3].w;
  // The sum above is clip-space w, which is zero or less for a point level with or behind a
  // perspective viewer; the floor keeps the divisor positive.
  return Magnification / std::max(distance, 0.01f);
}

bool RenderView::MayShow(Vec3 center, float radius) const {
  const Vec4 clip = ViewProjection * Vec4(center, 1);
  const float reach = radius * Magnification * 2;
  return (std::abs(clip.x) - clip.w) * static_cast<float>(Size.x) < reach &&
         (std::abs(clip.y) - clip.w) * static_cast<float>(Size.y) < reach;
}

}  // namespace Kelvane
