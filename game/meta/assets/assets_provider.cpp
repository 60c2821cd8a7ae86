/*
 * Answers whether content is on the device, fetches what is missing and counts the holds that
 * loads take on assets. The popup download tests the whole set first, then lets the area loader
 * run the multi-key download, which in turn tests and fetches each key by itself. Standard
 * exceptions from the catalogue's checks, downloads and updates end in `LogError`, and the caller
 * gets a plain false or a `DownloadResult`. `_handles` and `_maxRequests` are shared with the load
 * templates in the header, which add the holds and move the limit up and down around their work.
 */
#include "game/meta/assets/assets_provider.hpp"

#include "core/common/user_info.hpp"
#include "core/network/network_service.hpp"
#include "engine/assets/asset_catalog.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/log.hpp"
#include "engine/host/host.hpp"
#include "engine/scene/template.hpp"
#include "game/popups/popups_controller.hpp"

namespace Kelvane::Zovavod {
namespace {

constexpr std::string_view LogTag = "[AssetsProvider]";

}  // namespace

AssetsProvider::AssetsProvider(Core::NetworkService& networkService, PopupsController& popupsController,
                               IAssetCatalog& catalog, Core::UserInfo& userInfo, Core::ICrashHandler* crashHandler)
    : RegionCode(Host::Current().Device().Country),
      _networkService(networkService),
      _popupsController(popupsController),
      _catalog(catalog),
      _crashHandler(crashHandler) {
  // Without a limit from the catalogue the field's default of 3 stands.
  if (const std::optional<int> limit = _catalog.MaxConcurrentRequests()) _maxRequests = *limit;
  // The callback writes through `this`, so the subscription has to end with the provider;
  // `Dispose`, which the destructor calls, sees to that.
  _userInfoDisposable =
      userInfo.CountryCode.Changes().Subscribe([this](const std::string& code) { RegionCode = code; });
}

// Joins the addresses with commas for the crash report's key: "a" and "b" give "a,b", and an empty
// list gives an empty string.
std::string AssetsProvider::KeysOf(const std::vector<Utilities::AssetReference>& references) {
  std::string keys;
  for (const Utilities::AssetReference& reference : references) keys += (keys.empty() ? "" : ",") + reference.Address;
  return keys;
}

// Keeps the field and the catalogue in step. Loads work out their raise and their return from the
// field, so a limit of 3 goes to 103 for a single load and back to 3; setting the catalogue's
// limit directly would break that sum.
void AssetsProvider::SetMaxRequests(int count) {
  _maxRequests = count;
  _catalog.SetMaxConcurrentRequests(count);
}

void AssetsProvider::SetCustomKey(const std::string& key, const std::string& value) const {
  if (_crashHandler) _crashHandler->SetCustomKey(key, value);
}

void AssetsProvider::LogError(const std::string& text, const std::exception_ptr& error) const {
  // `Start` passes a null error when a load came back empty without throwing, and then nothing is
  // reported.
  if (!error) return;
  const std::string note = fmt::format("{} {}", LogTag, text);
  // The failure is the caller's to handle, as an empty asset or a result: it goes to the crash reports, and only
  // when there is none to the log, as a warning.
  if (_crashHandler) {
    _crashHandler->HandleException(error, note);
    return;
  }
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& failure) {
    Log::Warning(fmt::format("{}: {}", note, failure.what()));
  }
}

Task<std::shared_ptr<const Template>> AssetsProvider::LoadTemplate(Utilities::AssetReference reference) {
  return Load<Template>(std::move(reference));
}

// Gives back one hold, not the asset as a whole: after two loads of a key, one call leaves
// `HoldsOf` at 1 and a second removes the entry. A key that is not held is ignored. Dropping the
// emptied entry keeps the map to keys that still have holds.
void AssetsProvider::TryUnload(const Utilities::AssetReference& reference) {
  const auto found = _handles.find(reference.Address);
  if (found == _handles.end()) return;
  if (!found->second.empty()) found->second.pop_front();
  if (found->second.empty()) _handles.erase(found);
}

size_t AssetsProvider::HoldsOf(const std::string& key) const {
  const auto found = _handles.find(key);
  return found == _handles.end() ? 0 : found->second.size();
}

Task<bool> AssetsProvider::IsCached(std::string key) {
  try {
    const std::optional<int64_t> size = co_await _catalog.GetDownloadSize(key);
    // Thrown to reach the handler below, so an unknown key is reported like a failed query and
    // counts as not cached.
    if (!size) throw AssetError(fmt::format("No catalogue knows \"{}\"", key));
    // Nothing left to download means that the content is already here.
    co_return *size == 0;
  } catch (const std::exception&) {
    LogError(fmt::format("Failed to get download size by key '{}'", key), std::current_exception());
  }
  co_return false;
}

bool AssetsProvider::IsCachedSync(const std::string& key) {
  try {
    const std::optional<int64_t> size = _catalog.GetDownloadSizeSync(key);
    if (!size) throw AssetError(fmt::format("No catalogue knows \"{}\"", key));
    return *size == 0;
  } catch (const std::exception&) {
    LogError(fmt::format("Failed to check is cached sync by key '{}'", key), std::current_exception());
  }
  return false;
}

// Stops at the first key that is not cached, so later keys are neither queried nor logged; an
// empty list gives true.
bool AssetsProvider::IsCachedSync(const std::vector<std::string>& keys) {
  return std::ranges::all_of(keys, [this](const std::string& key) { return IsCachedSync(key); });
}

Task<bool> AssetsProvider::IsCached(std::vector<std::string> keys) {
  std::vector<Task<bool>> tests;
  for (std::string& key : keys) tests.push_back(IsCached(std::move(key)));
  bool all = true;
  // The await stands before `&& all` on purpose: the other way round, the first false would
  // short-circuit and leave the remaining tests without being awaited.
  for (const Task<bool>& test : tests) all = co_await test && all;
  co_return all;
}

Task<DownloadResult> AssetsProvider::Download(std::string key, Progress progress) {
  if (progress) progress(0);
  // Set before the network test, so the crash key names the last download asked for, even one that
  // ended for want of a connection.
  SetCustomKey(std::string(CommonServices::CrashlyticsCustomKeys::LastAddressableDownload), key);
  if (!_networkService.IsNetworkReachable()) co_return DownloadResult::NoInternetError;
  const auto last = std::make_shared<float>(0.0f);
  try {
    co_await _catalog.Download(key, [progress, last](float fraction) {
      // Lets progress only rise: reports of 0.2, 0.1 and 0.5 reach the caller as 0.2 and 0.5. The
      // last value is held by shared pointer, so the callback does not depend on this coroutine's
      // frame.
      if (fraction <= *last) return;
      *last = fraction;
      if (progress) progress(fraction);
    });
  } catch (const std::exception&) {
    LogError(fmt::format("Failed to download assets by key '{}'", key), std::current_exception());
    co_return DownloadResult::UnknownError;
  }
  // Sent on success only, so the caller sees a full bar even if the catalogue's last report fell
  // short of 1. After a failure the progress stays where it was.
  if (progress) progress(1);
  co_return DownloadResult::Success;
}

Task<DownloadResult> AssetsProvider::TryDownload(std::string key, Progress progress) {
  // A failed cache test also gives false, so an unknown key goes on to `Download` and gets its
  // result from there. The key is copied here because it is still needed below.
  if (co_await IsCached(key)) {
    if (progress) progress(1);
    co_return DownloadResult::Success;
  }
  co_return co_await Download(std::move(key), std::move(progress));
}

Task<DownloadResult> AssetsProvider::TryDownload(std::vector<std::string> keys, Progress progress) {
  if (progress) progress(0);
  // Shared with the callbacks, which may report after this frame has gone.
  const auto fractions = std::make_shared<std::vector<float>>(keys.size(), 0.0f);
  std::vector<Task<DownloadResult>> downloads;
  for (size_t index = 0; index < keys.size(); ++index) {
    downloads.push_back(TryDownload(keys[index], [fractions, index, progress](float value) {
      // Drops reports that do not raise this key's share, among them the 0 with which `Download`
      // begins, so the mean never falls.
      if (value <= (*fractions)[index]) return;
      (*fractions)[index] = value;
      float sum = 0;
      for (const float fraction : *fractions) sum += fraction;
      // With two keys at 0.5 and 1 the caller gets 0.75. An empty key list creates no callbacks,
      // so this division never meets a size of zero.
      if (progress) progress(sum / float(fractions->size()));
    }));
  }
  DownloadResult result = DownloadResult::Success;
  // Goes on after a failure so that each download is awaited; `result` keeps the first failure and
  // ignores those after it.
  for (const Task<DownloadResult>& download : downloads) {
    const DownloadResult each = co_await download;
    if (result == DownloadResult::Success) result = each;
  }
  co_return result;
}

Task<bool> AssetsProvider::TryDownloadWithPopup(std::vector<std::string> keys, bool isGameStart) {
  // Tested before any popup is touched, so content that is already here causes no flicker on the
  // screen.
  if (co_await IsCached(keys)) co_return true;
  _popupsController.TemporaryHideLastPopup();
  // Brings the hidden popup back on whichever return ends the loop, so it stays hidden across
  // retries.
  const Disposable restore([this] { _popupsController.RestoreLastPopup({}); });
  for (;;) {
    // Stays as it is when the network is out of reach, which skips the loader and goes straight to
    // the no-connection popup.
    DownloadResult result = DownloadResult::NoInternetError;
    if (_networkService.IsNetworkReachable()) {
      result = co_await _popupsController.ShowAreaLoaderPopup(
          keys,
          [this](std::vector<std::string> all, std::function<void(float)> progress) {
            return TryDownload(std::move(all), std::move(progress));
          },
          isGameStart);
    }
    if (result == DownloadResult::Success) co_return true;
    const Core::Popup::Result answer = co_await _popupsController.ShowNoConnectionPopup(result, isGameStart);
    // At game start even Close leads to another round, so the loop then ends only with success.
    if (answer == Core::Popup::Result::Close && !isGameStart) co_return false;
  }
}

Task<bool> AssetsProvider::TryGetUpdates() {
  if (!_networkService.IsNetworkReachable()) co_return false;
  std::optional<std::vector<std::string>> changed;
  try {
    changed = co_await _catalog.CheckForUpdates();
    // No answer at all is a failure, unlike an empty list, which means that nothing changed and
    // returns true below without an update.
    if (!changed) throw std::runtime_error("no answer");
  } catch (const std::exception&) {
    LogError("Failed to check catalog updates", std::current_exception());
    co_return false;
  }
  if (changed->empty()) co_return true;
  try {
    if (!co_await _catalog.Update(*changed)) throw std::runtime_error("the update was refused");
  } catch (const std::exception&) {
    LogError("Failed to update catalogs", std::current_exception());
    co_return false;
  }
  co_return true;
}

// Waits for the cache one drawn frame at a time, as its folder is read only after that.
Task<> AssetsProvider::RemoveMissedBundles() {
  while (!_catalog.IsCacheReady()) co_await Yield(FramePhase::Draw);
  std::error_code fault;
  const std::filesystem::path folder = _catalog.CacheFolder();
  // The overload with an error code reports a missing or unreadable folder as false instead of
  // throwing, which matters because this test stands outside the try block.
  if (folder.empty() || !std::filesystem::is_directory(folder, fault)) co_return;
  try {
    co_await _catalog.RemoveMissedContent();
  } catch (const std::exception&) {
    LogError("Failed to remove missed bundles", std::current_exception());
  }
}

}  // namespace Kelvane::Zovavod
