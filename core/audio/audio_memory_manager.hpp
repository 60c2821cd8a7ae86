#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/voice.hpp"
#include "engine/base/disposable.hpp"

namespace Kelvane::Core {

/// The clips that the audio service holds: those kept in memory by sound, those preloaded, and a record of use for
/// every other clip that it loaded, dropped once the clip has gone unplayed for the lifetime. A record holds its clip.
class AudioMemoryManager {
 public:
  /// When a source last stopped playing the clip, in whole seconds of game time (0 until then), and how many play it.
  struct AssetUsageInfo {
    int LastUsageTime = 0;
    int LockersCount = 0;
  };

  /// Drops the records of clips unplayed for `unusedAssetLifeTime` seconds, each frame until it is disposed.
  Disposable Initialize(int unusedAssetLifeTime);
  void MarkPlayed(const Voice::Clip& item);
  /// A clip without a record is left alone.
  void MarkStopped(const Voice::Clip& item);
  /// The first clip kept under a key stays.
  void PutInMemory(const std::string& key, Voice::Clip item);
  Voice::Clip GetSoundFromMemory(const std::string& key) const;
  /// A clip loaded ahead, which stays loaded for the service's life.
  void KeepLoaded(Voice::Clip item) { _preloaded.push_back(std::move(item)); }

  /// The record of a clip's use, if it has one.
  const AssetUsageInfo* UsageOf(const Voice::Clip& item) const;

 private:
  void CustomUpdate();

  int _unusedAssetSecondsToUnload = 0;
  std::map<Voice::Clip, AssetUsageInfo> _timeUsageInfo;
  std::set<Voice::Clip> _itemsToUnload;
  std::map<std::string, Voice::Clip, std::less<>> _itemsInMemory;
  std::vector<Voice::Clip> _preloaded;
};

}  // namespace Kelvane::Core
