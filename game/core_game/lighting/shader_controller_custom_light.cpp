/*
 * Copies the component's colours, powers and light areas into its camera's Lighting. Start reports
 * a surplus of areas, and both Start and Update go through AllSettings, which first gathers the
 * areas from their nodes and then writes everything to the camera. Moving or scaling an area's
 * node therefore shows at the next update.
 */
#include "game/core_game/lighting/shader_controller_custom_light.hpp"

#include <fmt/format.h>

#include "engine/base/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/node.hpp"

namespace Kelvane::Zovavod {

void ShaderControllerCustomLight::Describe(Type<ShaderControllerCustomLight>& type) {
  type.Bases<Component>();
  type.Field("_camera", &ShaderControllerCustomLight::_camera);
  type.Field("_outsideColor", &ShaderControllerCustomLight::_outsideColor);
  type.Field("_lightPowerInside", &ShaderControllerCustomLight::_lightPowerInside).Range(1, 11);
  type.Field("_lightMinSoftPower", &ShaderControllerCustomLight::_lightMinSoftPower).Range(0, 11);
  type.Field("_lightMaxSoftPower", &ShaderControllerCustomLight::_lightMaxSoftPower).Range(0, 11);
  type.Field("_lightPower", &ShaderControllerCustomLight::_lightPower).Range(0, 11);
  type.Field("_lightColor", &ShaderControllerCustomLight::_lightColor);
  type.Field("_shadeColor", &ShaderControllerCustomLight::_shadeColor);
  type.Field("_shadowColor", &ShaderControllerCustomLight::_shadowColor);
  type.Field("_pointLightPositions", &ShaderControllerCustomLight::_pointLightPositions);
}

void ShaderControllerCustomLight::Start() {
  // Too many areas are reported but not refused; FillLightAreas leaves out those past the limit.
  if (std::ssize(_pointLightPositions) > Lighting::MaxAreas) {
    Log::Error(fmt::format("{} has {} light areas, of which only the first {} are shown", GetNode().Name(),
                           _pointLightPositions.size(), Lighting::MaxAreas));
  }
  AllSettings();
}

void ShaderControllerCustomLight::Update() { AllSettings(); }

void ShaderControllerCustomLight::FillLightAreas() {
  // Both arrays start from zero each time, so an area whose node is gone, or that was taken off
  // the list, leaves no light behind.
  _vectorPositions = {};
  _areasSize = {};
  for (std::size_t index = 0; index < std::min(_pointLightPositions.size(), _areasSize.size()); ++index) {
    const Node* area = _pointLightPositions[index].Get();
    // A missing node keeps its slot with size 0, and the areas after it keep their own index.
    if (!area) continue;
    _vectorPositions[index] = Vec4(area->Position(), 0);
    _areasSize[index] = area->LocalScale().x;
  }
}

void ShaderControllerCustomLight::AllSettings() {
  // Without a camera there is nowhere to write, so the call does nothing.
  if (!_camera) return;
  FillLightAreas();
  Lighting& light = _camera->Light;
  light.AttenuationPower = _lightPower;
  light.LightColor = _lightColor;
  light.ShadeColor = _shadeColor;
  light.OutsideColor = _outsideColor;
  light.InsidePower = _lightPowerInside;
  light.ShadowColor = _shadowColor;
  light.SoftEdge = {_lightMinSoftPower, _lightMaxSoftPower};
  // All slots are copied, the empty ones too, which clears areas the camera still holds from an
  // earlier call.
  for (std::size_t index = 0; index < light.Areas.size(); ++index) {
    light.Areas[index] = {Vec3(_vectorPositions[index]), _areasSize[index]};
  }
}

}  // namespace Kelvane::Zovavod
