#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/audio/audio_configs_cache.hpp"
#include "core/audio/audio_memory_manager.hpp"
#include "core/audio/audio_service_preloads_controller.hpp"
#include "core/audio/audio_service_sources_controller.hpp"
#include "core/audio/sound_descriptor.hpp"
#include "core/services/service.hpp"

namespace Kelvane::Core {

class CommonProfile;

struct PlayOptions {
  /// Restarts a sound that is still playing. Otherwise that one goes on, or overlaps if it is a one-shot.
  bool FromBeginning = true;
  /// Calls the play off until its fade-in is over.
  CancellationToken Token;
  /// With both, a newly started sound goes to this factor of its volume in so many seconds.
  std::optional<float> Volume;
  std::optional<float> Duration;
};

/// Plays, stops, pauses and resumes the configured sounds and music, and follows the player's two audio switches.
///
/// On each sound the newest request wins: it cancels the one at work. An operation ends with its fade, and a negative
/// duration stands for the configured one. A category is named by `CategoryOf<Table>`.
class AudioService final : public Service {
 public:
  AudioService(AudioConfig& config, CommonProfile& profile);
  static void Describe(Type<AudioService>& type);
  std::string LogTag() const override { return "Audio"; }

  /// Null when the sound has no clip, or the play was called off or overtaken. Fails for a key that is not configured.
  Task<std::shared_ptr<SoundDescriptor>> PlaySound(SoundKey key, PlayOptions options = {});
  /// True when the sound has ended; false when it did not start, or the token was cancelled first.
  Task<bool> PlayAndWaitTillPlayed(SoundKey key, PlayOptions options = {});

  /// These three do nothing to a sound that is not there.
  Task<> StopSound(SoundKey key, float duration = -1);
  Task<> PauseSound(SoundKey key, float duration = -1);
  Task<> SetSoundVolume(SoundKey key, float volume, float duration = 0);

  /// All at once.
  Task<> StopAllSoundInCategory(std::string_view category, float duration = -1, std::vector<std::string> except = {});
  /// One after another; when a newer request overtakes one of them, the rest are left alone.
  Task<> PauseAllSoundsInCategory(std::string_view category, float duration = -1);
  Task<> ResumeAllSoundsInCategory(std::string_view category, float duration = -1);

  /// The same for several categories: the stop all at once, the others in their order.
  Task<> StopAllSoundsInCategories(const std::vector<std::string>& categories, float duration = -1,
                                   const std::vector<std::string>& except = {});
  Task<> PauseAllSoundsInCategories(std::vector<std::string> categories, float duration = -1);
  Task<> ResumeAllSoundsInCategories(std::vector<std::string> categories, float duration = -1);

  /// Opens the audio device anew. What was playing runs its course unheard.
  void ResetAudioSettings() { AudioOutput::Restart(); }
  /// Its sounds go on in silence.
  void SetCategoryMuted(std::string_view category, bool isMuted);

  /// The keys of the sounds of that type whose latest play is under way, muted or not, in the configuration's order.
  std::vector<std::string> PlayingSounds(AudioType type) const;

 private:
  Task<> InitializeAsync() override;

  const AudioConfigsCache& Cache() const;
  std::shared_ptr<SoundDescriptor> DescriptorOf(const std::string& key) const;
  /// Cancels the request at work on the key. The token is cancelled by the next request in its turn.
  CancellationToken TakeTurn(const std::string& key);

  Task<> StopOthersIfSingle(const SoundProperties& sound);
  std::shared_ptr<SoundDescriptor> CreateDescriptor(const SoundProperties& sound);
  /// Preloads the category's sounds, and forgets its controller once they are all in.
  Task<> Preload(CategorySettings category);
  /// Of the key's preload while its category preloads; done for any other key.
  Task<> PreloadOf(const SoundProperties& sound) const;
  Task<> MarkStoppedWhenClosed(Voice::Clip clip, Task<> closed);
  Task<> PauseInTurn(std::vector<std::string> keys, float duration);
  Task<> ResumeInTurn(std::vector<std::string> keys, float duration);

  void MuteCategories(AudioType type, bool isMuted);
  void StopOnFocusLost();

  AudioConfig& _config;
  CommonProfile& _profile;
  std::optional<AudioConfigsCache> _cache;
  AudioMemoryManager _memory;
  /// Of each category whose preloads are not all in.
  std::map<std::string, std::shared_ptr<AudioServicePreloadsController>, std::less<>> _soundPreloadControllers;
  std::map<std::string, AudioServiceSourcesController, std::less<>> _pools;
  /// The latest play of each key, closed or not.
  std::map<std::string, std::shared_ptr<SoundDescriptor>> _descriptors;
  std::map<std::string, CancellationSource> _turns;
};

}  // namespace Kelvane::Core
