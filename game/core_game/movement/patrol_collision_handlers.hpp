#pragma once

#include "engine/async/task.hpp"
#include "game/core_game/movement/collision_handler.hpp"

namespace Kelvane::Core {
class VibrationService;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class AudioServiceWrapper;
class ILevelProgress;
class IAnimalReactions;
class Mover;
class RuntimeManager;

/// The farmer turns round at whatever stands in his way, and counts every animal that he meets, and every moving cart,
/// against the player.
class FarmerCollisionHandler final : public CollisionHandler {
 public:
  static void Describe(Type<FarmerCollisionHandler>& type);
  void Construct(ILevelProgress& levelProgress, RuntimeManager& runtimeManager, Core::VibrationService& vibration);

  void Hit(Prop& other) override;
  void ReceiveHit(Movable& initiator) override;

 private:
  void TurnAroundOnSpot() const;
  Task<> HitStaticMover(bool isAnimal);
  Task<> HitDynamicMover(Direction otherDirection);
  /// False when that bump was the last that the level allows.
  Task<bool> PlayAngryFarmer();

  ILevelProgress* _levelProgress = nullptr;
  RuntimeManager* _runtimeManager = nullptr;
  Core::VibrationService* _vibration = nullptr;
  /// A new bump starts his anger over.
  CancellationSource _anger;
};

/// The wolf eats the first animal on its way out that he touches. A cart knocks him out for good.
class WolfCollisionHandler final : public CollisionHandler {
 public:
  static void Describe(Type<WolfCollisionHandler>& type);
  void Construct(ILevelProgress& levelProgress, AudioServiceWrapper& audio, Core::VibrationService& vibration);

  void Initialize(Mover& mover) override;
  void Hit(Prop& other) override;
  void ReceiveHit(Movable& initiator) override { Hit(initiator); }

 private:
  bool IsOutOfAction() const;
  void HitAnimal(Mover& animal, IAnimalReactions& reactions);

  ILevelProgress* _levelProgress = nullptr;
  AudioServiceWrapper* _audio = nullptr;
  Core::VibrationService* _vibration = nullptr;
};

}  // namespace Kelvane::Zovavod
