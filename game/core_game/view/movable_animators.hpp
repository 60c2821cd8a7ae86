/*
 * Declares how carts, farmers and wolves each answer a change of state; the wolf alone keeps state
 * of its own between changes and overrides pausing. Construct must come before Initialize for
 * farmer and wolf, since their speeds are read from the balance config there.
 */
#pragma once

#include "engine/async/task.hpp"
#include "game/core_game/view/movable_animator.hpp"

namespace Kelvane::Zovavod {

class BalanceConfig;
class PathFinder;

class CartAnimator final : public MovableAnimator {
 protected:
  void UpdateAnimations(ElementState newState, bool fromEvent) override;
};

class FarmerAnimator final : public MovableAnimator {
 public:
  void Construct(BalanceConfig& balanceConfig) { _balanceConfig = &balanceConfig; }

  void Initialize(std::shared_ptr<Movable> model) override;

 protected:
  void UpdateAnimations(ElementState newState, bool fromEvent) override;

 private:
  BalanceConfig* _balanceConfig = nullptr;
};

class WolfAnimator final : public MovableAnimator {
 public:
  static void Describe(Type<WolfAnimator>& type);
  void Construct(BalanceConfig& balanceConfig, PathFinder& pathFinder);

  void Initialize(std::shared_ptr<Movable> model) override;
  void Pause() override;
  void Resume() override;

 protected:
  void UpdateAnimations(ElementState newState, bool fromEvent) override;

 private:
  bool FreezesInPause() const;
  Task<> Howl();
  Task<> Eat();
  Direction GetPaddockDirection() const;

  float _eatTurnDelaySec = 0.1f;
  float _eatPositionOffset = 0.1f;

  BalanceConfig* _balanceConfig = nullptr;
  PathFinder* _pathFinder = nullptr;
  // Empty until the first state after Initialize, so that one is not taken for a repeat.
  std::optional<ElementState> _lastState;
  // False from the start of a howl until its interval has passed.
  bool _canHowl = true;
};

}  // namespace Kelvane::Zovavod
