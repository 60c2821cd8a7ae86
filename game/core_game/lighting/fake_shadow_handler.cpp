/*
 * Awake stores the shadow's painted place in the object's space, and Start turns it back into
 * world space, so a move of the object in between carries the shadow along.
 */
#include "game/core_game/lighting/fake_shadow_handler.hpp"

#include "engine/scene/node.hpp"
#include "engine/scene/scene.hpp"
#include "game/core_game/lighting/shader_light_controller.hpp"

namespace Kelvane::Zovavod {

void FakeShadowHandler::Describe(Type<FakeShadowHandler>& type) {
  type.Bases<Component>();
  type.Field("_shadow", &FakeShadowHandler::_shadow);
}

void FakeShadowHandler::Awake() {
  if (_shadow) _originalShadowPosition = GetNode().InverseTransformPoint(_shadow->Position());
}

void FakeShadowHandler::Start() {
  const auto* light = GetNode().GetScene().Root().GetComponentInChildren<ShaderLightController>();
  if (!_shadow || !light) return;
  Vec3 along = light->SunDirection();
  // Without its height the sun's direction shifts the shadow only sideways: (0.6, -0.8, 0) moves
  // it by 0.6 on X.
  along.y = 0;
  _shadow->SetPosition(GetNode().TransformPoint(_originalShadowPosition) + along);
}

}  // namespace Kelvane::Zovavod
