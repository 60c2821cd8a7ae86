#pragma once

#include "engine/async/task.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/template.hpp"

namespace Kelvane {
class Camera;
class Drawable;
class SpotLight;
class SpriteRenderer;
}  // namespace Kelvane

namespace Kelvane::Zovavod {
class ILevelState;
}

// Components for a developer to put in a scene while trying something out. No shipped scene has them.

namespace Kelvane::Tools {

/// Places a copy of a template on one level, to be looked at.
class UfoTest final : public Component {
 public:
  static void Describe(Type<UfoTest>& type);
  void Construct(Zovavod::ILevelState& levelState);

 private:
  Asset<Template> _ufoPrefab;
  Ref<Node> _ufo;
};

/// Awaits a move that can be cancelled, and logs each step of it.
class TweenAwaitTest final : public Component {
 public:
  Task<> StartMove();
  void StopMove();
  void ResetPosition();

 private:
  void Note(std::string_view what) const;

  CancellationSource _move;
};

/// Throws a picture of light from a spot light onto one picture in the world, each frame: the light's box,
/// `_cookieSize` to each side, becomes the cookie of the camera's lighting, and the picture shows `_lightMap` through
/// it.
class LightCookiesTest final : public Component {
 public:
  static void Describe(Type<LightCookiesTest>& type);

  void LateUpdate() override;
  const Mat4& SpotLightMatrix() const { return _spotLightMatrix; }

 protected:
  void OnDisable() override;

 private:
  /// The one set, or else the main camera.
  Camera* LitCamera() const;

  Ref<Camera> _camera;
  Asset<Sprite> _lightMap;
  Ref<SpriteRenderer> _meshRenderer;
  Ref<SpotLight> _spotLight;
  Mat4 _spotLightMatrix{1};
  float _cookieSize = 1;
};

/// Fits the drawable of its own node over another one: the same size in X and Y, the same place and the same turn in
/// the picture's plane. The debug menu's scene page offers `NormalizeScale`.
class BoundsChangerDebug final : public Component {
 public:
  static void Describe(Type<BoundsChangerDebug>& type);

  void Awake() override;
  /// Does nothing unless both drawables are there and each has a size in X and Y.
  void NormalizeScale();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<Drawable> _firstRenderer;
  Ref<Drawable> _secondRenderer;
};

}  // namespace Kelvane::Tools
