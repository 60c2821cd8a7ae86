#pragma once

#include <string>
#include <vector>

#include "engine/assets/assets.hpp"
#include "engine/audio/voice.hpp"
#include "engine/base/ordered_map.hpp"
#include "game/data/levels/element_types.hpp"

namespace Kelvane::Zovavod {

using SoundClips = std::vector<Asset<AudioClip>>;

/// Null when there are none.
Voice::Clip AnyOf(const SoundClips& clips);

/// The calls of one animal variant.
struct PropSoundsSetup {
  static void Describe(Type<PropSoundsSetup>& type);

  /// For all animals at once; a switch for developers.
  static void SetSoundsForStateEnabled(ElementState state, bool enabled);
  static bool IsSoundEnabledForState(ElementState state);

  /// Null for a state that has no call.
  Voice::Clip GetRandomSound(ElementState state) const;

  SoundClips IdleSounds, WalkSounds, HitSounds, StackSounds;
};

/// What all animals share.
struct CommonSoundsSetup {
  static void Describe(Type<CommonSoundsSetup>& type);

  SoundClips AnimalMoveStart, AnimalStack;
};

/// The farmer's sounds, by state.
struct StatedPropSoundsSetup {
  static void Describe(Type<StatedPropSoundsSetup>& type);

  OrderedMap<ElementState, SoundClips> SoundSetup;
};

struct CartSoundsSetup : StatedPropSoundsSetup {
  static void Describe(Type<CartSoundsSetup>& type);

  /// A sound key.
  std::string InStackSound;
};

/// The wolf plays through the audio service, so these are sound keys. All but the eating are of its category.
struct WolfSoundsSetup {
  static void Describe(Type<WolfSoundsSetup>& type);

  std::string AudioCategory;
  std::vector<std::string> WalkSounds, RunSounds, GrowlSounds, HowlSounds, EatSounds;
};

}  // namespace Kelvane::Zovavod
