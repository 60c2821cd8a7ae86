#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.hpp"
#include "engine/describe/type.hpp"

namespace Kelvane {

class Node;

/// What a clip or a track does once the timeline is built: it acts when playback reaches the start of its clip, and
/// never at its end.
class TimelineBehaviour {
 public:
  virtual ~TimelineBehaviour() = default;

  /// Only while the timeline plays: evaluating or seeking a timeline that is not playing starts nothing.
  virtual void OnBehaviourPlay() {}
};

/// A moment of a track at which something starts. Each kind says what in `CreatePlayable`.
class TimelineClip {
 public:
  static void Describe(Type<TimelineClip>& type);
  virtual ~TimelineClip() = default;

  /// Null when the clip does nothing. `bound` is the track's node, or null when the track binds none.
  virtual std::shared_ptr<TimelineBehaviour> CreatePlayable(Node* bound) const = 0;

  /// Seconds from the start of the timeline.
  double Start = 0;
};

/// A clip as the built timeline holds it.
struct TimelinePlayable {
  const TimelineClip* Clip;
  /// The kind's name unless the track gives it a better one.
  std::string DisplayName;
  std::shared_ptr<TimelineBehaviour> Behaviour;
};

/// One line of a timeline, bound to a node under the player's. Documents name its kind in "$type".
class TimelineTrack {
 public:
  static void Describe(Type<TimelineTrack>& type);
  virtual ~TimelineTrack() = default;

  virtual bool Accepts(const TimelineClip& clip) const;
  /// What is wrong with the track as read; empty when nothing is.
  virtual std::string Problem() const;
  /// What the track moves, as a clip played on its node; empty for a track that only starts things.
  virtual AnimationTracks Motion() const { return {}; }
  /// The last moment of the track's motion, which the timeline lasts up to at least.
  virtual double MotionEnd() const;
  /// Names the clips, and makes the behaviour that starts with the timeline; null for none.
  virtual std::shared_ptr<TimelineBehaviour> CreateTrackMixer(std::vector<TimelinePlayable>& /*clips*/) const {
    return nullptr;
  }

  /// The node's bare name; empty for the player's own node, "-" for none.
  std::string Node;
  /// In order of their start.
  std::vector<std::shared_ptr<const TimelineClip>> Clips;
};

/// The kinds of track and clip that documents may name. The engine's own are there from the start; others are added
/// before the first timeline that uses them is loaded.
class TimelineKinds {
 public:
  template <std::derived_from<TimelineTrack>... T>
  static void AddTracks() {
    (Add(Tracks(), &TypeOf<T>), ...);
  }
  template <std::derived_from<TimelineClip>... T>
  static void AddClips() {
    (Add(Clips(), &TypeOf<T>), ...);
  }

  using Table = std::map<std::string, TypeGetter, std::less<>>;
  static Table& Tracks();
  static Table& Clips();

 private:
  static void Add(Table& table, TypeGetter type) { table.emplace(type().Name(), type); }
};

/// Moves its node, or the nodes under it, by keys: "position", "rotation", "scale", "active" and described fields
/// such as "Camera.FieldOfView", written as in a clip.
class MotionTrack final : public TimelineTrack {
 public:
  static void Describe(Type<MotionTrack>& type);
  AnimationTracks Motion() const override { return Keys; }

  AnimationTracks Keys;
};

/// From one moment to another.
struct TimelineSpan {
  static void Describe(Type<TimelineSpan>& type);

  double Start = 0;
  double End = 0;
};

/// Shows its node during its spans only, and hides it between them.
class ActivationTrack final : public TimelineTrack {
 public:
  static void Describe(Type<ActivationTrack>& type);
  AnimationTracks Motion() const override;
  double MotionEnd() const override { return Spans.empty() ? 0 : Spans.back().End; }
  std::string Problem() const override;

  /// In order, apart from each other or touching.
  std::vector<TimelineSpan> Spans;
};

/// Drives the `Animator` of its node through `AnimatorStateClip`s.
class AnimatorTrack final : public TimelineTrack {
 public:
  static void Describe(Type<AnimatorTrack>& type);
  bool Accepts(const TimelineClip& clip) const override;
};

/// Sends an animator to a state at its start.
class AnimatorStateClip final : public TimelineClip {
 public:
  static void Describe(Type<AnimatorStateClip>& type);
  std::shared_ptr<TimelineBehaviour> CreatePlayable(Node* bound) const override;

  std::string State;
  int Layer = 0;
};

/// The markers of a timeline: signals that its player announces as playback reaches each. Bound to the player's own
/// node, so its "Node" stays empty.
class SignalTrack final : public TimelineTrack {
 public:
  static void Describe(Type<SignalTrack>& type) { type.Bases<TimelineTrack>(); }
  bool Accepts(const TimelineClip& clip) const override;
  std::string Problem() const override;
};

/// A marker: its player announces the name when playback reaches it.
class SignalClip final : public TimelineClip {
 public:
  static void Describe(Type<SignalClip>& type);
  std::shared_ptr<TimelineBehaviour> CreatePlayable(Node* bound) const override;

  std::string Name;
};

/// A document under `timelines/`: tracks over a stretch of time, played by a `TimelinePlayer`.
///
/// Each track is `{"$type": kind, "Node": name, ...}`, its clips `{"$type": kind, "Start": seconds, ...}`.
struct TimelineAsset {
  static void Describe(Type<TimelineAsset>& type);

  /// Seconds; at least up to the last key, span or clip.
  double Duration = 0;
  std::vector<std::shared_ptr<const TimelineTrack>> Tracks;

 private:
  void CoverEverything();
};

void ReadValue(std::shared_ptr<const TimelineTrack>& track, const Json& json, JsonReader& reader);
void WriteValue(const std::shared_ptr<const TimelineTrack>& track, Json& json, JsonWriter& writer);
void ReadValue(std::shared_ptr<const TimelineClip>& clip, const Json& json, JsonReader& reader);
void WriteValue(const std::shared_ptr<const TimelineClip>& clip, Json& json, JsonWriter& writer);

}  // namespace Kelvane
