#include "game/core_game/sounds/audio_manager.hpp"

#include "core/profile/common_profile.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/random.hpp"

namespace Kelvane::Zovavod {
namespace {

constexpr float FadeDelay = 1;
constexpr float FadeSeconds = 0.5f;

float DrawPause() { return Random::Sound().Range(3.f, 10.f); }

}  // namespace

void AudioManager::RegisterAnimal(std::shared_ptr<Movable> animal, Asset<PropSoundsSetup> sounds) {
  CommonAnimalAudio& variant = _variants[animal->VariantType];
  if (variant.Animals.empty()) {
    variant.Sounds = std::move(sounds);
    variant.SecondsToNextCall = DrawPause();
    variant.Source.SetVolume(_started ? 1 : 0);
  }
  variant.Animals.push_back(std::move(animal));
}

Task<> AudioManager::StartManager() {
  _started = true;
  co_await Delay(FadeDelay);
  for (auto& [type, variant] : _variants) variant.Source.FadeTo(1, FadeSeconds).Forget();
}

void AudioManager::Tick() {
  for (auto& [type, variant] : _variants) {
    variant.SecondsToNextCall -= Time::Delta();
    if (variant.SecondsToNextCall > 0) continue;
    variant.SecondsToNextCall = DrawPause();
    if (IsMuted(_profile.Sounds.Value()) || variant.Source.IsPlaying()) continue;
    variant.Source.Play(variant.Sounds->GetRandomSound(Random::Sound().Pick(variant.Animals)->State()));
  }
}

}  // namespace Kelvane::Zovavod
