/*
 * Picks a random clip for an animal's state and describes the sound data of the other elements.
 * GetRandomSound first consults the set of disabled states, which all PropSoundsSetup objects
 * share, then chooses a list by state and lets AnyOf draw from it. Null is an ordinary result, for
 * a disabled state, a state without a list or an empty list, so callers have to be ready for it.
 */
#include "game/core_game/looks/sound_setups.hpp"

#include "engine/base/log.hpp"
#include "engine/base/random.hpp"

namespace Kelvane::Zovavod {
namespace {

// Keeps the states that are off, so an empty set at the start means that none is silenced.
std::set<ElementState> disabledStates;

}  // namespace

// The empty test comes first, so Pick is only asked when there is something to choose from.
Voice::Clip AnyOf(const SoundClips& clips) { return clips.empty() ? nullptr : Random::Sound().Pick(clips).Handle(); }

void PropSoundsSetup::Describe(Type<PropSoundsSetup>& type) {
  type.Field("IdleSounds", &PropSoundsSetup::IdleSounds);
  type.Field("WalkSounds", &PropSoundsSetup::WalkSounds);
  type.Field("HitSounds", &PropSoundsSetup::HitSounds);
  type.Field("StackSounds", &PropSoundsSetup::StackSounds);
}

// Repeating a call changes nothing: a set holds a state once, and erasing an absent one has no
// effect.
void PropSoundsSetup::SetSoundsForStateEnabled(ElementState state, bool enabled) {
  if (enabled) {
    disabledStates.erase(state);
  } else {
    disabledStates.insert(state);
  }
}

bool PropSoundsSetup::IsSoundEnabledForState(ElementState state) { return !disabledStates.contains(state); }

Voice::Clip PropSoundsSetup::GetRandomSound(ElementState state) const {
  if (!IsSoundEnabledForState(state)) {
    Log::Info(fmt::format("Sounds for state: {} disabled", NameOf(state)));
    return nullptr;
  }
  // Some states share a list: an animal draws from WalkSounds both while Swiping and while OnRoad.
  switch (state) {
    case ElementState::Idle:
    case ElementState::Waiting:
      return AnyOf(IdleSounds);
    case ElementState::Swiping:
    case ElementState::OnRoad:
      return AnyOf(WalkSounds);
    case ElementState::Dizzy:
      return AnyOf(HitSounds);
    case ElementState::InStack:
      return AnyOf(StackSounds);
    default:
      return nullptr;
  }
}

void CommonSoundsSetup::Describe(Type<CommonSoundsSetup>& type) {
  type.Field("AnimalMoveStart", &CommonSoundsSetup::AnimalMoveStart);
  type.Field("AnimalStack", &CommonSoundsSetup::AnimalStack);
}

void StatedPropSoundsSetup::Describe(Type<StatedPropSoundsSetup>& type) {
  type.Field("SoundSetup", &StatedPropSoundsSetup::SoundSetup);
}

void CartSoundsSetup::Describe(Type<CartSoundsSetup>& type) {
  type.Bases<StatedPropSoundsSetup>();
  type.Field("InStackSound", &CartSoundsSetup::InStackSound);
}

void WolfSoundsSetup::Describe(Type<WolfSoundsSetup>& type) {
  type.Field("AudioCategory", &WolfSoundsSetup::AudioCategory);
  type.Field("WalkSounds", &WolfSoundsSetup::WalkSounds);
  type.Field("RunSounds", &WolfSoundsSetup::RunSounds);
  type.Field("GrowlSounds", &WolfSoundsSetup::GrowlSounds);
  type.Field("HowlSounds", &WolfSoundsSetup::HowlSounds);
  type.Field("EatSounds", &WolfSoundsSetup::EatSounds);
}

}  // namespace Kelvane::Zovavod
