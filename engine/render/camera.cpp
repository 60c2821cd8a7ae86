/*
 * Turns a camera's settings into a projection and into conversions between world and screen. View
 * and the point conversions rest on WindowAt, which shifts the half size that HalfSizeAt works
 * out, so drawing and picking agree on what lies at a pixel. The pixel size and aspect come from
 * the camera's own target if it has one, otherwise from the screen. Enabled cameras sit in a
 * roster, from which Main picks.
 */
#include "engine/render/camera.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/host/screen.hpp"
#include "engine/render/gpu/render_target.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/roster.hpp"

namespace Kelvane {
namespace {

std::vector<Layer> LayersOf(const Camera& camera) {
  auto layers = ValuesOf<Layer>();
  std::erase_if(layers, [&](Layer layer) { return !camera.Sees(layer); });
  return layers;
}

// The mask is emptied first, so layers missing from the list are no longer seen. An empty list
// leaves the camera seeing nothing, and a duplicate changes nothing.
void SetLayers(Camera& camera, const std::vector<Layer>& layers) {
  camera.CullingMask = 0;
  for (const Layer layer : layers) camera.CullingMask |= MaskOf(layer);
}

}  // namespace

void DescribeEnum(Enum<CameraRenderType>& values) {
  values.Add(CameraRenderType::Base, "Base").Add(CameraRenderType::Overlay, "Overlay");
}

void DescribeEnum(Enum<GateFit>& values) {
  values.Add(GateFit::None, "None").Add(GateFit::Vertical, "Vertical").Add(GateFit::Horizontal, "Horizontal");
  values.Add(GateFit::Fill, "Fill").Add(GateFit::Overscan, "Overscan");
}

void Camera::Describe(Type<Camera>& type) {
  type.Bases<Component>();
  type.Field("RenderType", &Camera::RenderType);
  type.Field("Stack", &Camera::Stack);
  type.Property("Layers", LayersOf, SetLayers);
  type.Field("Background", &Camera::Background);
  type.Field("ClearDepth", &Camera::ClearDepth);
  type.Field("Multisampling", &Camera::Multisampling);
  type.Field("IsOrthographic", &Camera::IsOrthographic);
  type.Field("OrthographicSize", &Camera::OrthographicSize);
  type.Field("FieldOfView", &Camera::FieldOfView);
  type.Field("NearClip", &Camera::NearClip);
  type.Field("FarClip", &Camera::FarClip);
  type.Field("IsPhysical", &Camera::IsPhysical);
  type.Field("SensorSize", &Camera::SensorSize);
  type.Field("FocalLength", &Camera::FocalLength);
  type.Field("GateFit", &Camera::Fit);
  type.Field("LensShift", &Camera::LensShift);
  type.Property("TargetSize", &Camera::TargetSize, &Camera::SetTargetSize);
}

// The loop has no early exit, so the last match in the roster wins; null if none matches.
Camera* Camera::Main() {
  Camera* main = nullptr;
  for (Camera* camera : Roster<Camera>::All()) {
    if (camera->RenderType == CameraRenderType::Base && !camera->_target) main = camera;
  }
  return main;
}

// Each side is clamped before the comparison, so {5000, 100} becomes {4096, 100} and asking for it
// again keeps the target. A side of zero drops the target.
void Camera::SetTargetSize(IVec2 size) {
  size = glm::clamp(size, 0, MostTargetPixels);
  if (size == TargetSize()) return;
  _target =
      size.x > 0 && size.y > 0 ? std::make_shared<RenderTarget>(size, RenderTargetOptions{.HasDepth = true}) : nullptr;
}

IVec2 Camera::TargetSize() const { return _target ? _target->Size() : IVec2{0}; }

std::shared_ptr<Texture> Camera::TargetTexture() const { return _target ? _target->Picture() : nullptr; }

IVec2 Camera::PixelSize() const { return _target ? _target->Size() : Screen::Size(); }

float Camera::Aspect() const {
  const Vec2 pixels = PixelSize();
  return pixels.y > 0 ? pixels.x / pixels.y : Screen::Aspect();
}

RenderView Camera::View() const {
  const auto [min, max] = WindowAt(NearClip);
  Mat4 projection = IsOrthographic ? glm::orthoLH_NO(min.x, max.x, min.y, max.y, NearClip, FarClip)
                                   : glm::frustumLH_NO(min.x, max.x, min.y, max.y, NearClip, FarClip);
  // glm's left-handed frustum adds the terms of an off-centre window with the sign of a right-handed one.
  if (!IsOrthographic) {
    // Without a lens shift both terms are zero and the flip changes nothing.
    projection[2][0] = -projection[2][0];
    projection[2][1] = -projection[2][1];
  }
  const Mat4 eye = glm::translate(Mat4(1), GetNode().Position()) * glm::mat4_cast(GetNode().Rotation());
  return {eye, projection, PixelSize()};
}

// The inverse rotation brings the point into the camera's space, where its Z picks the window to
// measure it against. A perspective window has no size at distance zero, so X and Y mean nothing
// there.
Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec3 seen = glm::inverse(GetNode().Rotation()) * (world - GetNode().Position());
  const Rect window = WindowAt(seen.z);
  return {(Vec2(seen) - window.Min) / window.Size() * Vec2(PixelSize()), seen.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const Rect window = WindowAt(screen.z);
  const Vec3 seen{window.Min + Vec2(screen) / Vec2(PixelSize()) * window.Size(), screen.z};
  return GetNode().Position() + GetNode().Rotation() * seen;
}

// Taking a point on each clip plane serves both projections: orthographic rays come out parallel,
// perspective ones spread.
Ray Camera::ScreenPointToRay(Vec2 screen) const {
  const Vec3 origin = ScreenToWorldPoint({screen, NearClip});
  return {origin, glm::normalize(ScreenToWorldPoint({screen, FarClip}) - origin)};
}

Vec2 Camera::VisibleSize() const { return HalfSizeAt(NearClip) * 2.f; }

Rect Camera::WindowAt(float distance) const {
  const Vec2 half = HalfSizeAt(distance);
  // A shift of 0.5 with a half width of 4 puts the centre at 4, so the window runs from 0 to 8.
  const Vec2 center = LensShift * half * 2.f;
  return {center - half, center + half};
}

Vec2 Camera::HalfSizeAt(float distance) const {
  if (IsOrthographic) return {OrthographicSize * Aspect(), OrthographicSize};
  if (!IsPhysical) {
    const float height = distance * std::tan(glm::radians(FieldOfView) / 2);
    return {height * Aspect(), height};
  }
  // By similar triangles, a 36 by 24 sensor with focal length 50 gives half sizes of 36 by 24 at
  // distance 100. On a screen of aspect 2, `Fill` cuts that to 36 by 18 and `Overscan` widens it
  // to 48 by 24.
  const Vec2 sensor = distance * SensorSize / (2 * FocalLength);
  const bool wider = Aspect() > sensor.x / sensor.y;
  switch (Fit) {
    case GateFit::None:
      return sensor;
    case GateFit::Fill:
      return wider ? Vec2(sensor.x, sensor.x / Aspect()) : Vec2(sensor.y * Aspect(), sensor.y);
    case GateFit::Overscan:
      return wider ? Vec2(sensor.y * Aspect(), sensor.y) : Vec2(sensor.x, sensor.x / Aspect());
    case GateFit::Vertical:
      return {sensor.y * Aspect(), sensor.y};
    case GateFit::Horizontal:
      return {sensor.x, sensor.x / Aspect()};
  }
  return sensor;
}

void Camera::OnEnable() { Roster<Camera>::Join(*this); }

void Camera::OnDisable() { Roster<Camera>::Leave(*this); }

}  // namespace Kelvane
