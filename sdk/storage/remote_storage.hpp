#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/async/cancellation.hpp"
#include "engine/async/object.hpp"
#include "engine/async/task.hpp"
#include "engine/async/time.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/disposable.hpp"
#include "engine/base/log.hpp"
#include "engine/base/math.hpp"
#include "engine/host/files.hpp"
#include "engine/host/host.hpp"
#include "sdk/storage/content_handle.hpp"

namespace Kelvane::Tovrik {

namespace StorageDetail {

/// Fetches an address's bytes, at most `mostBytes` of them: http and https ones, and `file:` ones inside the game's own
/// content. Failures are logged and answered as codes.
Task<StorageResultCode> Fetch(std::string url, std::filesystem::path contentFolder, std::shared_ptr<std::string> bytes,
                              size_t mostBytes);
/// Makes the folder and deletes the files that nobody has loaded for a week.
void PrepareFolder(const std::filesystem::path& folder);
/// Named by the digest of the whole address, so that no two addresses share a file.
std::filesystem::path CachePath(const std::filesystem::path& folder, const std::string& url);
void SaveToDisk(const std::filesystem::path& path, const std::string& url, const std::string& bytes);
/// Marks the file as used now.
void Touch(const std::filesystem::path& path);

}  // namespace StorageDetail

/// Creatives by address: from memory, from the device's cache folder, or downloaded into it. The kinds say how bytes
/// become content and what a download must be to be kept. Main thread only.
template <class T>
class RemoteStorage : public Object {
 public:
  using Handle = ContentHandle<T>;

  /// A negative timeout waits for the download however long it takes. Content that is made at a size, as a picture
  /// shown at `shownAt` pixels is, is kept apart from its other sizes. Never throws for a failure.
  Task<Handle> Load(std::string url, double timeout, CancellationToken cancellation, IVec2 shownAt = IVec2(0)) {
    const std::string key = KeyOf(url, shownAt);
    if (_cache->Contains(key)) co_return CreateContentHandle(key, StorageResultCode::Success, _cache->Get(key));
    if (IsCachedOnDisk(url)) {
      // A cached file that does not load is fetched again.
      Handle cached = co_await FromDisk(url, key, shownAt, cancellation);
      if (cached.Code() == StorageResultCode::Success || cached.Code() == StorageResultCode::Canceled) co_return cached;
    }
    if (!Host::Current().IsNetworkReachable()) co_return Handle(StorageResultCode::ConnectionError);

    // Loads of one address share its download, which goes on when they give up.
    const auto loader = _loaders.find(url);
    const Task<StorageResultCode> downloader = loader != _loaders.end() ? loader->second : StartDownload(url);

    const double start = Time::Real();
    std::vector<Task<>> waits{downloader};
    if (timeout >= 0) waits.push_back(Delay(static_cast<float>(timeout), Clock::Real));
    CompletionSource<> canceled;
    const Disposable registration = cancellation.Register([canceled] { canceled.TrySetResult(); });
    waits.push_back(canceled.GetTask());
    co_await WhenAny(std::move(waits));

    // A load that was given up gets nothing, though the download goes on for the next.
    if (cancellation.IsCancellationRequested()) co_return Handle(StorageResultCode::Canceled);
    if (_cache->Contains(key)) co_return CreateContentHandle(key, StorageResultCode::Success, _cache->Get(key));
    if (IsCachedOnDisk(url)) co_return co_await FromDisk(url, key, shownAt, cancellation);
    if (timeout >= 0 && Time::Real() - start >= timeout) co_return Handle(StorageResultCode::Timeout);
    if (downloader.IsCompleted() && downloader.Result() != StorageResultCode::Success)
      co_return Handle(downloader.Result());
    co_return Handle(StorageResultCode::StorageError);
  }

  bool IsStoredInCache(const std::string& url) const { return _cache->Contains(url); }
  bool IsCachedOnDisk(const std::string& url) const {
    std::error_code fault;
    return std::filesystem::is_regular_file(GetCachePath(url), fault);
  }
  std::filesystem::path GetCachePath(const std::string& url) const { return StorageDetail::CachePath(_rootPath, url); }
  /// How many handles hold the address's content, at that size.
  int HandlesOf(const std::string& url, IVec2 shownAt = IVec2(0)) const { return _cache->CountOf(KeyOf(url, shownAt)); }

 protected:
  /// A download of more than `mostBytes`, the most that its kind may have, is cut off and refused.
  RemoteStorage(std::filesystem::path rootPath, std::filesystem::path contentFolder, size_t mostBytes)
      : _rootPath(std::move(rootPath)),
        _contentFolder(std::move(contentFolder)),
        _mostBytes(mostBytes),
        _cache(std::make_shared<Cache>([quitting = _quitting](T content) {
          // Once the app quits, the engine takes everything down itself.
          if (!*quitting) content = T();
        })),
        _quits(Host::Current().OnQuitting().Subscribe([quitting = _quitting] { *quitting = true; })) {
    StorageDetail::PrepareFolder(_rootPath);
  }

  /// Content from a cached file, made at `shownAt` where its kind has sizes; fails when the file does not make any, and
  /// ends cancelled with the token. `name` names it in faults.
  virtual Task<T> FromFile(std::filesystem::path file, std::string name, IVec2 shownAt, CancellationToken token) = 0;
  /// Whether a download may be kept: Success, or the code to answer. What is refused is never saved, so it is not
  /// served later as if it had loaded.
  virtual Task<StorageResultCode> Vet(std::string url, std::shared_ptr<const std::string> bytes) = 0;

 private:
  using Cache = CacheContent<T>;

  static std::string KeyOf(const std::string& url, IVec2 shownAt) {
    return shownAt == IVec2(0) ? url : fmt::format("{} at {}x{}", url, shownAt.x, shownAt.y);
  }

  Handle CreateContentHandle(const std::string& key, StorageResultCode code, T value) const {
    if (!value) return Handle(code);
    return Handle(code, std::move(value), [cache = _cache, key] { cache->Release(key); });
  }

  Task<Handle> FromDisk(std::string url, std::string key, IVec2 shownAt, CancellationToken cancellation) {
    const std::filesystem::path path = GetCachePath(url);
    std::optional<T> content;
    try {
      content = co_await FromFile(path, url, shownAt, cancellation).UnlessCanceled();
      if (!content) co_return Handle(StorageResultCode::Canceled);
      StorageDetail::Touch(path);
    } catch (const std::exception& error) {
      Log::Error("File " + path.filename().string() + " located in cache but can't load it from disk");
      Log::Error(std::string("Error: ") + error.what());
      co_return Handle(StorageResultCode::UnknownError);
    }
    // Another load of the same may have made it meanwhile.
    if (_cache->Contains(key)) co_return CreateContentHandle(key, StorageResultCode::Success, _cache->Get(key));
    _cache->Store(key, *content);
    co_return CreateContentHandle(key, StorageResultCode::Success, std::move(*content));
  }

  Task<StorageResultCode> StartDownload(const std::string& url) {
    Task<StorageResultCode> download = DownloadFromUrl(url);
    if (!download.IsCompleted()) _loaders.emplace(url, download);
    return download;
  }

  Task<StorageResultCode> DownloadFromUrl(std::string url) {
    auto bytes = std::make_shared<std::string>();
    const StorageResultCode code = co_await StorageDetail::Fetch(url, _contentFolder, bytes, _mostBytes);
    _loaders.erase(url);
    if (code != StorageResultCode::Success) co_return code;
    if (const StorageResultCode vetted = co_await Vet(url, bytes); vetted != StorageResultCode::Success)
      co_return vetted;
    StorageDetail::SaveToDisk(GetCachePath(url), url, *bytes);
    co_return StorageResultCode::Success;
  }

  std::filesystem::path _rootPath;
  std::filesystem::path _contentFolder;
  size_t _mostBytes;
  std::shared_ptr<bool> _quitting = std::make_shared<bool>(false);
  std::shared_ptr<Cache> _cache;
  std::map<std::string, Task<StorageResultCode>, std::less<>> _loaders;
  Disposable _quits;
};

/// Finding the copy of a creative that the app ships.
struct EmbeddedCreativesUtilities {
  /// Drops every underscore with the letters and digits after it: offer_big_v2.png is offer.png.
  static std::string RemovePostfixFromUrl(std::string_view value);
  /// The shipped file for an address: the one named as its last segment, else the first whose name holds that
  /// segment's stem without its postfixes. None for an address without a name.
  static std::optional<std::filesystem::path> FormatStreamingAssetsUrl(std::string_view url,
                                                                       const std::filesystem::path& defaultsFolder);
  /// The same among the shipped files, as `Files::List` gives them.
  static std::optional<std::filesystem::path> FindShipped(std::string_view url,
                                                          const std::vector<std::filesystem::path>& files);
};

/// The creatives shipped with the app, under the streaming assets' "Tovrik" folder. Main thread only.
template <class T>
class LocalStorage {
 public:
  using Handle = ContentHandle<T>;
  /// Content from a shipped file's bytes; throws when they do not make any.
  using Reader = std::function<T(const std::string& bytes, const std::string& name)>;

  LocalStorage(std::filesystem::path defaultsFolder, Reader reader)
      : _defaultsFolder(std::move(defaultsFolder)),
        _reader(std::move(reader)),
        _cache(std::make_shared<Cache>([quitting = _quitting](T content) {
          if (!*quitting) content = T();
        })),
        _quits(Host::Current().OnQuitting().Subscribe([quitting = _quitting] { *quitting = true; })) {}

  /// NoDefaultAsset when the app ships no such creative, or it does not load.
  Handle GetFromStreamingAssets(const std::string& url) {
    const std::optional<std::filesystem::path> path = FormatStreamingAssetsUrl(url);
    if (!path) return Handle(StorageResultCode::NoDefaultAsset);
    const std::string key = path->string();
    T content;
    if (_cache->Contains(key)) {
      content = _cache->Get(key);
    } else {
      try {
        const std::optional<std::string> bytes = Files::ReadText(*path);
        if (!bytes) throw IoError("the file does not read");
        content = _reader(*bytes, path->filename().string());
      } catch (const std::exception& error) {
        Log::Error("[Tovrik][Engine]: " + fmt::format("Can't load the shipped creative {}: {}", key, error.what()));
        return Handle(StorageResultCode::NoDefaultAsset);
      }
      _cache->Store(key, content);
    }
    return Handle(StorageResultCode::Success, std::move(content), [cache = _cache, key] { cache->Release(key); });
  }
  /// The shipped files are listed once, at the first lookup, and each address is looked up once.
  std::optional<std::filesystem::path> FormatStreamingAssetsUrl(const std::string& url) const {
    if (const auto found = _found.find(url); found != _found.end()) return found->second;
    if (!_files) _files = Files::List(_defaultsFolder);
    return _found.emplace(url, EmbeddedCreativesUtilities::FindShipped(url, *_files)).first->second;
  }
  int HandlesOf(const std::filesystem::path& path) const { return _cache->CountOf(path.string()); }

 private:
  using Cache = CacheContent<T>;

  std::filesystem::path _defaultsFolder;
  mutable std::optional<std::vector<std::filesystem::path>> _files;
  mutable std::map<std::string, std::optional<std::filesystem::path>, std::less<>> _found;
  Reader _reader;
  std::shared_ptr<bool> _quitting = std::make_shared<bool>(false);
  std::shared_ptr<Cache> _cache;
  Disposable _quits;
};

}  // namespace Kelvane::Tovrik
