#include "sdk/storage/texture_storage.hpp"

#include <cctype>
#include <chrono>

#include <fmt/format.h>

#include "engine/async/time.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/log.hpp"
#include "engine/describe/enum_info.hpp"
#include "engine/host/files.hpp"
#include "engine/host/host.hpp"
#include "engine/host/http.hpp"
#include "engine/host/md5.hpp"
#include "engine/render/gpu/texture.hpp"

namespace Kelvane::Tovrik {
namespace {

namespace fs = std::filesystem;

constexpr auto KeptUnused = std::chrono::days(7);
constexpr float RequestTimeout = 60;

bool StartsWith(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

std::string_view LastSegment(std::string_view url) {
  const size_t slash = url.rfind('/');
  return slash == std::string_view::npos ? url : url.substr(slash + 1);
}

std::shared_ptr<Texture> Decode(const std::string& bytes) {
  return std::make_shared<Texture>(Bitmap::Decode(bytes), Sampling::Linear);
}

/// Whether `path`, made canonical, lies inside `folder`.
bool IsInside(const fs::path& path, const fs::path& folder) {
  std::error_code fault;
  const fs::path inner = fs::weakly_canonical(path, fault);
  const fs::path outer = fs::weakly_canonical(folder, fault);
  if (fault) return false;
  const auto [end, _] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
  return end == outer.end();
}

std::function<void(std::shared_ptr<Texture>)> Releasing(std::shared_ptr<bool> quitting) {
  // Once the app quits, the engine takes everything down itself.
  return [quitting](std::shared_ptr<Texture> texture) {
    if (*quitting) return;
    texture.reset();
  };
}

}  // namespace

void DescribeEnum(Enum<StorageResultCode>& values) {
  values.Add(StorageResultCode::Success, "Success")
      .Add(StorageResultCode::Canceled, "Canceled")
      .Add(StorageResultCode::Timeout, "Timeout")
      .Add(StorageResultCode::StorageError, "StorageError")
      .Add(StorageResultCode::ConnectionError, "ConnectionError")
      .Add(StorageResultCode::ProtocolError, "ProtocolError")
      .Add(StorageResultCode::DataProcessingError, "DataProcessingError")
      .Add(StorageResultCode::UnknownError, "UnknownError")
      .Add(StorageResultCode::NotPreloaded, "NotPreloaded")
      .Add(StorageResultCode::InvalidAssetError, "InvalidAssetError")
      .Add(StorageResultCode::NoDefaultAsset, "NoDefaultAsset");
}

std::string EmbeddedCreativesUtilities::RemovePostfixFromUrl(std::string_view value) {
  std::string result;
  for (size_t i = 0; i < value.size();) {
    size_t end = i + 1;
    if (value[i] == '_')
      while (end < value.size() && std::isalnum(static_cast<unsigned char>(value[end]))) ++end;
    if (value[i] == '_' && end > i + 1) {
      i = end;
      continue;
    }
    result.push_back(value[i]);
    i = end;
  }
  return result;
}

std::optional<fs::path> EmbeddedCreativesUtilities::FormatStreamingAssetsUrl(std::string_view url,
                                                                             const fs::path& defaultsFolder) {
  const std::string segment(LastSegment(url));
  if (segment.empty()) return std::nullopt;
  const std::vector<fs::path> files = Files::List(defaultsFolder);
  for (const fs::path& file : files)
    if (file.filename().string() == segment) return file;
  std::string name = RemovePostfixFromUrl(segment);
  name = name.substr(0, name.rfind('.'));
  if (name.empty()) return std::nullopt;
  for (const fs::path& file : files)
    if (file.filename().string().find(name) != std::string::npos) return file;
  return std::nullopt;
}

TextureRemoteStorage::TextureRemoteStorage(fs::path rootPath, fs::path contentFolder)
    : _rootPath(std::move(rootPath)),
      _contentFolder(std::move(contentFolder)),
      _cache(std::make_shared<Cache>(Releasing(_quitting))),
      _quits(Host::Current().OnQuitting().Subscribe([quitting = _quitting] { *quitting = true; })) {
  std::error_code fault;
  fs::create_directories(_rootPath, fault);
  ClearCache();
}

void TextureRemoteStorage::ClearCache() const {
  std::error_code fault;
  const auto oldest = fs::file_time_type::clock::now() - KeptUnused;
  for (fs::directory_iterator file(_rootPath, fault), end; !fault && file != end; file.increment(fault)) {
    std::error_code ignored;
    if (file->is_regular_file(ignored) && file->last_write_time(ignored) < oldest) fs::remove(file->path(), ignored);
  }
}

fs::path TextureRemoteStorage::GetCachePath(const std::string& url) const { return _rootPath / Md5(url); }

bool TextureRemoteStorage::IsCachedOnDisk(const std::string& url) const {
  std::error_code fault;
  return fs::is_regular_file(GetCachePath(url), fault);
}

TextureHandle TextureRemoteStorage::CreateContentHandle(const std::string& url, StorageResultCode code,
                                                        std::shared_ptr<Texture> value) const {
  if (!value) return TextureHandle(code);
  return TextureHandle(code, std::move(value), [cache = _cache, url] { cache->Release(url); });
}

std::pair<StorageResultCode, std::shared_ptr<Texture>> TextureRemoteStorage::GetFromCacheOrDisk(
    const std::string& url) {
  if (_cache->Contains(url)) return {StorageResultCode::Success, _cache->Get(url)};
  return GetFromDisk(url);
}

std::pair<StorageResultCode, std::shared_ptr<Texture>> TextureRemoteStorage::GetFromDisk(const std::string& url) {
  const fs::path path = GetCachePath(url);
  if (!IsCachedOnDisk(url)) return {StorageResultCode::NotPreloaded, nullptr};
  std::shared_ptr<Texture> texture;
  try {
    const std::optional<std::string> bytes = Files::ReadText(path);
    if (!bytes) throw IoError("the file does not read");
    texture = Decode(*bytes);
    std::error_code ignored;
    fs::last_write_time(path, fs::file_time_type::clock::now(), ignored);
  } catch (const std::exception& error) {
    Log::Error("File " + path.filename().string() + " located in cache but can't load it from disk");
    Log::Error(std::string("Error: ") + error.what());
    return {StorageResultCode::UnknownError, nullptr};
  }
  _cache->Store(url, texture);
  return {StorageResultCode::Success, texture};
}

Task<TextureHandle> TextureRemoteStorage::Load(std::string url, double timeout, CancellationToken cancellation) {
  if (auto [code, content] = GetFromCacheOrDisk(url); code == StorageResultCode::Success)
    co_return CreateContentHandle(url, code, std::move(content));
  if (!Host::Current().IsNetworkReachable()) co_return TextureHandle(StorageResultCode::ConnectionError);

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

  if (auto [code, content] = GetFromCacheOrDisk(url); code == StorageResultCode::Success)
    co_return CreateContentHandle(url, code, std::move(content));
  if (timeout >= 0 && Time::Real() - start >= timeout) co_return TextureHandle(StorageResultCode::Timeout);
  if (cancellation.IsCancellationRequested()) co_return TextureHandle(StorageResultCode::Canceled);
  if (downloader.IsCompleted() && downloader.Result() != StorageResultCode::Success)
    co_return TextureHandle(downloader.Result());
  co_return TextureHandle(StorageResultCode::StorageError);
}

Task<StorageResultCode> TextureRemoteStorage::StartDownload(const std::string& url) {
  Task<StorageResultCode> download = DownloadFromUrl(url);
  if (!download.IsCompleted()) _loaders.emplace(url, download);
  return download;
}

Task<StorageResultCode> TextureRemoteStorage::DownloadFromUrl(std::string url) {
  auto bytes = std::make_shared<std::string>();
  const StorageResultCode code = co_await Fetch(url, bytes);
  _loaders.erase(url);
  if (code != StorageResultCode::Success) co_return code;
  // What does not decode is never saved, so it is not served later as if it had loaded.
  try {
    Bitmap::Decode(*bytes);
  } catch (const std::exception& error) {
    Log::Error(fmt::format("Can't load content from {} with error {}", url, error.what()));
    co_return StorageResultCode::DataProcessingError;
  }
  SaveToDisk(url, *bytes);
  co_return StorageResultCode::Success;
}

Task<StorageResultCode> TextureRemoteStorage::Fetch(std::string url, std::shared_ptr<std::string> bytes) {
  if (StartsWith(url, "file:")) {
    std::string_view location = std::string_view(url).substr(5);
    if (location.starts_with("//")) location.remove_prefix(2);
    const fs::path path(location);
    std::optional<std::string> read;
    if (IsInside(path, _contentFolder)) read = Files::ReadText(path);
    if (!read) {
      Log::Error(fmt::format("Can't load content from {} with error the game's content has no such file", url));
      co_return StorageResultCode::ConnectionError;
    }
    *bytes = std::move(*read);
    co_return StorageResultCode::Success;
  }
  if (!StartsWith(url, "http://") && !StartsWith(url, "https://")) {
    Log::Error(fmt::format("Can't load content from {} with error only http and https are fetched", url));
    co_return StorageResultCode::ProtocolError;
  }
  HttpResponse response = co_await Http::Get({.Url = url, .TimeoutSeconds = RequestTimeout});
  if (response.Succeeded()) {
    *bytes = std::move(response.Body);
    co_return StorageResultCode::Success;
  }
  Log::Error(fmt::format("Can't load content from {} with error {}", url, response.ErrorText));
  switch (response.Result) {
    case HttpResult::ConnectionError:
    case HttpResult::TimedOut:
      co_return StorageResultCode::ConnectionError;
    case HttpResult::ProtocolError:
      co_return StorageResultCode::ProtocolError;
    case HttpResult::TooLarge:
      co_return StorageResultCode::DataProcessingError;
    default:
      co_return StorageResultCode::UnknownError;
  }
}

void TextureRemoteStorage::SaveToDisk(const std::string& url, const std::string& bytes) const {
  const fs::path path = GetCachePath(url);
  try {
    Files::WriteAtomically(path, bytes);
  } catch (const std::exception& error) {
    std::string shown = path.string();
    std::ranges::replace(shown, '/', '\\');
    Log::Error("Failed To Save Data to: " + shown);
    Log::Error(std::string("Error: ") + error.what());
    Log::Error("URL: " + url);
  }
}

TextureLocalStorage::TextureLocalStorage(fs::path defaultsFolder)
    : _defaultsFolder(std::move(defaultsFolder)),
      _cache(std::make_shared<Cache>(Releasing(_quitting))),
      _quits(Host::Current().OnQuitting().Subscribe([quitting = _quitting] { *quitting = true; })) {}

TextureHandle TextureLocalStorage::GetFromStreamingAssets(const std::string& url) {
  const std::optional<fs::path> path = FormatStreamingAssetsUrl(url);
  if (!path) return TextureHandle(StorageResultCode::NoDefaultAsset);
  const std::string key = path->string();
  std::shared_ptr<Texture> texture;
  if (_cache->Contains(key)) {
    texture = _cache->Get(key);
  } else {
    try {
      const std::optional<std::string> bytes = Files::ReadText(*path);
      if (!bytes) throw IoError("the file does not read");
      texture = Decode(*bytes);
    } catch (const std::exception& error) {
      Log::Error("[Tovrik][Engine]: " + fmt::format("Can't load the shipped creative {}: {}", key, error.what()));
      return TextureHandle(StorageResultCode::NoDefaultAsset);
    }
    _cache->Store(key, texture);
  }
  return TextureHandle(StorageResultCode::Success, std::move(texture), [cache = _cache, key] { cache->Release(key); });
}

}  // namespace Kelvane::Tovrik
