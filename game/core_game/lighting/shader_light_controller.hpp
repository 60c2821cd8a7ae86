#pragma once

#include <vector>

#include "engine/render/lighting.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane {
class Camera;
class ParticleSystem;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

class ILevelState;
struct LevelInfo;

/// A glow that changes with the time of day, such as a lamp's halo or the fireflies.
class LightController final : public Component {
 public:
  static void Describe(Type<LightController>& type);

  /// `time` runs from 0 by day to 1 by night.
  void UpdateLightIntensity(float time);
  void SwitchLight(bool isOn);

 private:
  Ref<ParticleSystem> _lightParticleSystem;
  std::vector<Color> _dayTimeLightColors;
};

/// The light of a level: the sun, the colour outside the lit areas, those areas and the lantern. It reaches everything
/// through the camera, so no object is touched for it.
class ShaderLightController final : public Component {
 public:
  static void Describe(Type<ShaderLightController>& type);
  /// Follows the levels that are set up, where there are any.
  void Construct(ILevelState* levelState);

  Node& DirectionalLight() const { return *_directionalLight; }
  Vec3 SunDirection() const;

  /// Takes on the object lights of a tree, and its light areas, until they are destroyed.
  void AddLights(Node& tree);
  void UpdateLights(float intensity, bool lanternIsActive);
  void SwitchLights(bool isOn, bool lanternIsActive);

  /// A level is shown: the point light goes out.
  void SetLevelInfo(const LevelInfo& level);
  /// How far from the middle of the view the point light reaches; 0 puts it out.
  float PointLightReach() const { return _pointLightReach; }
  void SetPointLightReach(float reach) { _pointLightReach = reach; }

  void LateUpdate() override;

  Color OutsideColor;
  Kelvane::Lantern Lantern;

 private:
  Ref<Camera> _camera;
  Ref<Node> _directionalLight;
  Color _insideColor;
  /// The shares of an area's radius between which its light fades out.
  float _lightMinSoftPower = 0;
  float _lightMaxSoftPower = 1;
  /// Each lights the ground below it, as far as its scale on X, while it is active.
  std::vector<Ref<Node>> _pointLightPositions;
  std::vector<Ref<LightController>> _lightControllers;
  float _darkness = 0;
  float _pointLightReach = 0;
};

/// Marks a node of the field as a light area that comes on at dusk.
class PointLight final : public Component {};

}  // namespace Kelvane::Zovavod
