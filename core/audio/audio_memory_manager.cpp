#include "core/audio/audio_memory_manager.hpp"

#include "engine/assets/assets.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/log.hpp"

namespace Kelvane::Core {

Task<> AudioMemoryManager::Preload(std::string key, std::string address) {
  for (int attempt = 1;; ++attempt) {
    try {
      _kept.try_emplace(key, Assets::Current().Load<AudioClip>(address));
      co_return;
    } catch (const AssetError& error) {
      if (attempt == MostAttempts) {
        Log::Warning(fmt::format("[AudioPreload]: {}: {}", key, error.what()));
        co_return;
      }
    }
    co_await Delay(RetryDelay);
  }
}

Voice::Clip AudioMemoryManager::ClipOf(const SoundProperties& sound) {
  if (const auto kept = _kept.find(sound.Key); kept != _kept.end()) return kept->second;
  Voice::Clip clip = Assets::Current().Load<AudioClip>(sound.Container.Sound);
  if (sound.Container.KeepInMemory) _kept[sound.Key] = clip;
  return clip;
}

Task<> AudioMemoryManager::HoldUntilUnused([[maybe_unused]] Voice::Clip clip, Task<> play) {
  co_await play;
  co_await Delay(float(_config.UnusedAssetLifetimeSeconds));
}

}  // namespace Kelvane::Core
