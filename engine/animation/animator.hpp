#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/animation/animation_set.hpp"
#include "engine/animation/clip_player.hpp"
#include "engine/animation/pose.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane {

/// Runs the state machines of an `AnimationSet` on its node's tree, in the late update.
///
/// Parameters need no declaring and start at zero. A trigger stays set until a transition uses it. Disabling the
/// animator clears them and sends every layer back to its first state, unless it keeps its state.
class Animator final : public Component {
 public:
  struct StateChange {
    int Layer;
    std::string_view State;
    /// Seconds that the state's clip takes to play through once at the state's speed; 0 without a clip.
    float Length;
  };

  static void Describe(Type<Animator>& type);

  /// The address of the set. Another one starts in its first states, with the parameters as they are.
  const std::string& Controller() const { return _controller.Address(); }
  void SetController(std::string address);
  /// Looks the animated nodes up again, after the tree has been rebuilt.
  void Rebind();

  void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
  void SetInteger(std::string_view name, int value) { SetFloat(name, float(value)); }
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name, float unset = 0) const;
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  /// Whether a condition or a speed of the set reads the parameter.
  bool HasParameter(std::string_view name);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);

  /// Layers that the set does not have are ignored, and have no states.
  void SetLayerWeight(int layer, float weight);
  bool HasState(std::string_view state, int layer = 0);
  std::string_view CurrentState(int layer = 0);
  float NormalizedTime(int layer = 0);
  /// Seconds of the current state's clip, as the clip runs them; 0 without a clip.
  float CurrentClipLength(int layer = 0);

  /// Puts what the clips have moved back to its rest values until the next evaluation.
  void WriteDefaultValues();

  /// Goes straight to a state, which shows at the next evaluation.
  void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
  /// Moves the clip of the state in which the layer next comes to rest.
  void Seek(float normalizedTime, int layer = 0);
  /// Lets time pass, takes every transition that applies and poses the nodes. Zero lands instant transitions at once.
  void Evaluate(float seconds);

  /// Also for junctions that are passed through, before their transitions are tried.
  Observable<StateChange> OnStateEntered() const { return _stateEntered; }
  Observable<std::string> OnEvent() const { return _event; }

  float Speed = 1;
  bool Unscaled = false;
  /// Keeps the parameters and states while the animator is disabled or its node inactive.
  bool KeepStateOnDisable = false;
  /// Puts what the clips have moved back to its rest values as the animator is disabled or its node made inactive.
  bool WriteDefaultValuesOnDisable = false;

  void LateUpdate() override;

 protected:
  void OnDisable() override;

 private:
  using Triggers = std::set<std::string, std::less<>>;
  using NamedState = std::pair<std::string, AnimationState>;

  struct LayerRun {
    const AnimationLayer* Layer;
    float Weight;
    const NamedState* State;
    ClipPlayer Player;
    /// The state has not been announced, or its clip not started.
    bool Unannounced = true;
    bool Unstarted = true;
    std::optional<float> SeekTo;
    /// Where the layer last found no transition that applied: until one of these changes, none does.
    struct Settled {
      std::uint64_t ParameterChanges;
      const NamedState* State;
      bool AtEnd;
      bool operator==(const Settled&) const = default;
    };
    std::optional<Settled> LastSettled;
  };

  /// Shared, so that an evaluation outlasts a handler that changes the controller.
  struct Run {
    std::shared_ptr<const AnimationSet> Set;
    std::vector<LayerRun> Layers;
  };

  const std::shared_ptr<Run>& CurrentRun();
  LayerRun* FindLayer(int layer);
  void Settle(const AnimationSet& set, LayerRun& layer, int index, Triggers& used);
  const AnimationTransition* NextTransition(const LayerRun& layer, const Triggers& used) const;
  /// Whether its state's clip has played through, or it has none.
  static bool AtEnd(const LayerRun& layer);
  bool UsesTrigger(const AnimationTransition& transition) const;
  float LengthOf(const AnimationSet& set, const AnimationState& state) const;

  Asset<AnimationSet> _controller;
  std::shared_ptr<Run> _run;
  std::optional<Pose> _pose;
  /// Every set played so far, because the pose knows clips by their address.
  std::set<std::shared_ptr<const AnimationSet>> _sets;
  std::map<std::string, float, std::less<>> _parameters;
  Triggers _triggers;
  /// Of the parameters and triggers, which are all that the conditions of transitions read.
  std::uint64_t _parameterChanges = 0;
  Subject<StateChange> _stateEntered;
  Subject<std::string> _event;
};

}  // namespace Kelvane
