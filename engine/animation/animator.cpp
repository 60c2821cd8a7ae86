/*
 * Plays an animation set by running one state machine per layer and adding their clips up in a
 * shared pose. LateUpdate calls Evaluate, which advances each layer's player, lets Settle take
 * transitions, spends the used triggers, applies the pose and then announces the clip events.
 * CurrentRun builds the run on demand, so a new controller or a disable merely drops it, and the
 * next call that needs it starts in the first states. Changes to parameters and triggers raise
 * _parameterChanges, which lets a settled layer skip its transition tests until something differs.
 */
#include "engine/animation/animator.hpp"

#include "engine/async/time.hpp"
#include "engine/describe/type.hpp"

namespace Kelvane {
namespace {

/// Bounds a ring of junctions.
constexpr int MostTransitionsAtOnce = 16;

}  // namespace

void Animator::Describe(Type<Animator>& type) {
  type.Bases<Component>();
  type.Field("Controller", &Animator::_controller);
  type.Field("Speed", &Animator::Speed);
  type.Field("Unscaled", &Animator::Unscaled);
  type.Field("KeepStateOnDisable", &Animator::KeepStateOnDisable);
  type.Field("WriteDefaultValuesOnDisable", &Animator::WriteDefaultValuesOnDisable);
}

void Animator::SetController(std::string address) {
  if (address == Controller()) return;
  _controller = Asset<AnimationSet>(std::move(address));
  _run.reset();
}

void Animator::Rebind() {
  // Applied with no clips added, the old pose puts its nodes back to rest before Evaluate builds
  // another from the tree.
  if (_pose) _pose->Apply();
  _pose.reset();
}

void Animator::SetFloat(std::string_view name, float value) {
  const auto found = _parameters.find(name);
  // A first value counts as a change even if it is 0, because unset and 0 can differ: an unset
  // speed parameter multiplies by 1, while one set to 0 stops the clip.
  if (found == _parameters.end()) {
    _parameters.emplace(name, value);
  } else if (std::exchange(found->second, value) == value) {
    // An equal value leaves the count alone, so setting parameters every frame does not make
    // settled layers test their transitions again.
    return;
  }
  ++_parameterChanges;
}

float Animator::GetFloat(std::string_view name, float unset) const {
  const auto found = _parameters.find(name);
  return found == _parameters.end() ? unset : found->second;
}

// Answers from the set's conditions and speed parameters rather than from _parameters, so a name
// that was never set can still be found.
bool Animator::HasParameter(std::string_view name) {
  const std::shared_ptr<const AnimationSet>& set = CurrentRun()->Set;
  if (!set) return false;
  const auto reads = [name](const AnimationTransition& transition) {
    return std::ranges::any_of(transition.When,
                               [name](const AnimationCondition& condition) { return condition.Parameter == name; });
  };
  return std::ranges::any_of(set->Layers, [&](const AnimationLayer& layer) {
    return std::ranges::any_of(layer.AnyState, reads) || std::ranges::any_of(layer.States, [&](const auto& named) {
             const AnimationState& state = named.second;
             return state.SpeedParameter == name || std::ranges::any_of(state.Transitions, reads);
           });
  });
}

void Animator::SetTrigger(std::string_view name) {
  if (_triggers.emplace(name).second) ++_parameterChanges;
}

void Animator::ResetTrigger(std::string_view name) {
  if (_triggers.erase(std::string(name)) > 0) ++_parameterChanges;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (LayerRun* run = FindLayer(layer)) run->Weight = weight;
}

bool Animator::HasState(std::string_view state, int layer) {
  const LayerRun* run = FindLayer(layer);
  return run && run->Layer->States.contains(state);
}

std::string_view Animator::CurrentState(int layer) {
  const LayerRun* run = FindLayer(layer);
  return run ? run->State->first : std::string_view();
}

float Animator::NormalizedTime(int layer) {
  const LayerRun* run = FindLayer(layer);
  // Until Settle starts the new clip, the player's time still belongs to the state before it.
  return run && !run->Unstarted ? run->Player.NormalizedTime() : 0;
}

float Animator::CurrentClipLength(int layer) {
  const LayerRun* run = FindLayer(layer);
  const AnimationClip* clip = run ? CurrentRun()->Set->FindClip(run->State->second.Clip) : nullptr;
  return clip ? clip->Length : 0;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  // HasState is also false for a layer out of range, so the unchecked dereference of FindLayer
  // below has a layer to point to.
  if (!HasState(state, layer)) throw ArgumentError(fmt::format("{} has no state \"{}\"", Controller(), state));
  LayerRun& run = *FindLayer(layer);
  run.State = &*run.Layer->States.find(state);
  // The next Settle announces the state and starts its clip, with no fade unless transitions lead
  // on from it; SeekTo is applied after that start.
  run.Unannounced = run.Unstarted = true;
  run.SeekTo = normalizedTime;
  run.LastSettled.reset();
}

void Animator::Seek(float normalizedTime, int layer) {
  if (LayerRun* run = FindLayer(layer)) run->SeekTo = normalizedTime;
}

void Animator::Evaluate(float seconds) {
  // CurrentRun returns a reference to _run itself, so a copy is needed to hold the run when a
  // handler resets that member.
  const std::shared_ptr<Run> run = CurrentRun();
  std::vector<std::string> events;
  Triggers usedByAny;
  for (int index = 0; LayerRun & layer : run->Layers) {
    const AnimationState& state = layer.State->second;
    // Time passes before transitions are tried, so a clip that reaches its end in this step can
    // already satisfy AtEnd.
    layer.Player.Advance(seconds * Speed, state.Speed * GetFloat(state.SpeedParameter, 1), events);
    // Each layer keeps its own record, so two layers can both react to the same trigger in one
    // evaluation.
    Triggers used;
    Settle(*run->Set, layer, index++, used);
    usedByAny.merge(used);
  }
  // Triggers are erased only after the last layer has settled. The count must then rise, because a
  // "!Go" condition that failed while Go was set may hold now.
  for (const std::string& trigger : usedByAny) _triggers.erase(trigger);
  if (!usedByAny.empty()) ++_parameterChanges;

  if (!_pose) _pose.emplace(GetNode());
  for (const LayerRun& layer : run->Layers) layer.Player.AddTo(*_pose, layer.Weight);
  _pose->Apply();
  // Announced after Apply, so handlers find the nodes in this step's pose. State changes, in
  // contrast, are announced from Settle, before the nodes move.
  for (const std::string& event : events) _event.OnNext(event);
}

void Animator::LateUpdate() { Evaluate(Unscaled ? Time::UnscaledDelta() : Time::Delta()); }

void Animator::WriteDefaultValues() {
  if (_pose) _pose->Apply();
}

void Animator::OnDisable() {
  if (WriteDefaultValuesOnDisable) WriteDefaultValues();
  if (KeepStateOnDisable) return;
  _run.reset();
  _parameters.clear();
  _triggers.clear();
  // An Evaluate still under way may hold the dropped run; the new count keeps its layers from
  // passing as settled with the cleared parameters.
  ++_parameterChanges;
}

const std::shared_ptr<Animator::Run>& Animator::CurrentRun() {
  if (_run) return _run;
  _run = std::make_shared<Run>();
  // Without a controller the run has a null Set and no layers. Code that reads Set must therefore
  // have a layer in hand or test it, as HasParameter does.
  if (!_controller) return _run;
  _run->Set = _controller.Handle();
  _sets.insert(_run->Set);
  // The layer runs point into the set's own layers and states, which is why the run holds the set
  // alongside them.
  for (const AnimationLayer& layer : _run->Set->Layers)
    _run->Layers.push_back({&layer, layer.Weight, &*layer.States.begin()});
  return _run;
}

Animator::LayerRun* Animator::FindLayer(int layer) {
  auto& layers = CurrentRun()->Layers;
  return layer >= 0 && layer < std::ssize(layers) ? &layers[layer] : nullptr;
}

// Follows transitions from state to state, then starts only the clip of the state it ends in. The
// longest fade on the way is used: 0.2 into a junction and 0 out of it still fades the final clip
// in over 0.2 seconds.
void Animator::Settle(const AnimationSet& set, LayerRun& layer, int index, Triggers& used) {
  float fade = 0;
  // A layer stopped by this bound keeps Unannounced set, so its last state is announced at the
  // next evaluation, though its clip starts now.
  for (int taken = 0; taken < MostTransitionsAtOnce; ++taken) {
    // The flag is cleared before the handlers run, so one that calls Play can set it again without
    // the mark being lost.
    if (std::exchange(layer.Unannounced, false))
      _stateEntered.OnNext({index, layer.State->first, LengthOf(set, layer.State->second)});
    // Read after the announcement, whose handlers may have changed parameters or the state.
    const LayerRun::Settled settled{_parameterChanges, layer.State, AtEnd(layer)};
    if (layer.LastSettled == settled) break;
    const AnimationTransition* transition = NextTransition(layer, used);
    if (!transition) {
      layer.LastSettled = settled;
      break;
    }
    // Used triggers are only noted here and stay in _triggers for the other layers; NextTransition
    // stops counting them for this one.
    for (const AnimationCondition& condition : transition->When) {
      if (_triggers.contains(condition.Parameter)) used.insert(condition.Parameter);
    }
    fade = std::max(fade, transition->Fade);
    layer.State = &*layer.Layer->States.find(transition->To);
    layer.Unannounced = layer.Unstarted = true;
  }
  if (std::exchange(layer.Unstarted, false)) {
    const AnimationClip* clip = set.FindClip(layer.State->second.Clip);
    layer.Player.Play(clip, clip && clip->Loop, fade);
  }
  // Must follow the start above, so that the seek moves the new clip and not the one being left.
  if (const auto time = std::exchange(layer.SeekTo, std::nullopt)) layer.Player.Seek(*time);
}

const AnimationTransition* Animator::NextTransition(const LayerRun& layer, const Triggers& used) const {
  const auto& [name, state] = *layer.State;
  const bool atEnd = AtEnd(layer);
  const auto holds = [&](const AnimationCondition& condition) {
    // A trigger reads as 1 until this layer has used it, and then as the plain parameter of that
    // name, which is 0 when unset.
    const bool triggered = _triggers.contains(condition.Parameter) && !used.contains(condition.Parameter);
    return condition.Holds(triggered ? 1 : GetFloat(condition.Parameter));
  };
  const auto applies = [&](const AnimationTransition& transition) {
    return (atEnd || !transition.AtEnd) && std::ranges::all_of(transition.When, holds);
  };
  for (const AnimationTransition& transition : layer.Layer->AnyState) {
    // A transition to the current state needs a trigger, because a lasting condition such as
    // "Walk" would otherwise restart the state again and again while it held.
    if (applies(transition) && (transition.To != name || UsesTrigger(transition))) return &transition;
  }
  const auto own = std::ranges::find_if(state.Transitions, applies);
  return own == state.Transitions.end() ? nullptr : &*own;
}

bool Animator::AtEnd(const LayerRun& layer) {
  // An unstarted state cannot be judged by the player, which has not been given its clip yet. With
  // a clip it is not at its end; without one it is, so Settle can pass through it in the same
  // call.
  return layer.Unstarted ? layer.State->second.Clip.empty() : layer.Player.NormalizedTime() >= 1;
}

bool Animator::UsesTrigger(const AnimationTransition& transition) const {
  return std::ranges::any_of(
      transition.When, [this](const AnimationCondition& condition) { return _triggers.contains(condition.Parameter); });
}

float Animator::LengthOf(const AnimationSet& set, const AnimationState& state) const {
  const AnimationClip* clip = set.FindClip(state.Clip);
  if (!clip) return 0;
  // Speed 2 with a parameter of 1.5 makes 3, so a 6-second clip takes 2 seconds. The absolute
  // value covers negative speeds, and a speed of 0 yields the clip's own length instead of a
  // division by zero. The animator's own Speed is left out.
  const float speed = std::abs(state.Speed * GetFloat(state.SpeedParameter, 1));
  return speed > 0 ? clip->Length / speed : clip->Length;
}

}  // namespace Kelvane
