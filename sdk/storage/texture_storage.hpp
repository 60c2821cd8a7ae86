#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/cancellation.hpp"
#include "engine/async/object.hpp"
#include "engine/async/task.hpp"
#include "engine/base/disposable.hpp"
#include "sdk/storage/content_handle.hpp"

namespace Kelvane {
class Texture;
}

namespace Kelvane::Tovrik {

using TextureHandle = ContentHandle<std::shared_ptr<Texture>>;

/// Finding the copy of a creative that the app ships.
struct EmbeddedCreativesUtilities {
  /// Drops every underscore with the letters and digits after it: offer_big_v2.png is offer.png.
  static std::string RemovePostfixFromUrl(std::string_view value);
  /// The shipped file for an address: the one named as its last segment, else the first whose name holds that
  /// segment's stem without its postfixes. None for an address without a name.
  static std::optional<std::filesystem::path> FormatStreamingAssetsUrl(std::string_view url,
                                                                       const std::filesystem::path& defaultsFolder);
};

/// Pictures by address: from memory, from the device's cache folder, or downloaded into it. Only http and https
/// addresses are fetched, and `file:` ones inside the game's own content. Main thread only.
class TextureRemoteStorage final : public Object {
 public:
  /// Makes the folder and deletes what nobody has loaded for a week.
  TextureRemoteStorage(std::filesystem::path rootPath, std::filesystem::path contentFolder);

  /// A negative timeout waits for the download however long it takes. Never throws for a failure.
  Task<TextureHandle> Load(std::string url, double timeout, CancellationToken cancellation);
  bool IsStoredInCache(const std::string& url) const { return _cache->Contains(url); }
  bool IsCachedOnDisk(const std::string& url) const;
  /// Named by the digest of the whole address, so that no two addresses share a file.
  std::filesystem::path GetCachePath(const std::string& url) const;
  /// How many handles hold the address's picture.
  int HandlesOf(const std::string& url) const { return _cache->CountOf(url); }

 private:
  using Cache = CacheContent<std::shared_ptr<Texture>>;

  TextureHandle CreateContentHandle(const std::string& url, StorageResultCode code,
                                    std::shared_ptr<Texture> value) const;
  std::pair<StorageResultCode, std::shared_ptr<Texture>> GetFromCacheOrDisk(const std::string& url);
  std::pair<StorageResultCode, std::shared_ptr<Texture>> GetFromDisk(const std::string& url);
  Task<StorageResultCode> StartDownload(const std::string& url);
  Task<StorageResultCode> DownloadFromUrl(std::string url);
  Task<StorageResultCode> Fetch(std::string url, std::shared_ptr<std::string> bytes);
  void SaveToDisk(const std::string& url, const std::string& bytes) const;
  void ClearCache() const;

  std::filesystem::path _rootPath;
  std::filesystem::path _contentFolder;
  std::shared_ptr<bool> _quitting = std::make_shared<bool>(false);
  std::shared_ptr<Cache> _cache;
  std::map<std::string, Task<StorageResultCode>, std::less<>> _loaders;
  Disposable _quits;
};

/// The pictures shipped with the app, under the streaming assets' "Tovrik" folder. Main thread only.
class TextureLocalStorage {
 public:
  explicit TextureLocalStorage(std::filesystem::path defaultsFolder);

  /// NoDefaultAsset when the app ships no such picture, or it does not decode.
  TextureHandle GetFromStreamingAssets(const std::string& url);
  std::optional<std::filesystem::path> FormatStreamingAssetsUrl(const std::string& url) const {
    return EmbeddedCreativesUtilities::FormatStreamingAssetsUrl(url, _defaultsFolder);
  }
  int HandlesOf(const std::filesystem::path& path) const { return _cache->CountOf(path.string()); }

 private:
  using Cache = CacheContent<std::shared_ptr<Texture>>;

  std::filesystem::path _defaultsFolder;
  std::shared_ptr<bool> _quitting = std::make_shared<bool>(false);
  std::shared_ptr<Cache> _cache;
  Disposable _quits;
};

}  // namespace Kelvane::Tovrik
