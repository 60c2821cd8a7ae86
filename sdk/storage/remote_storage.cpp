/*
 * Fetches creatives, keeps them in a cache folder and finds the shipped copy for an address.
 * RemoteStorage prepares the folder when it is built, then for each download calls Fetch, vets the
 * bytes and calls SaveToDisk; a later load from disk calls Touch. Failures here are logged and
 * answered as codes, or ignored where the cache can do without the step. The shipped lookup works
 * on names alone and never opens a file.
 */
#include "sdk/storage/remote_storage.hpp"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "engine/describe/enum_info.hpp"
#include "engine/host/http.hpp"
#include "engine/host/md5.hpp"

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

/// Whether `path`, made canonical, lies inside `folder`.
bool IsInside(const fs::path& path, const fs::path& folder) {
  std::error_code fault;
  // Resolves dots and links before comparing, and accepts a path that does not exist yet.
  const fs::path inner = fs::weakly_canonical(path, fault);
  const fs::path outer = fs::weakly_canonical(folder, fault);
  if (fault) return false;
  // Compared part by part, not as text, so /data/game2 is not taken to be inside /data/game.
  const auto [end, _] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
  return end == outer.end();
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
    // An underscore with no letter or digit after it is kept: a_-b_c.png gives a_-b.png, and a__b
    // gives a_.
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
  // Lists the folder on each call; LocalStorage keeps its own list and calls FindShipped directly.
  return FindShipped(url, Files::List(defaultsFolder));
}

std::optional<fs::path> EmbeddedCreativesUtilities::FindShipped(std::string_view url,
                                                                const std::vector<fs::path>& files) {
  const std::string segment(LastSegment(url));
  if (segment.empty()) return std::nullopt;
  // Exact names are tried over all files first, so that a looser match earlier in the list cannot
  // win.
  for (const fs::path& file : files)
    if (file.filename().string() == segment) return file;
  std::string name = RemovePostfixFromUrl(segment);
  // With no dot, rfind gives npos and the whole name stays. For offer_big_v2.png the name is now
  // "offer", which also matches my_offer_en.jpg.
  name = name.substr(0, name.rfind('.'));
  // A segment such as _big.png shrinks to nothing, and an empty name would be found in every file.
  if (name.empty()) return std::nullopt;
  for (const fs::path& file : files)
    if (file.filename().string().find(name) != std::string::npos) return file;
  return std::nullopt;
}

namespace StorageDetail {

void PrepareFolder(const fs::path& folder) {
  std::error_code fault;
  fs::create_directories(folder, fault);
  // The write time stands for the last use, because Touch renews it whenever a file is loaded from
  // the cache.
  const auto oldest = fs::file_time_type::clock::now() - KeptUnused;
  for (fs::directory_iterator file(folder, fault), end; !fault && file != end; file.increment(fault)) {
    // Kept apart from `fault`, so that one file that cannot be examined or deleted does not end
    // the sweep.
    std::error_code ignored;
    if (file->is_regular_file(ignored) && file->last_write_time(ignored) < oldest) fs::remove(file->path(), ignored);
  }
}

// The size is no part of the address, so all sizes of a picture are made from this one file.
fs::path CachePath(const fs::path& folder, const std::string& url) { return folder / Md5(url); }

void Touch(const fs::path& path) {
  std::error_code ignored;
  fs::last_write_time(path, fs::file_time_type::clock::now(), ignored);
}

// A failed save is only logged, and the download still answers Success. Load then finds no file
// and reports StorageError, or Timeout if its limit has passed.
void SaveToDisk(const fs::path& path, const std::string& url, const std::string& bytes) {
  try {
    Files::WriteAtomically(path, bytes);
  } catch (const std::exception& error) {
    std::string shown = path.string();
    // Changes only the logged text; the path written to is untouched.
    std::ranges::replace(shown, '/', '\\');
    Log::Error("Failed To Save Data to: " + shown);
    Log::Error(std::string("Error: ") + error.what());
    Log::Error("URL: " + url);
  }
}

// `bytes` is filled only when the answer is Success. The `file:` branch finishes without waiting,
// which is why StartDownload checks for completion before it records a loader.
Task<StorageResultCode> Fetch(std::string url, fs::path contentFolder, std::shared_ptr<std::string> bytes,
                              size_t mostBytes) {
  if (StartsWith(url, "file:")) {
    std::string_view location = std::string_view(url).substr(5);
    if (location.starts_with("//")) location.remove_prefix(2);
    const fs::path path(location);
    std::optional<std::string> read;
    if (!IsInside(path, contentFolder)) {
      Log::Error(fmt::format("Can't load content from {} with error the game's content has no such file", url));
      co_return StorageResultCode::ConnectionError;
    }
    read = Files::ReadText(path, mostBytes);
    if (!read) {
      std::error_code ignored;
      // An empty read does not tell its reason, so the size is checked here to tell a file over
      // the limit from one that is missing.
      if (fs::is_regular_file(path, ignored) && fs::file_size(path, ignored) > mostBytes) {
        Log::Error(fmt::format("Can't load content from {} with error it has more than {} bytes", url, mostBytes));
        co_return StorageResultCode::DataProcessingError;
      }
      Log::Error(fmt::format("Can't load content from {} with error the game's content has no such file", url));
      co_return StorageResultCode::ConnectionError;
    }
    *bytes = std::move(*read);
    co_return StorageResultCode::Success;
  }
  // Plain http reaches only this machine, where the game's tests serve their content.
  if (!StartsWith(url, "https://") && !StartsWith(url, "http://127.0.0.1:") && !StartsWith(url, "http://localhost:")) {
    // The two plain prefixes end in a colon, so even on this machine an address without a port is
    // refused.
    Log::Error(fmt::format("Can't load content from {} with error only https is fetched", url));
    co_return StorageResultCode::ProtocolError;
  }
  // This limit is the request's own: a Load that gives up sooner leaves the request running for
  // others that share it.
  HttpResponse response = co_await Http::Get({.Url = url, .TimeoutSeconds = RequestTimeout, .SizeCap = mostBytes});
  if (response.Succeeded()) {
    *bytes = std::move(response.Body);
    co_return StorageResultCode::Success;
  }
  Log::Error(fmt::format("Can't load content from {} with error {}", url, response.ErrorText));
  switch (response.Result) {
    case HttpResult::ConnectionError:
    // Answered as a connection fault, since Load gives the Timeout code when the caller's own
    // limit passes.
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

}  // namespace StorageDetail

}  // namespace Kelvane::Tovrik
