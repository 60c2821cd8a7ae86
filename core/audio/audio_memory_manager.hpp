#pragma once

#include <map>
#include <string>

#include "core/audio/audio_configs_cache.hpp"
#include "engine/async/object.hpp"
#include "engine/audio/voice.hpp"

namespace Kelvane::Core {

/// Loads the clips of configured sounds and holds on to them: for good if they are kept or preloaded, otherwise for a
/// while after their last play.
class AudioMemoryManager final : public Object {
 public:
  static constexpr float RetryDelay = 0.25f;
  static constexpr int MostAttempts = 7;

  AudioMemoryManager(const Object* owner, const AudioConfig& config) : Object(owner), _config(config) {}

  /// Tries a few times, then gives up with a warning. Plays do not depend on it: they load for themselves.
  Task<> Preload(std::string key, std::string address);
  Voice::Clip ClipOf(const SoundProperties& sound);
  Task<> HoldUntilUnused(Voice::Clip clip, Task<> play);

 private:
  const AudioConfig& _config;
  /// By the whole sound key.
  std::map<std::string, Voice::Clip> _kept;
};

}  // namespace Kelvane::Core
