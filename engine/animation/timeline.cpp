/*
 * Reads timelines from JSON, checks them and supplies what their tracks and clips do when played.
 * A "$type" name is looked up in a table of kinds, the object is created and filled through its
 * type description, and a track is then asked for its problem. Once the whole asset is read, its
 * duration is stretched over its contents. In play, a track offers motion curves, while a clip
 * creates a behaviour that acts once its play callback comes.
 */
#include "engine/animation/timeline.hpp"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/animation/animator.hpp"
#include "engine/animation/timeline_player.hpp"
#include "engine/describe/json.hpp"
#include "engine/scene/node.hpp"

namespace Kelvane {
namespace {

/// Makes the kind that "$type" names and reads the rest of the object into it.
template <class Base>
std::shared_ptr<const Base> ReadKind(const TimelineKinds::Table& kinds, std::string_view what, const Json& json,
                                     JsonReader& reader) {
  if (!json.is_object() || !json.contains("$type") || !json["$type"].is_string()) {
    reader.Fail(fmt::format("a {} needs a \"$type\"", what));
  }
  const auto& name = json["$type"].get_ref<const std::string&>();
  const auto kind = kinds.find(name);
  if (kind == kinds.end()) reader.Fail(fmt::format("\"{}\" is no kind of {}", name, what));
  const TypeInfo& type = kind->second();
  const std::shared_ptr<void> created = type.Create();
  reader.Read(type, created.get(), json);
  // Shares ownership with `created` but points at the Base part, which need not lie at the same
  // address as the whole object.
  const std::shared_ptr<Base> read(created, static_cast<Base*>(type.Cast(created.get(), TypeIdOf<Base>())));
  // Compiled in only for a base that has Problem. It runs after the object is filled, so a track
  // sees all its clips.
  if constexpr (requires { read->Problem(); }) {
    if (const std::string problem = read->Problem(); !problem.empty()) {
      reader.Fail(fmt::format("the {} of \"{}\": {}", name, read->Node, problem));
    }
  }
  return read;
}

/// Starts a state of the bound node's animator.
class AnimatorStateBehaviour final : public TimelineBehaviour {
 public:
  AnimatorStateBehaviour(Ref<Node> node, std::string state, int layer)
      : _node(node), _state(std::move(state)), _layer(layer) {}

  void OnBehaviourPlay() override {
    // The animator is looked up at each play, so one added after the behaviour was made is found.
    // Without a node or an animator nothing happens.
    if (Animator* animator = _node ? _node->GetComponent<Animator>() : nullptr) animator->Play(_state, _layer);
  }

 private:
  Ref<Node> _node;
  std::string _state;
  int _layer;
};

/// Has the player on the track's node announce the marker.
class SignalBehaviour final : public TimelineBehaviour {
 public:
  SignalBehaviour(Ref<Node> node, std::string name) : _node(node), _name(std::move(name)) {}

  void OnBehaviourPlay() override {
    if (TimelinePlayer* player = _node ? _node->GetComponent<TimelinePlayer>() : nullptr) player->Signal(_name);
  }

 private:
  Ref<Node> _node;
  std::string _name;
};

}  // namespace

void TimelineClip::Describe(Type<TimelineClip>& type) { type.Field("Start", &TimelineClip::Start); }

void TimelineTrack::Describe(Type<TimelineTrack>& type) {
  type.Field("Node", &TimelineTrack::Node);
  type.Field("Clips", &TimelineTrack::Clips);
}

// A track takes no clips unless its class says otherwise, so a clip on a track that only has
// motion is refused when read.
bool TimelineTrack::Accepts(const TimelineClip&) const { return false; }

std::string TimelineTrack::Problem() const {
  for (size_t index = 0; index < Clips.size(); ++index) {
    const TimelineClip& clip = *Clips[index];
    if (!Accepts(clip))
      return fmt::format("clip {} is of a kind it does not take: {}", index, Reflect(clip).Type.Name());
    // The negated test refuses NaN as well as negative starts.
    if (!(clip.Start >= 0)) return fmt::format("clip {} starts at {}", index, clip.Start);
    // Clips must be sorted by start, but two may start together.
    if (index > 0 && clip.Start < Clips[index - 1]->Start) {
      return fmt::format("clip {} starts before the one before it", index);
    }
  }
  return {};
}

TimelineKinds::Table& TimelineKinds::Tracks() {
  // Built at the first call, so it does not depend on the order in which globals are set up. The
  // caller gets the table itself, so a kind added to it can be read from then on.
  static Table tracks = [] {
    Table own;
    for (const TypeGetter type :
         {&TypeOf<MotionTrack>, &TypeOf<ActivationTrack>, &TypeOf<AnimatorTrack>, &TypeOf<SignalTrack>})
      own.emplace(type().Name(), type);
    return own;
  }();
  return tracks;
}

TimelineKinds::Table& TimelineKinds::Clips() {
  static Table clips{{std::string(TypeOf<AnimatorStateClip>().Name()), &TypeOf<AnimatorStateClip>},
                     {std::string(TypeOf<SignalClip>().Name()), &TypeOf<SignalClip>}};
  return clips;
}

void MotionTrack::Describe(Type<MotionTrack>& type) {
  type.Bases<TimelineTrack>();
  type.Field("Keys", &MotionTrack::Keys);
}

void TimelineSpan::Describe(Type<TimelineSpan>& type) {
  type.Field("Start", &TimelineSpan::Start);
  type.Field("End", &TimelineSpan::End);
}

// The time of the last key over all the curves, or 0 for a track without motion.
double TimelineTrack::MotionEnd() const {
  double end = 0;
  for (const AnimationTrack& keys : Motion()) end = std::max(end, double(keys.Values.EndTime()));
  return end;
}

void ActivationTrack::Describe(Type<ActivationTrack>& type) {
  type.Bases<TimelineTrack>();
  type.Field("Spans", &ActivationTrack::Spans);
}

std::string ActivationTrack::Problem() const {
  double last = 0;
  for (const TimelineSpan& span : Spans) {
    // Starting `last` at 0 also refuses a negative start. Touching spans such as 0 to 1 and 1 to 2
    // pass, an empty one such as 2 to 2 does not, and NaN fails either comparison.
    if (!(span.Start >= last && span.End > span.Start)) {
      return fmt::format("the span from {} to {} is empty or overlaps the one before", span.Start, span.End);
    }
    last = span.End;
  }
  return TimelineTrack::Problem();
}

AnimationTracks ActivationTrack::Motion() const {
  // Two keys at one moment make a step, and a moment takes the value of the last key at it. A span holds its end as
  // well, so the node goes off just after it: a loop that stands on its last moment, or a timeline that holds its
  // end, keeps showing what shows up to the end. Spans that touch make one.
  AnimationTrack active{.Property = AnimationTrack::Kind::Active};
  const auto key = [&](float time, float value) {
    active.Values.Keys.push_back({.Time = time, .Value = Vec4(value), .Approach = Ease::Step});
  };
  // Spans 1 to 2 and 3 to 4 give 0 and 1 at time 1, 1 at 2 and 0 just after, then the same around
  // 3 and 4. Before the first key the curve holds its 0, so the node starts off.
  for (size_t index = 0; index < Spans.size(); ++index) {
    const float start = float(Spans[index].Start);
    const float end = float(Spans[index].End);
    // Compared as floats, the precision of the keys, so spans that differ only as doubles count as
    // touching. This test and the one below must agree, or a joined span would lose its start or
    // its end. Spans 1 to 2 and 2 to 3 give keys at 1, at 3 and just after 3.
    if (index == 0 || float(Spans[index - 1].End) != start) {
      key(start, 0);
      key(start, 1);
    }
    if (index + 1 < Spans.size() && float(Spans[index + 1].Start) == end) continue;
    key(end, 1);
    key(std::nextafter(end, std::numeric_limits<float>::infinity()), 0);
  }
  // One key holds in both directions, so a track without spans keeps its node off throughout.
  if (Spans.empty()) key(0, 0);
  AnimationTracks tracks;
  tracks.push_back(std::move(active));
  return tracks;
}

void AnimatorTrack::Describe(Type<AnimatorTrack>& type) { type.Bases<TimelineTrack>(); }

bool AnimatorTrack::Accepts(const TimelineClip& clip) const {
  // A cast and not a comparison of types, so classes derived from the clip are taken too.
  return dynamic_cast<const AnimatorStateClip*>(&clip) != nullptr;
}

void AnimatorStateClip::Describe(Type<AnimatorStateClip>& type) {
  type.Bases<TimelineClip>();
  type.Field("State", &AnimatorStateClip::State);
  type.Field("Layer", &AnimatorStateClip::Layer);
}

std::shared_ptr<TimelineBehaviour> AnimatorStateClip::CreatePlayable(Node* bound) const {
  return std::make_shared<AnimatorStateBehaviour>(bound, State, Layer);
}

bool SignalTrack::Accepts(const TimelineClip& clip) const { return dynamic_cast<const SignalClip*>(&clip) != nullptr; }

std::string SignalTrack::Problem() const {
  // The signal behaviour looks for the player on the track's node, so naming another node is
  // refused.
  if (!Node.empty()) return "it belongs to the player's own node";
  return TimelineTrack::Problem();
}

void SignalClip::Describe(Type<SignalClip>& type) {
  type.Bases<TimelineClip>();
  type.Field("Name", &SignalClip::Name);
}

std::shared_ptr<TimelineBehaviour> SignalClip::CreatePlayable(Node* bound) const {
  return std::make_shared<SignalBehaviour>(bound, Name);
}

void TimelineAsset::Describe(Type<TimelineAsset>& type) {
  type.Field("Duration", &TimelineAsset::Duration);
  type.Field("Tracks", &TimelineAsset::Tracks);
  // Runs when the fields have been read, as it needs the finished tracks.
  type.OnDeserialized(&TimelineAsset::CoverEverything);
}

void TimelineAsset::CoverEverything() {
  // Refuses NaN too, which would otherwise survive the comparisons below.
  if (!(Duration >= 0)) throw ArgumentError(fmt::format("the duration {} is negative", Duration));
  for (const auto& track : Tracks) {
    // The duration in the document is only a minimum: 2 seconds with a last key at 3.5 becomes
    // 3.5. A clip counts by its start, the only time it has here, so one that starts late is still
    // reached.
    Duration = std::max(Duration, track->MotionEnd());
    for (const auto& clip : track->Clips) Duration = std::max(Duration, clip->Start);
  }
}

void ReadValue(std::shared_ptr<const TimelineTrack>& track, const Json& json, JsonReader& reader) {
  // Reading a track reads its clips through the overload for clips below, so a bad clip is
  // reported before the track's own check runs.
  track = ReadKind<TimelineTrack>(TimelineKinds::Tracks(), "track", json, reader);
}

void WriteValue(const std::shared_ptr<const TimelineTrack>&, Json&, JsonWriter&) {
  throw JsonError("Timelines are only read");
}

void ReadValue(std::shared_ptr<const TimelineClip>& clip, const Json& json, JsonReader& reader) {
  clip = ReadKind<TimelineClip>(TimelineKinds::Clips(), "clip", json, reader);
}

void WriteValue(const std::shared_ptr<const TimelineClip>&, Json&, JsonWriter&) {
  throw JsonError("Timelines are only read");
}

}  // namespace Kelvane
