#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_clip.hpp"
#include "engine/assets/assets.hpp"
#include "engine/base/ordered_map.hpp"

namespace Kelvane {

/// A test of one parameter, written "Walk", "!Walk" or "Index == 2" (also with !=, < and >).
struct AnimationCondition {
  enum class Test { Equal, NotEqual, Less, Greater };

  bool Holds(float value) const;

  std::string Parameter;
  Test Comparison = Test::NotEqual;
  float Operand = 0;
};
void ReadValue(AnimationCondition& condition, const Json& json, JsonReader& reader);
void WriteValue(const AnimationCondition& condition, Json& json, JsonWriter& writer);

struct AnimationTransition {
  static void Describe(Type<AnimationTransition>& type);

  std::string To;
  /// All must hold.
  std::vector<AnimationCondition> When;
  /// Waits until the state's clip has played through once.
  bool AtEnd = false;
  /// Seconds of cross-fade.
  float Fade = 0;
};

struct AnimationState {
  static void Describe(Type<AnimationState>& type);

  /// Without one the state shows the rest pose and is at its end at once, so it can serve as a junction.
  std::string Clip;
  float Speed = 1;
  /// A parameter that multiplies the speed once it has been set.
  std::string SpeedParameter;
  /// The first that applies is taken.
  std::vector<AnimationTransition> Transitions;
};

/// One state machine. What the layers do to a node adds up.
struct AnimationLayer {
  static void Describe(Type<AnimationLayer>& type);

  float Weight = 1;
  /// It starts in the first.
  OrderedMap<std::string, AnimationState> States;
  /// Tried before the current state's own. Only a trigger can lead to the current state again.
  std::vector<AnimationTransition> AnyState;
};

/// A document under `clips/`: clips, and what an `Animator` or a `SkeletonAnimation` needs to play them.
struct AnimationSet {
  static void Describe(Type<AnimationSet>& type);

  const AnimationClip* FindClip(std::string_view name) const;

  /// Another set. Its clips and skins are taken over where this one has none of the name, its layers if this has none.
  Asset<AnimationSet> Extends;
  OrderedMap<std::string, AnimationClip> Clips;
  std::vector<AnimationLayer> Layers;
  /// The nodes that each skin shows; those of the other skins are hidden.
  OrderedMap<std::string, std::vector<std::string>> Skins;

 private:
  void Complete();
};

}  // namespace Kelvane
