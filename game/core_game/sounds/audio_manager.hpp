#pragma once

#include <map>
#include <optional>

#include "engine/di/lifecycle.hpp"
#include "game/core_game/looks/sound_setups.hpp"
#include "game/data/levels/movable.hpp"

namespace Kelvane::Core {
class AudioService;
class CommonProfile;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class ILevelState;
class PropsSetupProvider;

/// What the voices keep for as long as the app runs: whether a level has started them yet.
struct AmbientVoicesRun {
  bool Started = false;
};

/// The background of animal voices: now and then one animal of each variant on the field calls out. In the first level
/// of a run the voices come in softly a moment after the field is spawned; later ones start at their full volume. At
/// every start with the sounds on, the win-and-lose music is brought back to its full volume the same way.
class AudioManager final : public ITickable {
 public:
  AudioManager(ILevelState& levelState, PropsSetupProvider& propsSetup, Core::CommonProfile& profile,
               AmbientVoicesRun& run, Core::AudioService& audio);

  void Tick() override;
  /// Of the voice of a variant on the field; 0 for one that is not.
  float VoiceVolume(int variant) const;

 private:
  /// The one voice of a variant.
  struct CommonAnimalAudio {
    Asset<PropSoundsSetup> Sounds;
    Movables Animals;
    Voice Source;
    float MinUpdateInterval = 3;
    float MaxUpdateInterval = 10;
    float SecondsToNextCall = 0;

    /// Reseeds the sounds' generator from the clock's milliseconds, as every draw of a pause does.
    void DrawPause();
  };

  void Restart();

  ILevelState& _levelState;
  PropsSetupProvider& _propsSetup;
  Core::CommonProfile& _profile;
  AmbientVoicesRun& _run;
  Core::AudioService& _audio;
  std::map<int, CommonAnimalAudio> _variants;
  /// Until the voices, silent since the field was spawned, begin to fade in; none while they are not to.
  std::optional<float> _secondsToFadeIn;
  /// The same for the win-and-lose music, at every start with the sounds on.
  std::optional<float> _secondsToMusicFadeIn;
  Disposable _restarts;
};

}  // namespace Kelvane::Zovavod
