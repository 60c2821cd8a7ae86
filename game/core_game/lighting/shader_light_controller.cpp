/*
 * Gathers a level's light state and writes it to the camera's Lighting in LateUpdate. AddLights
 * collects glows and light areas from a tree, UpdateLights and SwitchLights pass the time of day
 * on to the glows, and the public colour and lantern are set from outside. UpdateLights also keeps
 * the darkness, from which LateUpdate works out how far the dusk areas reach.
 */
#include "game/core_game/lighting/shader_light_controller.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/ramp.hpp"
#include "engine/scene/node.hpp"
#include "game/core_game/rules/level_state.hpp"

namespace Kelvane::Zovavod {
namespace {

/// The times of day between which the field's lamps come on.
constexpr Vec2 Dusk{0.25f, 0.5f};

}  // namespace

void LightController::Describe(Type<LightController>& type) {
  type.Bases<Component>();
  type.Field("_lightParticleSystem", &LightController::_lightParticleSystem);
  type.Field("_dayTimeLightColors", &LightController::_dayTimeLightColors);
}

void LightController::UpdateLightIntensity(float time) {
  // The whole colour list is replaced by the single colour that the ramp gives for this time.
  _lightParticleSystem->Colors = {Ramp(_dayTimeLightColors, time)};
}

void LightController::SwitchLight(bool isOn) {
  // Callers may repeat the same state at every tick; only a real change starts or stops the
  // particles.
  if (isOn == _lightParticleSystem->IsPlaying()) return;
  if (isOn) {
    _lightParticleSystem->Play();
  } else {
    _lightParticleSystem->Stop();
  }
}

void ShaderLightController::Describe(Type<ShaderLightController>& type) {
  type.Bases<Component>();
  type.Field("_camera", &ShaderLightController::_camera);
  type.Field("_directionalLight", &ShaderLightController::_directionalLight);
  type.Field("_insideColor", &ShaderLightController::_insideColor);
  type.Field("_lightMinSoftPower", &ShaderLightController::_lightMinSoftPower);
  type.Field("_lightMaxSoftPower", &ShaderLightController::_lightMaxSoftPower);
  type.Field("_pointLightPositions", &ShaderLightController::_pointLightPositions);
}

void ShaderLightController::Construct(ILevelState* levelState) {
  // A scene without levels passes null and simply gets no subscription.
  if (!levelState) return;
  Own(levelState->OnResetLevel().Subscribe([this](const std::shared_ptr<LevelInfo>& level) { SetLevelInfo(*level); }));
}

Vec3 ShaderLightController::SunDirection() const { return _directionalLight->Forward(); }

void ShaderLightController::AddLights(Node& tree) {
  // References to destroyed lights go first, so that they do not count towards MaxAreas below.
  std::erase_if(_lightControllers, std::logical_not());
  std::erase_if(_pointLightPositions, std::logical_not());
  for (LightController* light : tree.GetComponentsInChildren<LightController>()) _lightControllers.emplace_back(light);
  for (const PointLight* area : tree.GetComponentsInChildren<PointLight>()) {
    if (std::ssize(_pointLightPositions) == Lighting::MaxAreas) throw Error("There are too many light areas");
    _pointLightPositions.emplace_back(area->GetNode());
  }
}

void ShaderLightController::UpdateLights(float intensity, bool lanternIsActive) {
  // This is stored before the lantern's early return, because LateUpdate needs it in either case.
  _darkness = intensity;
  // While the lantern is on, the glows are switched off and their colours left alone.
  if (lanternIsActive) return SwitchLights(false, lanternIsActive);
  for (const auto& light : _lightControllers) {
    if (light) light->UpdateLightIntensity(intensity);
  }
}

void ShaderLightController::SwitchLights(bool isOn, bool lanternIsActive) {
  for (const auto& light : _lightControllers) {
    if (light) light->SwitchLight(isOn && !lanternIsActive);
  }
}

void ShaderLightController::SetLevelInfo(const LevelInfo&) { _pointLightReach = 0; }

void ShaderLightController::LateUpdate() {
  Lighting& light = _camera->Light;
  light.SunDirection = SunDirection();
  light.OutsideColor = OutsideColor;
  light.InsideColor = _insideColor;
  light.SoftEdge = {_lightMinSoftPower, _lightMaxSoftPower};
  light.Lantern = Lantern;
  // Areas and point light are cleared each time, so whatever is not set again below goes dark.
  light.Areas = {};
  light.PointLight = {};
  if (_pointLightReach > 0) {
    const Ray middle = _camera->ScreenPointToRay(Vec2(_camera->PixelSize()) / 2.f);
    // A view that is level or tilted up never meets the ground ahead, so the camera's own position
    // stands in for the point.
    const bool downwards = middle.Direction.y < 0;
    light.PointLight = {downwards ? middle.AtHeight(0) : _camera->GetNode().Position(), _pointLightReach};
  }
  // With the default outside colour no area is written, and all of them stay cleared.
  if (OutsideColor == Color{}) return;
  for (std::size_t index = 0; index < std::min(_pointLightPositions.size(), light.Areas.size()); ++index) {
    const Node* area = _pointLightPositions[index].Get();
    if (!area || !area->IsActive()) continue;
    // A node marked with PointLight grows with the darkness: at 0.375, halfway through Dusk,
    // smoothstep gives 0.5, so a scale of 4 reaches 2. Other nodes keep their full reach.
    const float reach = area->GetComponent<PointLight>() ? glm::smoothstep(Dusk.x, Dusk.y, _darkness) : 1;
    light.Areas[index] = {area->Position(), area->LocalScale().x * reach};
  }
}

}  // namespace Kelvane::Zovavod
