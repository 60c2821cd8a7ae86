#pragma once

#include <map>
#include <memory>

#include "engine/di/lifecycle.hpp"
#include "game/core_game/model/movable.hpp"
#include "game/core_game/sounds/sound_setups.hpp"

namespace Kelvane::Core {
class CommonProfile;
}

namespace Kelvane::Zovavod {

/// The background of animal voices: now and then one animal of each variant on the field calls out.
class AudioManager final : public Object, public ITickable {
 public:
  explicit AudioManager(Core::CommonProfile& profile) : _profile(profile) {}

  void RegisterAnimal(std::shared_ptr<Movable> animal, Asset<PropSoundsSetup> sounds);
  /// Fades the voices in, once every animal is there.
  Task<> StartManager();
  void Reset() { _variants.clear(); }

  void Tick() override;

 private:
  /// The one voice of a variant.
  struct CommonAnimalAudio {
    Asset<PropSoundsSetup> Sounds;
    Movables Animals;
    Voice Source;
    float SecondsToNextCall = 0;
  };

  Core::CommonProfile& _profile;
  std::map<int, CommonAnimalAudio> _variants;
  bool _started = false;
};

}  // namespace Kelvane::Zovavod
