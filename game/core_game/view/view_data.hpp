#pragma once

#include "engine/base/math.hpp"
#include "engine/scene/component.hpp"
#include "game/core_game/effects/shock_effect.hpp"

namespace Kelvane {
class Animator;
class ModelRenderer;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

/// Animals raise dust, and machines do not.
enum class MovableType { ANIMAL = 0, MACHINE = 2 };
void DescribeEnum(Enum<MovableType>& values);

/// The root of the template that shows one variant of an element. It is made for each spawn, centred on the footprint
/// and facing -Z.
class PropViewData : public Component {
 public:
  static void Describe(Type<PropViewData>& type);

  ModelRenderer& Renderer() const { return *_renderer; }

 private:
  Ref<ModelRenderer> _renderer;
};

class MovableViewData : public PropViewData {
 public:
  /// The height at which the shadow has shrunk away.
  static constexpr float MaxShadowDistance = 3;

  static void Describe(Type<MovableViewData>& type);

  Animator& GetAnimator() const { return *_animator; }
  MovableType GetMovableType() const { return _movableType; }
  /// The soft shade under the figure.
  Node& Shadow() const { return *_shadow; }
  /// Lays that shade on the ground, away from the light.
  void SetLightSourceDirection(Vec3 direction);

 protected:
  void Awake() override;

 private:
  Ref<Animator> _animator;
  Ref<Node> _shadow;
  MovableType _movableType = MovableType::ANIMAL;
  /// How far a unit of light pushes the shade.
  float _shadowReach = 1;
  Vec3 _originalShadowPosition{0};
  Vec3 _originalShadowScale{1};
};

class AnimalViewData final : public MovableViewData {
 public:
  static void Describe(Type<AnimalViewData>& type);

  Node& RigHead() const;
  /// The skeleton that flashes during a shock.
  Ref<Node> ShockBones() const { return _bones; }
  Ref<ShockEffectReference> ShockReference() const { return _shockReference; }

 private:
  Ref<Node> _bones;
  Ref<ShockEffectReference> _shockReference;
};

/// Turns a part of a figure towards the viewer while the figure stands sideways, so that its face is seen.
class FaceTheViewer final : public Component {
 public:
  static void Describe(Type<FaceTheViewer>& type);

  void Update() override;

 protected:
  void Start() override;

 private:
  std::string _part;
  /// Euler degrees for a figure that faces left; the other way for one that faces right.
  Vec3 _turn{0};
  Ref<Node> _node;
  float _sideways = 0;
};

}  // namespace Kelvane::Zovavod
