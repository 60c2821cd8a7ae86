#pragma once

#include <memory>

#include "engine/scene/component.hpp"
#include "game/core_game/effects/borrowed.hpp"
#include "game/core_game/effects/dust_effect.hpp"
#include "game/core_game/movement/movable_game_view.hpp"
#include "game/core_game/view/view_data.hpp"
#include "game/data/levels/movable.hpp"

namespace Kelvane::Zovavod {

class EffectPools;
class PropsSetupProvider;
class ShaderLightController;
class TransformFollower;

class IGameView {
 public:
  virtual ~IGameView() = default;

  virtual Vec3 WorldPosition() const = 0;
  virtual void SetWorldPosition(Vec3 position) = 0;
};

/// The visible half of a level object. It places its node, and owns the view data under it until it is despawned.
class InGameView : public Component, public IGameView {
 public:
  static void Describe(Type<InGameView>& type);

  Vec3 WorldPosition() const override;
  void SetWorldPosition(Vec3 position) override;
  virtual void DeInitialize();

 protected:
  void Place(const Prop& model, PropViewData& viewData);
  void SetupRotation(Direction direction);

 private:
  Ref<Node> _visual;
};

class BarrierView final : public InGameView {
 public:
  /// A barrier has two orientations only, and its model is given the one it is shown in.
  void Initialize(Prop& model, PropViewData& viewData);
  /// Turns it to its model's facing, with that facing's corrections of the mesh and the shadow.
  void UpdateView(Prop& model);

 private:
  Ref<BarrierViewData> _viewData;
};

/// Its node stands at the centre of the movable's front two-by-two block, so that it turns corners about its head.
class MovableInGameView : public InGameView, public IMovableGameView {
 public:
  static void Describe(Type<MovableInGameView>& type);
  void Construct(ShaderLightController& lightController, EffectPools& effectPools, DustEffectSelector& dustSelector);

  virtual void Initialize(std::shared_ptr<Movable> model, MovableViewData& viewData);
  void DeInitialize() override;
  MovableViewData& ViewData() const { return *_viewData; }

  Animator& GetAnimator() const override { return _viewData->GetAnimator(); }
  void TurnToOppositeDirection() override;
  void TurnToDirection(Direction direction) override { SetupRotation(direction); }
  void SetDustActive(bool isActive) override;
  void SetActiveDustObject(bool isActive) override;

  void LateUpdate() override;

 protected:
  virtual bool RaisesDust(ElementState state) const = 0;

 private:
  /// From the centre of the footprint to the node, in the node's space.
  Vec3 PropOffset() const;
  void AlignToPoint();
  void Translate(Vec3 localOffset);

  Ref<Node> _dustTransform;
  float _dustSizePerAnimalSize = 0.1f;

  ShaderLightController* _lightController = nullptr;
  EffectPools* _effectPools = nullptr;
  DustEffectSelector* _dustSelector = nullptr;

  std::shared_ptr<Movable> _model;
  Ref<MovableViewData> _viewData;
  bool _isDustActive = true;
  DustEffectInfo _dustEffectInfo;
  Borrowed<DustEffect> _dustEffect;
  Disposable _stateChanged;
  /// The place for which the shadow was last laid.
  Mat4 _shadowPlace{0};
};

class AnimalInGameView final : public MovableInGameView {
 public:
  static void Describe(Type<AnimalInGameView>& type);
  void Construct(PropsSetupProvider& propsSetup) { _propsSetup = &propsSetup; }

  /// Also dresses the animal in its skin.
  void Initialize(std::shared_ptr<Movable> model, MovableViewData& viewData) override;
  void DeInitialize() override;

  AnimalViewData& GetAnimalViewData() const { return *_animalViewData; }
  /// Where emoji and stars hover.
  Node& HeadPoint() const;

 protected:
  bool RaisesDust(ElementState state) const override;

 private:
  Ref<TransformFollower> _headFollower;
  PropsSetupProvider* _propsSetup = nullptr;
  Ref<AnimalViewData> _animalViewData;
};

class CartInGameView final : public MovableInGameView {
 protected:
  bool RaisesDust(ElementState state) const override;
};

class FarmerInGameView final : public MovableInGameView {
 protected:
  bool RaisesDust(ElementState state) const override;
};

class WolfInGameView final : public MovableInGameView {
 protected:
  bool RaisesDust(ElementState state) const override;
};

}  // namespace Kelvane::Zovavod
