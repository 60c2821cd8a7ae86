/*
 * Reads animation clips from JSON, turning each member of the tracks object into a track whose
 * keys are four-component vectors. The member's name decides what the track drives, and components
 * that the document leaves out are filled with neutral values, so none stays NaN. Once a clip's
 * fields have been read, its length is stretched to cover its last key. Writing is refused with an
 * exception.
 */
#include "engine/animation/animation_clip.hpp"

#include <nlohmann/json.hpp>

#include "engine/base/strings.hpp"
#include "engine/describe/json.hpp"

namespace Kelvane {
namespace {

using Kind = AnimationTrack::Kind;

std::optional<Kind> TransformKind(std::string_view name) {
  if (name == "position") return Kind::Position;
  if (name == "rotation") return Kind::Rotation;
  if (name == "scale") return Kind::Scale;
  return std::nullopt;
}

/// Gives the components that the keys leave out, and those beside the one axis named, the value that changes nothing.
void FillOtherAxes(AnimationTrack& track, std::optional<int> onlyAxis) {
  const float neutral = track.Property == Kind::Scale || track.Property == Kind::Field ? 1 : 0;
  for (auto& key : track.Values.Keys) {
    for (int axis = 0; axis < 4; ++axis) {
      // Without a named axis, value_or(axis) equals axis and only NaN components are replaced. For
      // "scale.y" the axis is 1, so a key whose y is 2 ends as (1, 2, 1, 1).
      if (std::isnan(key.Value[axis]) || onlyAxis.value_or(axis) != axis) key.Value[axis] = neutral;
    }
  }
}

AnimationTrack ReadTrack(const std::string& name, const Json& keys, JsonReader& reader) {
  const auto nodeAndProperty = Strings::Split(name, ':');
  // The lines below index the second part, so they rely on Fail not returning.
  if (nodeAndProperty.size() != 2) reader.Fail(fmt::format("the track \"{}\" is not \"node:property\"", name));
  const auto path = Strings::Split(nodeAndProperty[1], '.');

  AnimationTrack track{.NodeName = nodeAndProperty[0]};
  std::optional<int> axis;
  // The length test leaves "position" and "position.y" to this branch, while "position.y.z" falls
  // through to the failure at the end. A two-part name that starts with none of the three words is
  // taken as a component and its field.
  if (const auto kind = TransformKind(path[0]); kind && path.size() <= 2) {
    track.Property = *kind;
    if (path.size() == 2) {
      if (path[1] != "x" && path[1] != "y" && path[1] != "z") reader.Fail(fmt::format("\"{}\" names no axis", name));
      // The letters are consecutive, so x, y and z give 0, 1 and 2; the check above keeps the
      // index within that range.
      axis = path[1][0] - 'x';
    }
  } else if (nodeAndProperty[1] == "active") {
    track.Property = Kind::Active;
  } else if (path.size() == 2) {
    track.Property = Kind::Field;
    track.ComponentName = path[0];
    track.FieldKey = path[1];
  } else {
    reader.Fail(fmt::format("the track \"{}\" names an unknown property", name));
  }

  ReadValue(track.Values, keys, reader);
  if (track.Values.Keys.empty()) reader.Fail(fmt::format("the track \"{}\" has no keys", name));
  FillOtherAxes(track, axis);
  return track;
}

}  // namespace

void ReadValue(AnimationTracks& tracks, const Json& json, JsonReader& reader) {
  if (!json.is_object()) reader.Fail("expected an object of tracks");
  tracks.clear();
  for (const auto& [name, keys] : json.items()) tracks.push_back(ReadTrack(name, keys, reader));
}

void WriteValue(const AnimationTracks&, Json&, JsonWriter&) { throw JsonError("Animation clips are only read"); }

void AnimationEvent::Describe(Type<AnimationEvent>& type) {
  type.Field("Time", &AnimationEvent::Time);
  type.Field("Name", &AnimationEvent::Name);
}

void AnimationClip::Describe(Type<AnimationClip>& type) {
  type.Field("Length", &AnimationClip::Length);
  type.Field("Loop", &AnimationClip::Loop);
  type.Field("Tracks", &AnimationClip::Tracks);
  type.Field("Events", &AnimationClip::Events);
  type.OnDeserialized(&AnimationClip::CoverLastKey);
}

void AnimationClip::CoverLastKey() {
  // The length only grows: a written 2 with a last key at 3.5 becomes 3.5, while a written 5 stays
  // and leaves time after the last key.
  for (const AnimationTrack& track : Tracks) Length = std::max(Length, track.Values.EndTime());
}

}  // namespace Kelvane
