/*
 * Gathers what clips ask of each node property and writes it in one go. The first Add of a clip
 * binds its tracks to channels, and later ones reuse those bindings. Add sums weighted departures
 * from a neutral value; Apply turns each sum into a value, writes it and starts the next round,
 * putting a channel that has just stopped being driven back to rest. Channels are never removed,
 * so an index in a binding stays valid while the vector grows.
 */
#include "engine/animation/pose.hpp"

#include <optional>

#include "engine/base/log.hpp"
#include "engine/describe/type.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane {
namespace {

using Kind = AnimationTrack::Kind;

Vec4 Pack(Quat value) { return {value.x, value.y, value.z, value.w}; }
Quat ToQuat(Vec4 value) { return {value.w, value.x, value.y, value.z}; }

Vec4 Pack(bool value) { return Vec4(value); }
Vec4 Pack(float value) { return Vec4(value); }
Vec4 Pack(Vec2 value) { return {value, 0, 0}; }
Vec4 Pack(Vec3 value) { return {value, 0}; }
Vec4 Pack(Color value) { return value.ToVec4(); }

// Blending can leave a switch anywhere between 0 and 1, so it counts as on from one half.
void Unpack(Vec4 packed, bool& value) { value = packed.x >= 0.5f; }
void Unpack(Vec4 packed, float& value) { value = packed.x; }
void Unpack(Vec4 packed, Vec2& value) { value = packed; }
void Unpack(Vec4 packed, Vec3& value) { value = packed; }
void Unpack(Vec4 packed, Color& value) { value = {packed.r, packed.g, packed.b, packed.a}; }

/// Calls `use` with the value as its own type; false when that cannot be animated.
bool AsAnimatable(const FieldInfo& field, void* value, auto use) {
  // The argument is a null pointer that only carries the type to try; the chain below stops at the
  // first match.
  const auto tryAs = [&]<class T>(T*) {
    if (field.GetType().Id != TypeIdOf<T>()) return false;
    use(static_cast<T*>(value));
    return true;
  };
  return std::apply([&](auto... types) { return (tryAs(types) || ...); },
                    std::tuple<float*, Color*, Vec2*, Vec3*, bool*>());
}

}  // namespace

Vec4 Pose::Channel::Read(const Node& target) const {
  switch (Property) {
    case Kind::Position:
      return Pack(target.LocalPosition());
    case Kind::Rotation:
      return Pack(target.LocalRotation());
    case Kind::Scale:
      return Pack(target.LocalScale());
    case Kind::Active:
      return Pack(target.IsActiveSelf());
    case Kind::Field:
      break;
  }
  Vec4 packed(0);
  Field->Visit(Owner, [&](const void* value) {
    AsAnimatable(*Field, const_cast<void*>(value), [&](const auto* typed) { packed = Pack(*typed); });
  });
  return packed;
}

void Pose::Channel::Write(Node& target, Vec4 packed) const {
  switch (Property) {
    case Kind::Position:
      return target.SetLocalPosition(packed);
    case Kind::Rotation:
      return target.SetLocalRotation(ToQuat(packed));
    case Kind::Scale:
      return target.SetLocalScale(Vec3(packed));
    case Kind::Active:
      return target.SetActive(packed.x >= 0.5f);
    case Kind::Field:
      return Field->Edit(
          Owner, [&](void* value) { AsAnimatable(*Field, value, [&](auto* typed) { Unpack(packed, *typed); }); });
  }
}

// Tells Apply when a write may grow the channel vector, which would leave a reference into it
// dangling.
bool Pose::Channel::MayRunCode() const { return Property == Kind::Active || Property == Kind::Field; }

// For rotation this is zero Euler angles, although Rest holds a quaternion. Fields and the active
// switch have no fixed neutral, so departures are taken from Rest and a full weight lands exactly
// on the key's value.
Vec4 Pose::Channel::Neutral() const {
  if (Property == Kind::Position || Property == Kind::Rotation) return Vec4(0);
  return Property == Kind::Scale ? Vec4(1) : Rest;
}

// Rotation tracks add up as Euler angles and then turn the rest rotation in its own frame. Scale
// multiplies: rest 2 and a key of 1.5 at full weight sum to 0.5 and give 3. A field at rest 10
// with a key of 4 at weight 0.5 sums to -3 and gives 7.
Vec4 Pose::Channel::Blended() const {
  if (Property == Kind::Rotation) return Pack(ToQuat(Rest) * FromEuler(Sum));
  return Property == Kind::Scale ? Rest * (1.f + Sum) : Rest + Sum;
}

void Pose::Add(const AnimationClip& clip, float time, float weight) {
  for (const auto& [track, index] : BindingsOf(clip)) {
    Channel& channel = _channels[index];
    const Node* target = channel.Target.Get();
    if (!target) continue;
    // Done once a round, before the first sum, because Neutral may depend on Rest. A value other
    // than the one last written came from other code and becomes the rest. If it is the same, Rest
    // must stay, or the pose would build on its own output and drift.
    if (!std::exchange(channel.Driven, true)) {
      const Vec4 current = channel.Read(*target);
      if (!channel.WasDriven || current != channel.Written) channel.Rest = current;
    }
    channel.Sum += (track->Values.Evaluate(time) - channel.Neutral()) * weight;
  }
}

void Pose::Apply() {
  // By index, since code that a write runs may add channels; such a channel writes from a copy of itself.
  for (size_t index = 0; index < _channels.size(); ++index) {
    Channel& channel = _channels[index];
    const bool driven = channel.Driven;
    // The inner exchange runs first: this round's flag moves to WasDriven and is cleared, and the
    // previous WasDriven comes out. A channel is thus put back once, in the first round that no
    // longer drives it.
    const bool wasDriven = std::exchange(channel.WasDriven, std::exchange(channel.Driven, false));
    Node* target = driven || wasDriven ? channel.Target.Get() : nullptr;
    if (!target) {
      channel.Sum = Vec4(0);
      continue;
    }
    const std::optional<Channel> copy = channel.MayRunCode() ? std::optional(channel) : std::nullopt;
    const Channel& before = copy ? *copy : channel;
    const Vec4 blended = driven ? before.Blended() : Vec4(0);
    // Cleared before the write, so that whatever code run by the write adds counts for the next
    // round and is not wiped.
    channel.Sum = Vec4(0);
    if (driven) {
      before.Write(*target, blended);
      // Looked up again by index and target, since the write may have moved the vector or ended
      // the node. Reading back keeps what the node really holds: a switch blended to 0.7 reads as
      // 1, and comparing with 0.7 would look like a change by other code.
      if (const Node* written = before.Target.Get()) _channels[index].Written = before.Read(*written);
    } else if (before.Read(*target) == before.Written) {
      before.Write(*target, before.Rest);
    }
  }
}

const std::vector<Pose::Binding>& Pose::BindingsOf(const AnimationClip& clip) {
  const auto [entry, isNew] = _bindings.try_emplace(&clip);
  // Tracks are bound once per clip address, so a node that appears later stays left out for the
  // life of this pose. The bindings point into the clip, which must therefore outlive its use
  // here.
  if (!isNew) return entry->second;
  for (const AnimationTrack& track : clip.Tracks) {
    Node* node = track.NodeName.empty() ? &_root : _root.Find(track.NodeName);
    if (node) entry->second.push_back({&track, ChannelFor(track, *node)});
  }
  return entry->second;
}

size_t Pose::ChannelFor(const AnimationTrack& track, Node& node) {
  Channel wanted{.Target = &node, .Property = track.Property};
  if (track.Property == Kind::Field) {
    for (Component* component : node.GetComponents<Component>()) {
      const ObjectRef object = component->Self();
      if (object.Type.Name() != track.ComponentName) continue;
      wanted.Owner = object.Address;
      wanted.Field = object.Type.FindField(track.FieldKey);
    }
    if (!wanted.Field || !AsAnimatable(*wanted.Field, nullptr, [](auto*) {})) {
      Log::Error(
          fmt::format("{} has no {}.{} that a clip can animate", node.Path(), track.ComponentName, track.FieldKey));
      // Without a target the channel is skipped by Add and Apply. It is still bound, so the error
      // is not logged again for every frame of this clip.
      wanted.Target = nullptr;
    }
  }
  // Clips that move the same property share a channel, which is what lets them blend instead of
  // overwriting each other.
  const auto known = std::ranges::find_if(_channels, [&](const Channel& channel) {
    return channel.Target.Get() == &node && channel.Property == wanted.Property && channel.Field == wanted.Field;
  });
  if (known != _channels.end()) return known - _channels.begin();
  _channels.push_back(wanted);
  return _channels.size() - 1;
}

}  // namespace Kelvane
