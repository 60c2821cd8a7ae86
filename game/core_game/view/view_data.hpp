#pragma once

#include <map>

#include "engine/base/math.hpp"
#include "engine/render/property_block.hpp"
#include "engine/scene/component.hpp"
#include "game/core_game/effects/shock_effect.hpp"
#include "game/data/levels/direction.hpp"

namespace Kelvane {
class Animator;
class Drawable;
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

/// A barrier's visual, with what each facing corrects: the turn and shift of its mesh, and which of its four painted
/// shadows shows, turned and shifted. Without all four it leaves its shadows as they are.
class BarrierViewData final : public PropViewData {
 public:
  using Corrections = std::map<Direction, Vec3>;

  static void Describe(Type<BarrierViewData>& type);

  /// What the facing's corrections turn and shift: the parent, or else the mesh.
  Node& CorrectedNode() const;
  const Corrections& BarrierRotation() const { return _barrierRotation; }
  const Corrections& BarrierShift() const { return _barrierShift; }
  const Corrections& ShadowRotation() const { return _shadowRotation; }
  const Corrections& ShadowShift() const { return _shadowShift; }
  bool CustomShadows() const { return _customShadows; }
  /// The painted shadow of a facing, or null.
  Node* ShadowOf(Direction direction) const;

  /// Shows the facing's shadow alone, as turned and shifted; nothing while a shadow is missing.
  void ActivateCustomShadow(Direction direction, Vec3 rotation, Vec3 shift);
  void DisableShadows();
  /// Whether any of the four shadows is missing.
  bool CheckObjects() const;

 private:
  Ref<Node> _parentTransform;
  Corrections _barrierRotation;
  Corrections _barrierShift;
  Corrections _shadowRotation;
  Corrections _shadowShift;
  bool _customShadows = false;
  Ref<Node> _upShadow;
  Ref<Node> _rightShadow;
  Ref<Node> _downShadow;
  Ref<Node> _leftShadow;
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
  /// Names the shade's slice on each of its drawables.
  void Start() override;

 private:
  Ref<Animator> _animator;
  Ref<Node> _shadow;
  /// Which slice of the shadows' paints the shade is drawn in.
  int _sliceOfShadow = 0;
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

/// Names of the values that the level's shaders take.
struct ShaderProperties {
  /// Which slice of its paints a fence or a shadow is drawn in.
  static constexpr std::string_view SliceID = PropertyBlock::Slice;
};

/// Picks the slice of its paints that a piece of fence is drawn in, each time it is enabled; the renderer's other
/// values stay.
class FencePropView final : public Component {
 public:
  static void Describe(Type<FencePropView>& type);

 protected:
  void OnEnable() override;

 private:
  Ref<Drawable> _renderer;
  int _sliceNumber = 0;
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
