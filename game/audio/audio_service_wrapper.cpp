/*
 * Plays a level's sounds through the audio service, picking hit sounds at random from their table
 * and climbing a five-note scale for merges in quick succession.
 */
#include "game/audio/audio_service_wrapper.hpp"

#include "engine/async/time.hpp"
#include "engine/base/random.hpp"
#include "game/data/levels/balance_config.hpp"

namespace Kelvane::Zovavod {

AudioServiceWrapper::AudioServiceWrapper(Core::AudioService& audioService, BalanceConfig& balanceConfig)
    : _audioService(audioService), _balanceConfig(balanceConfig) {}

Task<std::shared_ptr<Core::SoundDescriptor>> AudioServiceWrapper::PlaySound(Core::SoundKey key, bool fromBeginning) {
  return _audioService.PlaySound(std::move(key), {.FromBeginning = fromBeginning});
}

void AudioServiceWrapper::PlayAnimalHitSound() { PlayAnyOf(Core::TableOf<OtherAnimalsHitSounds>); }
void AudioServiceWrapper::PlayBarrierHitSound() { PlayAnyOf(Core::TableOf<BarrierHitSounds>); }
void AudioServiceWrapper::PlayElectricHitSound() { PlaySound(InGameSounds::ElectricHit).Forget(); }

void AudioServiceWrapper::PlayStackMergeSound() {
  const double now = Time::Real();
  // The exchange stores the new time on every merge, so the interval runs from the previous merge
  // and not from the first: with an interval of 1 second, merges at 10.0, 10.8 and 11.6 keep
  // climbing.
  if (now - std::exchange(_lastMergeTime, now) >= _balanceConfig.MergeSounResetInterval)
    _nextMerge = MergeSounds::FirstMerge;
  PlaySound(_nextMerge).Forget();
  // Stays on the fifth note until a pause resets it; the step up relies on consecutive enum
  // values.
  if (_nextMerge != MergeSounds::FifthMerge) _nextMerge = MergeSounds(int(_nextMerge) + 1);
}

void AudioServiceWrapper::PlayAnyOf(const Core::SoundTable& table) {
  PlaySound({table.Name, Random::Sound().Pick(table.Sounds())}).Forget();
}

}  // namespace Kelvane::Zovavod
