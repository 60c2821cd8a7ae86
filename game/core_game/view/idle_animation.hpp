#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/component.hpp"

namespace Kelvane {
class Animator;
}

namespace Kelvane::Zovavod {

/// Counts the special idles that are playing on the field, so that only a few play at a time. Each level has its own.
struct AnimalIdleAnimationSynchronizer {
  static void Describe(Type<AnimalIdleAnimationSynchronizer>& type);

  void IncreaseCurrentNumberOfUniqueAnimations(int limit);
  void DecreaseCurrentNumberOfUniqueAnimations(int limit);

  int MaxUniqueAnimations = 1;
  int MaxUniqueCarsAnimations = 1;
  int UniqueAnimationNumber = 0;
};

/// One variant of an idle.
struct AnimationParams {
  static void Describe(Type<AnimationParams>& type);

  int Weight = 1;
  float MinSpeed = 1;
  float MaxSpeed = 1;
};

/// The first variant at which the running sum of the weights reaches `draw`.
int IdleIndexFor(std::span<const AnimationParams> variants, int draw);

/// Picks a variant and a speed whenever its node's animator passes the junction "Idle", and starts the very first idle
/// at a random point. Variant 0 is the common one; the others are special.
class GenerateRandomIdleIndex : public Component {
 public:
  static void Describe(Type<GenerateRandomIdleIndex>& type);
  void Construct(AnimalIdleAnimationSynchronizer& synchronizer) { _synchronizer = &synchronizer; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  /// The counter's ceiling if a special idle may start now.
  virtual std::optional<int> SpecialIdleLimit(const AnimalIdleAnimationSynchronizer& synchronizer) const;

 private:
  void PickIdle(Animator& animator);
  int ProcessCurrentIndex(int itemIndex);
  void EndSpecialIdle();

  std::vector<AnimationParams> _animationParams{{}};
  std::string _parameterName = "IdleAnimationIndex";

  AnimalIdleAnimationSynchronizer* _synchronizer = nullptr;
  bool _isFirstStart = true;
  bool _hasExclusiveAnimation = false;
  Disposable _stateEntered;
};

class GenerateCarsRandomIdleIndex final : public GenerateRandomIdleIndex {
 protected:
  std::optional<int> SpecialIdleLimit(const AnimalIdleAnimationSynchronizer& synchronizer) const override;
};

}  // namespace Kelvane::Zovavod
