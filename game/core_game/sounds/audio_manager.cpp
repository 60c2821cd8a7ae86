/*
 * Groups the level's animals by variant and gives each group one voice, which calls out after
 * random pauses. A restart, when the game is ready or on a revive, rebuilds the groups from the
 * current level and sets the fade-in countdowns. Tick then runs those countdowns and the pause of
 * each variant, and picks the animal whose state decides the sound.
 */
#include "game/core_game/sounds/audio_manager.hpp"

#include "core/audio/audio_service.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/async/time.hpp"
#include "engine/base/random.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/core_game/looks/props_source_setup.hpp"
#include "game/core_game/rules/level_state.hpp"

namespace Kelvane::Zovavod {
namespace {

/// From the field's spawn to when the voices begin to fade in, and how long they take to reach their full volume.
constexpr float FadeInDelay = 1;
constexpr float FadeInSeconds = 0.5f;

}  // namespace

void AudioManager::CommonAnimalAudio::DrawPause() {
  constexpr int64_t TicksPerMillisecond = 10'000;
  // The seed is the milliseconds within the second, 0 to 999: at 12.345 s it is 345. The generator
  // is shared, so later picks elsewhere follow from it too.
  Random::Sound() = Random(uint64_t(Time::LocalNow().Ticks() / TicksPerMillisecond % 1000));
  SecondsToNextCall = Random::Sound().Range(MinUpdateInterval, MaxUpdateInterval);
}

AudioManager::AudioManager(ILevelState& levelState, PropsSetupProvider& propsSetup, Core::CommonProfile& profile,
                           AmbientVoicesRun& run, Core::AudioService& audio)
    : _levelState(levelState), _propsSetup(propsSetup), _profile(profile), _run(run), _audio(audio) {
  _restarts = levelState.OnGameReady().Merge(levelState.OnRevive().AsUnit()).Subscribe([this] { Restart(); });
}

void AudioManager::Restart() {
  _variants.clear();
  for (const auto& movable : _levelState.CurrentLevel()->Movables) {
    if (IsAnimal(*movable)) _variants[movable->VariantType].Animals.push_back(movable);
  }
  for (auto& [type, variant] : _variants) {
    variant.Sounds = _propsSetup.Setup->AnimalSetup.at(type).PropSounds;
    variant.DrawPause();
    // Must come before Started is set below, which is how the run's first start is told from later
    // ones, a revive included.
    if (!_run.Started) variant.Source.SetVolume(0);
  }
  // While the sounds are off the voices of the run's first level stay silent for the level.
  const bool fadeIn = !_run.Started && !IsMuted(_profile.Sounds.Value());
  _run.Started = true;
  // The empty value also drops a countdown left over from the previous start.
  _secondsToFadeIn = fadeIn ? std::optional(FadeInDelay) : std::nullopt;
  _secondsToMusicFadeIn = IsMuted(_profile.Sounds.Value()) ? std::nullopt : std::optional(FadeInDelay);
}

float AudioManager::VoiceVolume(int variant) const {
  // Unlike the subscript operator, find adds no empty variant that Tick would then try to play.
  const auto voice = _variants.find(variant);
  return voice == _variants.end() ? 0 : voice->second.Source.Volume();
}

void AudioManager::Tick() {
  if (_secondsToFadeIn && (*_secondsToFadeIn -= Time::Delta()) <= 0) {
    _secondsToFadeIn.reset();
    for (auto& [type, variant] : _variants) variant.Source.FadeTo(1, FadeInSeconds).Forget();
  }
  if (_secondsToMusicFadeIn && (*_secondsToMusicFadeIn -= Time::Delta()) <= 0) {
    _secondsToMusicFadeIn.reset();
    for (const OtherSoundsCategory music : {OtherSoundsCategory::Win, OtherSoundsCategory::WinSpace,
                                            OtherSoundsCategory::Lose, OtherSoundsCategory::LoseSpace})
      _audio.SetSoundVolume(music, 1, FadeInSeconds).Forget();
  }
  for (auto& [type, variant] : _variants) {
    variant.SecondsToNextCall -= Time::Delta();
    if (variant.SecondsToNextCall > 0) continue;
    // Drawn before the check below, so a call skipped while muted or still playing is put off by a
    // new pause, not retried on the next frame.
    variant.DrawPause();
    if (IsMuted(_profile.Sounds.Value()) || variant.Source.IsPlaying()) continue;
    variant.Source.Play(variant.Sounds->GetRandomSound(Random::Sound().Pick(variant.Animals)->State()));
  }
}

}  // namespace Kelvane::Zovavod
