/*
 * Counts how many sources play each clip and lets go of clips that have been idle for longer than
 * the lifetime. `MarkPlayed` and `MarkStopped` must come in pairs, as a clip whose count stays
 * above zero is never dropped. Clips put in memory by key or preloaded are held apart and do not
 * expire.
 */
#include "core/audio/audio_memory_manager.hpp"

#include <algorithm>

#include "engine/async/frame_loop.hpp"
#include "engine/async/time.hpp"

namespace Kelvane::Core {
namespace {

int WholeSeconds() { return static_cast<int>(Time::Now()); }

}  // namespace

Disposable AudioMemoryManager::Initialize(int unusedAssetLifeTime) {
  _unusedAssetSecondsToUnload = unusedAssetLifeTime;
  // The callback uses this object, so the result must be disposed before the object goes.
  return FrameLoop::Current().Every(FramePhase::Update, [this] { CustomUpdate(); });
}

// The first play creates the record.
void AudioMemoryManager::MarkPlayed(const Voice::Clip& item) { ++_timeUsageInfo[item].LockersCount; }

void AudioMemoryManager::MarkStopped(const Voice::Clip& item) {
  const auto record = _timeUsageInfo.find(item);
  if (record == _timeUsageInfo.end()) return;
  record->second.LockersCount = std::max(record->second.LockersCount - 1, 0);
  record->second.LastUsageTime = WholeSeconds();
}

void AudioMemoryManager::PutInMemory(const std::string& key, Voice::Clip item) {
  _itemsInMemory.try_emplace(key, std::move(item));
}

Voice::Clip AudioMemoryManager::GetSoundFromMemory(const std::string& key) const {
  const auto found = _itemsInMemory.find(key);
  return found == _itemsInMemory.end() ? nullptr : found->second;
}

const AudioMemoryManager::AssetUsageInfo* AudioMemoryManager::UsageOf(const Voice::Clip& item) const {
  const auto record = _timeUsageInfo.find(item);
  return record == _timeUsageInfo.end() ? nullptr : &record->second;
}

void AudioMemoryManager::CustomUpdate() {
  const long long now = WholeSeconds();
  _itemsToUnload.clear();
  for (const auto& [clip, usage] : _timeUsageInfo) {
    // Strictly less, so that cutting times to whole seconds never shortens the lifetime: stopped
    // at 10.9 with a lifetime of 5, the clip is recorded at 10 and dropped at 16. The sum is taken
    // in 64 bits, so a very long lifetime cannot overflow.
    if (usage.LockersCount == 0 && static_cast<long long>(usage.LastUsageTime) + _unusedAssetSecondsToUnload < now)
      _itemsToUnload.insert(clip);
  }
  // Erased in a second pass, because erasing inside the loop above would break its iterator. The
  // set keeps holding these clips until the next update clears it.
  for (const Voice::Clip& clip : _itemsToUnload) _timeUsageInfo.erase(clip);
}

}  // namespace Kelvane::Core
