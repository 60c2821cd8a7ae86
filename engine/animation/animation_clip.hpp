#pragma once

#include <string>
#include <vector>

#include "engine/animation/curve.hpp"
#include "engine/describe/type_fwd.hpp"

namespace Kelvane {

/// One thing that a clip moves, named "node:property". The node is any descendant of the animated one, by its bare
/// name, or the animated node itself when the name is empty.
///
/// "position", "rotation" (Euler degrees) and "scale" are relative to the node's rest pose, and may name one axis
/// ("position.y"). "active" switches the node. "Component.Field" sets a described number, vector, colour or boolean.
struct AnimationTrack {
  enum class Kind { Position, Rotation, Scale, Active, Field };

  std::string NodeName;
  Kind Property = Kind::Position;
  std::string ComponentName;
  std::string FieldKey;
  Keyframes<Vec4> Values;
};

/// The tracks of a clip. Documents write them as an object from "node:property" to keys.
struct AnimationTracks : std::vector<AnimationTrack> {};
void ReadValue(AnimationTracks& tracks, const Json& json, JsonReader& reader);
void WriteValue(const AnimationTracks& tracks, Json& json, JsonWriter& writer);

/// A named moment of a clip, announced when playback passes it.
struct AnimationEvent {
  static void Describe(Type<AnimationEvent>& type);

  float Time = 0;
  std::string Name;
};

struct AnimationClip {
  static void Describe(Type<AnimationClip>& type);

  /// Seconds; at least up to the last key.
  float Length = 0;
  bool Loop = false;
  AnimationTracks Tracks;
  std::vector<AnimationEvent> Events;

 private:
  void CoverLastKey();
};

}  // namespace Kelvane
