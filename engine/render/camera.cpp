#include "engine/render/camera.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/host/screen.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/roster.hpp"

namespace Kelvane {
namespace {

std::vector<Layer> LayersOf(const Camera& camera) {
  auto layers = ValuesOf<Layer>();
  std::erase_if(layers, [&](Layer layer) { return !camera.Sees(layer); });
  return layers;
}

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
}

Camera* Camera::Main() {
  Camera* main = nullptr;
  for (Camera* camera : Roster<Camera>::All()) {
    if (camera->RenderType == CameraRenderType::Base) main = camera;
  }
  return main;
}

RenderView Camera::View() const {
  const auto [min, max] = WindowAt(NearClip);
  Mat4 projection = IsOrthographic ? glm::orthoLH_NO(min.x, max.x, min.y, max.y, NearClip, FarClip)
                                   : glm::frustumLH_NO(min.x, max.x, min.y, max.y, NearClip, FarClip);
  // glm's left-handed frustum adds the terms of an off-centre window with the sign of a right-handed one.
  if (!IsOrthographic) {
    projection[2][0] = -projection[2][0];
    projection[2][1] = -projection[2][1];
  }
  const Mat4 eye = glm::translate(Mat4(1), GetNode().Position()) * glm::mat4_cast(GetNode().Rotation());
  return {eye, projection, Screen::Size()};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec3 seen = glm::inverse(GetNode().Rotation()) * (world - GetNode().Position());
  const Rect window = WindowAt(seen.z);
  return {(Vec2(seen) - window.Min) / window.Size() * Vec2(Screen::Size()), seen.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const Rect window = WindowAt(screen.z);
  const Vec3 seen{window.Min + Vec2(screen) / Vec2(Screen::Size()) * window.Size(), screen.z};
  return GetNode().Position() + GetNode().Rotation() * seen;
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  const Vec3 origin = ScreenToWorldPoint({screen, NearClip});
  return {origin, glm::normalize(ScreenToWorldPoint({screen, FarClip}) - origin)};
}

Vec2 Camera::VisibleSize() const { return HalfSizeAt(NearClip) * 2.f; }

Rect Camera::WindowAt(float distance) const {
  const Vec2 half = HalfSizeAt(distance);
  const Vec2 center = LensShift * half * 2.f;
  return {center - half, center + half};
}

Vec2 Camera::HalfSizeAt(float distance) const {
  if (IsOrthographic) return {OrthographicSize * Screen::Aspect(), OrthographicSize};
  if (!IsPhysical) {
    const float height = distance * std::tan(glm::radians(FieldOfView) / 2);
    return {height * Screen::Aspect(), height};
  }
  const Vec2 sensor = distance * SensorSize / (2 * FocalLength);
  const bool wider = Screen::Aspect() > sensor.x / sensor.y;
  switch (Fit) {
    case GateFit::None:
      return sensor;
    case GateFit::Fill:
      return wider ? Vec2(sensor.x, sensor.x / Screen::Aspect()) : Vec2(sensor.y * Screen::Aspect(), sensor.y);
    case GateFit::Overscan:
      return wider ? Vec2(sensor.y * Screen::Aspect(), sensor.y) : Vec2(sensor.x, sensor.x / Screen::Aspect());
    case GateFit::Vertical:
      return {sensor.y * Screen::Aspect(), sensor.y};
    case GateFit::Horizontal:
      return {sensor.x, sensor.x / Screen::Aspect()};
  }
  return sensor;
}

void Camera::OnEnable() { Roster<Camera>::Join(*this); }

void Camera::OnDisable() { Roster<Camera>::Leave(*this); }

}  // namespace Kelvane
