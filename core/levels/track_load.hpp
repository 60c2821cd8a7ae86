#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/levels/level_packs.hpp"
#include "engine/async/object.hpp"
#include "engine/async/task.hpp"

namespace Kelvane::Core {

struct LevelsInfo;

/// A track's folder on the device.
class TrackCache {
 public:
  explicit TrackCache(std::string tag);

  /// Of every track.
  static std::filesystem::path Root();

  const std::string& Tag() const { return _tag; }
  std::filesystem::path PathOf(std::string_view fileName) const { return Root() / _tag / fileName; }
  /// Unpacks the pack's archive and deletes it, if it is there. One that does not open is only deleted.
  bool TryExtractToFolder(PackRange range) const;
  void Remove() const;

 private:
  std::string _tag;
};

/// One run that brings a track's cache up to date. It compares the cached, the built-in and the remote manifest, and
/// gets each pack from the app's own files or from the server: the one that the player needs first, the rest in the
/// background, where they stay zipped.
class TrackLoad final : public Object {
 public:
  struct Settings {
    /// "{0}" stands for the tag and "{1}" for a file's name. Empty for no server.
    std::string Link;
    int PackSize = 0;
    float TimeoutSeconds = 0;
    /// What a served level must pass, besides being JSON.
    const LevelDocumentCheck* Check = nullptr;
    std::function<void(std::string_view)> LogError;
    std::function<void(PackRange)> OnPackUpdated;
  };

  TrackLoad(TrackCache cache, LevelsInfo& track, Settings settings);

  /// Whether the app has levels for the track: a save may name one that it has dropped, or any name at all.
  static bool IsShipped(std::string_view tag);

  /// Ends when it is known what each source is to deliver, and the deliveries have started.
  Task<> Start();
  /// Ends when the last delivery has, however the load went.
  Task<> Finished() const { return _finished.GetTask(); }
  /// Ends when a pack has been delivered or given up; at once for one that is not wanted.
  Task<> WaitForPack(PackRange range) const;

 private:
  struct WantedPack {
    CompletionSource<> Done;
    int SourcesToReport = 0;
  };

  using Delivery = Task<> (TrackLoad::*)(PackRange range, bool unpack);

  void ReadManifests();
  void Plan();
  void Want(std::vector<PackRange>& queue, PackRange range);
  Task<> DeliverAll(Disposable finishing);
  /// Delivers one pack after another, from the player's on.
  Task<> RunPass(std::vector<PackRange> queue, Delivery deliver);
  Task<> DeliverBuiltIn(PackRange range, bool unpack);
  Task<> DeliverFromServer(PackRange range, bool unpack);
  /// False when the archive is missing, unsound or cannot be written, or a level of it fails the check. The old pack
  /// then stays.
  bool Store(PackRange range, const std::optional<std::string>& archive, bool unpack, const LevelDocumentCheck* check);
  void Report(PackRange range, bool isFinal);
  void WriteManifest();
  std::optional<std::string> ReadBuiltIn(std::string_view fileName) const;
  Task<std::optional<std::string>> Download(std::string fileName);

  TrackCache _cache;
  LevelsInfo& _track;
  Settings _settings;

  CloudLevelsInfo _cached;
  CloudLevelsInfo _builtIn;
  std::optional<CloudLevelsInfo> _remote;
  /// The app has levels that the cache has not seen.
  bool _isBuiltInNewer = false;
  bool _hasFailedDownload = false;

  std::vector<PackRange> _builtInQueue;
  std::vector<PackRange> _serverQueue;
  std::map<PackRange, WantedPack> _wanted;
  std::map<PackRange, std::string> _delivered;
  CompletionSource<> _finished;
};

}  // namespace Kelvane::Core
