#pragma once

#include <set>
#include <string>

#include "engine/async/task.hpp"

namespace Kelvane::Core {
class AudioService;
}

namespace Kelvane::Zovavod {

/// The meta screen's sounds: it keeps a burst of one sound apart, and silences the location behind popups.
class MetaAudioServiceWrapper final : public Object {
 public:
  static constexpr float DefaultMultipleDelay = 0.05f;
  static constexpr float MusicFadeTime = 0.5f;

  explicit MetaAudioServiceWrapper(Core::AudioService& audioService);
  ~MetaAudioServiceWrapper() override;

  /// For timeline clips, which have no container. They do nothing while there is no wrapper, or with an empty key.
  static void PlaySound(const std::string& soundKey);
  static void StopSound(const std::string& soundKey, float stopDuration = -1);
  static void PauseMusic(float stopDuration = MusicFadeTime);
  static void ResumeMusic();

  /// Dropped when the key was started less than `delay` seconds ago.
  Task<> PlaySoundWithMultipleBlock(std::string key, float delay = DefaultMultipleDelay);

  void PauseLocationSounds();
  /// After a short wait, so that one popup following another does not let them through.
  Task<> ResumeLocationSounds();
  bool IsLocationSoundsPaused() const { return _isLocationSoundsPaused; }

 private:
  Task<> RemoveMultipleBlockWithDelay(std::string key, float delay);

  Core::AudioService& _audioService;
  std::set<std::string> _multiplePlayingBlockers;
  bool _isLocationSoundsPaused = false;
  CancellationSource _pendingResume;
};

}  // namespace Kelvane::Zovavod
