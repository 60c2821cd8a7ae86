/*
 * Reads animation sets and checks them as they load. Conditions are parsed from short strings into
 * a parameter, a test and an operand, while the other types only describe their fields. Complete
 * runs once a set's fields have been read: it first fills gaps from the extended set and then
 * checks the result, so a state may name a clip that only the extended set defines.
 */
#include "engine/animation/animation_set.hpp"

#include <nlohmann/json.hpp>

#include "engine/base/strings.hpp"
#include "engine/describe/json.hpp"

namespace Kelvane {
namespace {

/// In the order of AnimationCondition::Test.
constexpr std::array<std::string_view, 4> TestSigns{"==", "!=", "<", ">"};

// Targets are looked up within the same layer. Animator dereferences its own lookup of a target
// without a test, so an unknown name has to be stopped here.
void CheckTargets(const AnimationLayer& layer, const std::vector<AnimationTransition>& transitions) {
  for (const AnimationTransition& transition : transitions) {
    if (!layer.States.contains(transition.To)) throw JsonError(fmt::format("There is no state \"{}\"", transition.To));
  }
}

}  // namespace

bool AnimationCondition::Holds(float value) const {
  switch (Comparison) {
    case Test::Equal:
      // An exact comparison suits the whole numbers that SetBool and SetInteger store; a float
      // holds each of them exactly up to 16777216.
      return value == Operand;
    case Test::NotEqual:
      return value != Operand;
    case Test::Less:
      return value < Operand;
    case Test::Greater:
      return value > Operand;
  }
  return false;
}

void ReadValue(AnimationCondition& condition, const Json& json, JsonReader& reader) {
  using Test = AnimationCondition::Test;
  std::string text;
  reader.Read(text, json);
  const auto words = Strings::Split(text, ' ');
  if (words.size() == 1) {
    // "!Walk" becomes Walk == 0, and "Walk" keeps the defaults of the struct, which mean Walk !=
    // 0.
    condition = text.starts_with('!') ? AnimationCondition{text.substr(1), Test::Equal} : AnimationCondition{text};
    return;
  }
  const auto sign = std::ranges::find(TestSigns, words[1]);
  const auto operand = Strings::Parse<float>(words.back());
  // The word count is needed besides the other two tests: "Index == 2 3" has a known sign and ends
  // in a number, yet is refused.
  if (words.size() != 3 || sign == TestSigns.end() || !operand)
    reader.Fail(fmt::format("\"{}\" is no condition", text));
  // The sign's place in the array is the enum's value, so "==" at 0 becomes Equal and ">" at 3
  // becomes Greater.
  condition = {words[0], Test(sign - TestSigns.begin()), *operand};
}

void WriteValue(const AnimationCondition& condition, Json& json, JsonWriter&) {
  // The long form is written even for a condition that was read from a single word, so "!Walk"
  // comes out with its sign and operand spelled out.
  json = fmt::format("{} {} {}", condition.Parameter, TestSigns[size_t(condition.Comparison)], condition.Operand);
}

void AnimationTransition::Describe(Type<AnimationTransition>& type) {
  type.Field("To", &AnimationTransition::To);
  type.Field("When", &AnimationTransition::When);
  type.Field("AtEnd", &AnimationTransition::AtEnd);
  type.Field("Fade", &AnimationTransition::Fade);
}

void AnimationState::Describe(Type<AnimationState>& type) {
  type.Field("Clip", &AnimationState::Clip);
  type.Field("Speed", &AnimationState::Speed);
  type.Field("SpeedParameter", &AnimationState::SpeedParameter);
  type.Field("Transitions", &AnimationState::Transitions);
}

void AnimationLayer::Describe(Type<AnimationLayer>& type) {
  type.Field("Weight", &AnimationLayer::Weight);
  type.Field("States", &AnimationLayer::States);
  type.Field("AnyState", &AnimationLayer::AnyState);
}

void AnimationSet::Describe(Type<AnimationSet>& type) {
  type.Field("Extends", &AnimationSet::Extends);
  type.Field("Clips", &AnimationSet::Clips);
  type.Field("Layers", &AnimationSet::Layers);
  type.Field("Skins", &AnimationSet::Skins);
  type.OnDeserialized(&AnimationSet::Complete);
}

const AnimationClip* AnimationSet::FindClip(std::string_view name) const {
  const auto found = Clips.find(name);
  return found == Clips.end() ? nullptr : &found->second;
}

void AnimationSet::Complete() {
  if (Extends) {
    for (const auto& [name, clip] : Extends->Clips) Clips.try_emplace(name, clip);
    for (const auto& [name, nodes] : Extends->Skins) Skins.try_emplace(name, nodes);
    // Layers are inherited whole or not at all. Their states find clips by name in this set, so a
    // clip redefined here also replaces the extended one in inherited states.
    if (Layers.empty()) Layers = Extends->Layers;
  }
  for (const AnimationLayer& layer : Layers) {
    // Animator starts a layer by dereferencing the first entry of its states, which needs at least
    // one.
    if (layer.States.empty()) throw JsonError("A layer has no states");
    CheckTargets(layer, layer.AnyState);
    for (const auto& [name, state] : layer.States) {
      CheckTargets(layer, state.Transitions);
      if (!state.Clip.empty() && !FindClip(state.Clip))
        throw JsonError(fmt::format("There is no clip \"{}\"", state.Clip));
    }
  }
}

}  // namespace Kelvane
