#pragma once

#include <unordered_map>
#include <vector>

#include "engine/animation/animation_clip.hpp"
#include "engine/scene/node.hpp"

namespace Kelvane {

struct FieldInfo;

/// The bridge from clips to a node tree: sums up what the playing clips ask for, and writes it to the nodes.
///
/// Whatever no clip asks for goes back to its rest value. When other code moves a node, that is its new rest pose. A
/// track whose node is missing is left out, so that one clip can serve several models.
class Pose {
 public:
  explicit Pose(Node& root) : _root(root) {}

  void Add(const AnimationClip& clip, float time, float weight);
  /// Writes the sum of everything added since the last call.
  void Apply();

 private:
  /// One property of one node.
  struct Channel {
    /// Of the target, alive.
    Vec4 Read(const Node& target) const;
    void Write(Node& target, Vec4 value) const;
    /// Switching a node on, or setting a field, may run components, which may play clips and so add channels.
    bool MayRunCode() const;
    /// What a track says when it changes nothing.
    Vec4 Neutral() const;
    Vec4 Blended() const;

    Ref<Node> Target;
    AnimationTrack::Kind Property;
    void* Owner = nullptr;
    const FieldInfo* Field = nullptr;

    Vec4 Rest{0};
    Vec4 Written{0};
    /// The weighted departures from the neutral value.
    Vec4 Sum{0};
    bool Driven = false;
    bool WasDriven = false;
  };

  struct Binding {
    const AnimationTrack* Track;
    size_t ChannelIndex;
  };

  const std::vector<Binding>& BindingsOf(const AnimationClip& clip);
  size_t ChannelFor(const AnimationTrack& track, Node& node);

  Node& _root;
  std::vector<Channel> _channels;
  std::unordered_map<const AnimationClip*, std::vector<Binding>> _bindings;
};

}  // namespace Kelvane
