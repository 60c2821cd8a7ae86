#pragma once

#include <array>
#include <vector>

#include "engine/render/lighting.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane {
class Camera;
}

namespace Kelvane::Zovavod {

/// Light of its own for a scene without the level's day and night: it gives its camera its settings at the start and
/// in every frame after, so that a change shows at once.
class ShaderControllerCustomLight final : public Component {
 public:
  static void Describe(Type<ShaderControllerCustomLight>& type);

  /// Gives the camera the settings now.
  void AllSettings();

  void Start() override;
  void Update() override;

 private:
  void FillLightAreas();

  Ref<Camera> _camera;
  Color _outsideColor;
  float _lightPowerInside = 1;
  float _lightMinSoftPower = 1;
  float _lightMaxSoftPower = 1;
  float _lightPower = 1;
  Color _lightColor;
  Color _shadeColor = Lighting{}.ShadeColor;
  Color _shadowColor = Lighting{}.ShadowColor;
  /// Each lights the ground below it, as far as its scale on X.
  std::vector<Ref<Node>> _pointLightPositions;
  std::array<Vec4, Lighting::MaxAreas> _vectorPositions{};
  std::array<float, Lighting::MaxAreas> _areasSize{};
};

}  // namespace Kelvane::Zovavod
