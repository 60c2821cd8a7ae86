#include "game/core_game/sounds/audio_manager.hpp"

#include "core/profile/common_profile.hpp"
#include "engine/async/time.hpp"
#include "engine/base/random.hpp"
#include "game/core_game/rules/level_state.hpp"
#include "game/core_game/scene/props_source_setup.hpp"

namespace Kelvane::Zovavod {
namespace {

float DrawPause() { return Random::Sound().Range(3.f, 10.f); }

}  // namespace

AudioManager::AudioManager(ILevelState& levelState, PropsSetupProvider& propsSetup, Core::CommonProfile& profile)
    : _levelState(levelState), _propsSetup(propsSetup), _profile(profile) {
  _restarts = levelState.OnGameReady().Merge(levelState.OnRevive().AsUnit()).Subscribe([this] { Restart(); });
}

void AudioManager::Restart() {
  _variants.clear();
  for (const auto& movable : _levelState.CurrentLevel()->Movables) {
    if (IsAnimal(*movable)) _variants[movable->VariantType].Animals.push_back(movable);
  }
  for (auto& [type, variant] : _variants) {
    variant.Sounds = _propsSetup.Setup->AnimalSetup.at(type).PropSounds;
    variant.SecondsToNextCall = DrawPause();
  }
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
