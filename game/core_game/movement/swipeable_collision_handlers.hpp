#pragma once

#include "engine/async/task.hpp"
#include "game/core_game/movement/collision_handler.hpp"

namespace Kelvane::Core {
class AnalyticsService;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class IAnimalReactions;
class AudioServiceWrapper;
class BalanceConfig;
class IGameTimerManager;
class PathFinder;

/// What animals and carts have in common when they collide.
class SwipeableCollisionHandler : public CollisionHandler {
 public:
  static void Describe(Type<SwipeableCollisionHandler>& type);
  void Construct(IGameTimerManager& timerManager);

 protected:
  /// Holds a state for a moment, which a pause does not lengthen, and is then idle again.
  Task<> WaitDizzyHit(ElementState hitState);
  /// Stands for a moment, then walks back the way it came, or is idle if something else befell it meanwhile.
  Task<> BackAwayFromFarmer();
  /// Whether the farmer's walking into it counts. He may brush its tail.
  bool IsStoppedBy(const Movable& farmer) const;

  IGameTimerManager* _timerManager = nullptr;
};

class AnimalCollisionHandler final : public SwipeableCollisionHandler {
 public:
  static void Describe(Type<AnimalCollisionHandler>& type);
  void Construct(AudioServiceWrapper& audio, Core::AnalyticsService& analytics, PathFinder& pathFinder,
                 BalanceConfig& balanceConfig);

  void Hit(Prop& other) override;
  /// The electric fence and the farmer overrule whatever else is hit, and obstacles of one kind count once.
  void HitAll(std::vector<Prop*> others) override;
  void ReceiveHit(Movable& initiator) override;

 private:
  void HitAnimal(const Prop& other);
  Task<> HitElectricFence();
  void HitFarmer();
  IAnimalReactions& GetAnimator() const;

  AudioServiceWrapper* _audio = nullptr;
  Core::AnalyticsService* _analytics = nullptr;
  PathFinder* _pathFinder = nullptr;
  BalanceConfig* _balanceConfig = nullptr;
};

class CartCollisionHandler final : public SwipeableCollisionHandler {
 public:
  void Hit(Prop& other) override;
  void ReceiveHit(Movable& initiator) override;
};

}  // namespace Kelvane::Zovavod
