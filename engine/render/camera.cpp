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
}

Camera* Camera::Main() {
  Camera* main = nullptr;
  for (Camera* camera : Roster<Camera>::All()) {
    if (camera->RenderType == CameraRenderType::Base) main = camera;
  }
  return main;
}

RenderView Camera::View() const {
  const Vec2 half = HalfSizeAt(NearClip);
  const Mat4 projection = IsOrthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, NearClip, FarClip)
                                         : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, NearClip, FarClip);
  const Mat4 eye = glm::translate(Mat4(1), GetNode().Position()) * glm::mat4_cast(GetNode().Rotation());
  return {eye, projection, Screen::Size()};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec3 seen = glm::inverse(GetNode().Rotation()) * (world - GetNode().Position());
  return {(Vec2(seen) / HalfSizeAt(seen.z) + 1.f) / 2.f * Vec2(Screen::Size()), seen.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const Vec3 seen{(Vec2(screen) / Vec2(Screen::Size()) * 2.f - 1.f) * HalfSizeAt(screen.z), screen.z};
  return GetNode().Position() + GetNode().Rotation() * seen;
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  const Vec3 origin = ScreenToWorldPoint({screen, NearClip});
  return {origin, glm::normalize(ScreenToWorldPoint({screen, FarClip}) - origin)};
}

Vec2 Camera::VisibleSize() const { return HalfSizeAt(NearClip) * 2.f; }

Vec2 Camera::HalfSizeAt(float distance) const {
  const float height = IsOrthographic ? OrthographicSize : distance * std::tan(glm::radians(FieldOfView) / 2);
  return {height * Screen::Aspect(), height};
}

void Camera::OnEnable() { Roster<Camera>::Join(*this); }

void Camera::OnDisable() { Roster<Camera>::Leave(*this); }

}  // namespace Kelvane
