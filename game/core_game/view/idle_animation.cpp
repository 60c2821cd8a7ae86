/*
 * Varies a figure's idle each time its animator enters "Idle" on layer 0. Entering it first gives
 * back any slot held for a special idle, then draws a variant by weight and writes a speed and an
 * index to the animator. An index above 0 is let through only if the shared synchronizer has room,
 * and the slot it takes is given back once, on leaving the special idle or on disabling.
 */
#include "game/core_game/view/idle_animation.hpp"

#include "engine/animation/animator.hpp"
#include "engine/base/random.hpp"
#include "engine/scene/node.hpp"

namespace Kelvane::Zovavod {
namespace {

/// The junction, and the start of the names of the states that it leads to.
constexpr std::string_view IdleState = "Idle";

}  // namespace

void AnimalIdleAnimationSynchronizer::Describe(Type<AnimalIdleAnimationSynchronizer>& type) {
  type.Field("MaxUniqueAnimations", &AnimalIdleAnimationSynchronizer::MaxUniqueAnimations);
  type.Field("MaxUniqueCarsAnimations", &AnimalIdleAnimationSynchronizer::MaxUniqueCarsAnimations);
}

// The limit must not be negative, since std::clamp needs its bounds in order.
void AnimalIdleAnimationSynchronizer::IncreaseCurrentNumberOfUniqueAnimations(int limit) {
  UniqueAnimationNumber = std::clamp(UniqueAnimationNumber + 1, 0, limit);
}

void AnimalIdleAnimationSynchronizer::DecreaseCurrentNumberOfUniqueAnimations(int limit) {
  UniqueAnimationNumber = std::clamp(UniqueAnimationNumber - 1, 0, limit);
}

void AnimationParams::Describe(Type<AnimationParams>& type) {
  type.Field("Weight", &AnimationParams::Weight);
  type.Field("MinSpeed", &AnimationParams::MinSpeed);
  type.Field("MaxSpeed", &AnimationParams::MaxSpeed);
}

// Weights of 3, 1 and 1 give index 0 for draws 0 to 3, index 1 for 4 and index 2 for 5. A draw
// above the total, or an empty list, falls through to 0.
int IdleIndexFor(std::span<const AnimationParams> variants, int draw) {
  int sum = 0;
  for (int index = 0; index < std::ssize(variants); ++index) {
    sum += variants[index].Weight;
    if (sum >= draw) return index;
  }
  return 0;
}

void GenerateRandomIdleIndex::Describe(Type<GenerateRandomIdleIndex>& type) {
  type.Bases<Component>();
  type.Field("_animationParams", &GenerateRandomIdleIndex::_animationParams);
  type.Field("_parameterName", &GenerateRandomIdleIndex::_parameterName);
}

void GenerateRandomIdleIndex::OnEnable() {
  _isFirstStart = true;
  Animator& animator = GetNode().RequireComponent<Animator>();
  _stateEntered = animator.OnStateEntered().Subscribe([this, &animator](const Animator::StateChange& change) {
    if (change.Layer != 0) return;
    const bool isVariant = change.State != IdleState && change.State.starts_with(IdleState);
    // Runs before PickIdle, so that this figure's own finished idle does not count against its
    // next one. Entering a variant keeps the slot that was taken for it.
    if (!isVariant) EndSpecialIdle();
    if (change.State == IdleState) PickIdle(animator);
  });
}

void GenerateRandomIdleIndex::OnDisable() {
  _stateEntered.Dispose();
  EndSpecialIdle();
}

void GenerateRandomIdleIndex::PickIdle(Animator& animator) {
  Random& random = Random::Effects();
  int total = 0;
  for (const AnimationParams& variant : _animationParams) total += variant.Weight;
  const int index = IdleIndexFor(_animationParams, random.Range(0, total));
  // An empty list makes at() throw, so at least one variant is needed.
  const AnimationParams& variant = _animationParams.at(index);
  animator.SetFloat("AnimationSpeed", random.Range(variant.MinSpeed, variant.MaxSpeed));
  animator.SetInteger(_parameterName, ProcessCurrentIndex(index));
  if (std::exchange(_isFirstStart, false)) animator.Seek(random.Value());
}

// Falls back to index 0 without a synchronizer or a free slot, and takes no slot then.
int GenerateRandomIdleIndex::ProcessCurrentIndex(int itemIndex) {
  const auto limit = itemIndex > 0 && _synchronizer ? SpecialIdleLimit(*_synchronizer) : std::nullopt;
  if (!limit) return 0;
  _hasExclusiveAnimation = true;
  _synchronizer->IncreaseCurrentNumberOfUniqueAnimations(*limit);
  return itemIndex;
}

void GenerateRandomIdleIndex::EndSpecialIdle() {
  // Clearing the flag here keeps a slot from being given back twice, as when disabling follows a
  // finished idle.
  if (!std::exchange(_hasExclusiveAnimation, false)) return;
  _synchronizer->DecreaseCurrentNumberOfUniqueAnimations(_synchronizer->MaxUniqueAnimations);
}

std::optional<int> GenerateRandomIdleIndex::SpecialIdleLimit(
    const AnimalIdleAnimationSynchronizer& synchronizer) const {
  if (synchronizer.UniqueAnimationNumber > 0) return std::nullopt;
  return synchronizer.MaxUniqueAnimations;
}

std::optional<int> GenerateCarsRandomIdleIndex::SpecialIdleLimit(
    const AnimalIdleAnimationSynchronizer& synchronizer) const {
  // With one idle counted and a ceiling of 1 this still lets a car start, where the base class
  // refuses.
  if (synchronizer.UniqueAnimationNumber > synchronizer.MaxUniqueCarsAnimations) return std::nullopt;
  return synchronizer.MaxUniqueCarsAnimations;
}

}  // namespace Kelvane::Zovavod
