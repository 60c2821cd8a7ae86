#pragma once

#include "core/audio/audio_service.hpp"
#include "game/audio/sound_tables.hpp"

namespace Kelvane::Zovavod {

class BalanceConfig;

/// The sounds of a level that are chosen at the moment they play.
class AudioServiceWrapper {
 public:
  AudioServiceWrapper(Core::AudioService& audioService, BalanceConfig& balanceConfig);

  Task<std::shared_ptr<Core::SoundDescriptor>> PlaySound(Core::SoundKey key, bool fromBeginning = true);

  void PlayAnimalHitSound();
  void PlayBarrierHitSound();
  void PlayElectricHitSound();
  /// One note higher for each merge that soon follows another.
  void PlayStackMergeSound();

 private:
  void PlayAnyOf(const Core::SoundTable& table);

  Core::AudioService& _audioService;
  BalanceConfig& _balanceConfig;
  MergeSounds _nextMerge = MergeSounds::FirstMerge;
  /// On the real clock, which a paused game does not stop.
  double _lastMergeTime = 0;
};

}  // namespace Kelvane::Zovavod
