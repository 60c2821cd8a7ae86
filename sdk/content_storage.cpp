/*
 * Serves images and bundles from four stores: a remote and a local one for each kind. Setup builds
 * them together and ResetStorage drops them together, and between the two each public call reaches
 * them through Ready, which throws when they are absent. A load first decides whether the address
 * names a shipped file, then tries the remote store, and turns to the shipped copy when the result
 * is neither a success nor a cancellation. The overlay gets the same behaviour through an adapter
 * that forwards to the public functions.
 */
#include <filesystem>

#include "engine/host/host.hpp"
#include "sdk/facade_detail.hpp"
#include "sdk/storage/creative_storage.hpp"
#include "sdk/tovrik_manager.hpp"

// The facade over the creative caches: remote first, then the copy shipped with the app.

namespace Kelvane::Tovrik {
namespace {

namespace fs = std::filesystem;

// Empty pointers mean that the storage is not set up.
struct StorageState {
  std::shared_ptr<TextureRemoteStorage> RemoteTextures;
  std::unique_ptr<TextureLocalStorage> LocalTextures;
  std::shared_ptr<BundleRemoteStorage> RemoteBundles;
  std::unique_ptr<BundleLocalStorage> LocalBundles;
};

// Built on first use and kept for the life of the process; a reset empties its members and leaves
// the object in place.
StorageState& State() {
  static StorageState state;
  return state;
}

// Testing one pointer is enough, since Setup fills and ResetStorage clears all four in one go.
StorageState& Ready() {
  StorageState& state = State();
  if (!state.RemoteTextures) throw TovrikNotInitializedException("Storage");
  return state;
}

/// Keeps what an older version of the SDK downloaded. A folder that cannot be moved or deleted is left, and the SDK
/// starts all the same.
void MoveOldCacheFolder() {
  const fs::path data = Host::Current().DataFolder();
  const fs::path old = data / "kelvane.tovrik";
  const fs::path current = data / "com.kelvane.tovrik";
  std::error_code fault;
  // The error-code overloads report instead of throwing. A check that fails reads as "no such
  // folder" and ends the move without a log line.
  if (!fs::exists(old, fault)) return;
  // The old folder is moved only when nothing has taken the new name. If both exist, the new one
  // wins and the old one is deleted.
  if (!fs::exists(current, fault)) {
    fs::rename(old, current, fault);
  } else {
    fs::remove_all(old, fault);
  }
  if (fault) TovrikManager::LogError("Can't move the old cache folder " + old.string() + ": " + fault.message());
}

// A cancelled load keeps its own result, because the caller has withdrawn and a shipped copy would
// hide that. Other codes lead to the fallback.
bool KeepsRemote(StorageResultCode code) {
  return code == StorageResultCode::Success || code == StorageResultCode::Canceled;
}

/// An address without a scheme names a shipped creative, and is never fetched.
bool NamesShippedCreative(std::string_view url) { return url.find(':') == std::string_view::npos; }

// The strings are taken by value because a coroutine outlives the call that started it, and the
// address is needed again after the wait.
Task<TextureHandle> LoadOrDefault(std::string url, double timeout, CancellationToken cancellation, IVec2 shownAt) {
  StorageState& state = Ready();
  // "banner.png" has no colon and ends here, without touching the remote store or using the
  // timeout.
  if (NamesShippedCreative(url)) co_return state.LocalTextures->GetFromStreamingAssets(url);
  TextureHandle remote = co_await state.RemoteTextures->Load(url, timeout, cancellation, shownAt);
  if (KeepsRemote(remote.Code())) co_return remote;
  co_return State().LocalTextures->GetFromStreamingAssets(url);
}

// The same path as for images, without a display size.
Task<BundleHandle> LoadBundleOrDefault(std::string url, double timeout, CancellationToken cancellation) {
  StorageState& state = Ready();
  if (NamesShippedCreative(url)) co_return state.LocalBundles->GetFromStreamingAssets(url);
  BundleHandle remote = co_await state.RemoteBundles->Load(url, timeout, cancellation);
  if (KeepsRemote(remote.Code())) co_return remote;
  co_return State().LocalBundles->GetFromStreamingAssets(url);
}

// Holds no state, so one instance stays valid across resets; what it answers depends on the stores
// of the moment. It passes no cancellation token, leaving that to the defaults of the facade's
// functions.
class FacadeStorage final : public ICreativeStorage {
 public:
  Task<TextureHandle> LoadImage(std::string url, double timeout) override {
    return TovrikManager::Storage::LoadImage(std::move(url), timeout);
  }
  Task<BundleHandle> LoadBundle(std::string url, double timeout) override {
    return TovrikManager::Storage::LoadBundle(std::move(url), timeout);
  }
  bool ImageIsCached(const std::string& url) const override { return TovrikManager::Storage::ImageIsCached(url); }
  bool BundleIsCached(const std::string& url) const override { return TovrikManager::Storage::BundleIsCached(url); }
  bool HasDefaultCreative(const std::string& url) const override {
    return TovrikManager::Storage::HasDefaultCreative(url);
  }
  bool HasDefaultBundle(const std::string& url) const override { return TovrikManager::Storage::HasDefaultBundle(url); }
};

}  // namespace

ICreativeStorage& Detail::CreativeStorage() {
  static FacadeStorage storage;
  return storage;
}

// From here on, Ready throws until Setup runs again.
void Detail::ResetStorage() {
  State().RemoteTextures.reset();
  State().LocalTextures.reset();
  State().RemoteBundles.reset();
  State().LocalBundles.reset();
}

fs::path TovrikManager::Storage::CacheFolder() { return Host::Current().DataFolder() / "com.kelvane.tovrik"; }
fs::path TovrikManager::Storage::DefaultsFolder() { return fs::path(StreamingAssetsPath()) / "Tovrik"; }

// The old folder is dealt with first: once something exists under the current name, the old
// downloads would be deleted rather than moved.
void TovrikManager::Storage::Setup() {
  MoveOldCacheFolder();
  StorageState& state = State();
  state.RemoteTextures =
      std::make_shared<TextureRemoteStorage>(CacheFolder() / "textures", Host::Current().AssetFolder());
  state.LocalTextures = std::make_unique<TextureLocalStorage>(DefaultsFolder());
  state.RemoteBundles =
      std::make_shared<BundleRemoteStorage>(CacheFolder() / "bundles", Host::Current().AssetFolder(), Root());
  state.LocalBundles = std::make_unique<BundleLocalStorage>(DefaultsFolder());
}

Task<TextureHandle> TovrikManager::Storage::LoadImage(std::string url, double timeout, CancellationToken cancellation,
                                                      IVec2 shownAt) {
  // This function is not a coroutine, so a missing setup throws at the call itself and not through
  // the task.
  StorageState& state = Ready();
  // Until the first features have come, the first screens take the shipped pictures and wait for nothing.
  if (!Features::IsCurrentFeaturesParsed()) return FromResult(state.LocalTextures->GetFromStreamingAssets(url));
  // From here on the shipped picture is only the fallback.
  return LoadOrDefault(std::move(url), timeout, std::move(cancellation), shownAt);
}

TextureHandle TovrikManager::Storage::LoadImageFromStreamingAssets(const std::string& url) {
  return Ready().LocalTextures->GetFromStreamingAssets(url);
}

// True when either of the remote store's two checks finds it, so a download can be skipped. For a
// shipped name, the question becomes whether the app carries the file.
bool TovrikManager::Storage::ImageIsCached(const std::string& url) {
  const StorageState& state = Ready();
  if (NamesShippedCreative(url)) return HasDefaultCreative(url);
  return state.RemoteTextures->IsStoredInCache(url) || state.RemoteTextures->IsCachedOnDisk(url);
}

// Only asks whether the address can be turned into a shipped one; nothing is loaded.
bool TovrikManager::Storage::HasDefaultCreative(const std::string& url) {
  return Ready().LocalTextures->FormatStreamingAssetsUrl(url).has_value();
}

// Unlike images, bundles do not wait for the features to be parsed: a remote address goes to the
// remote store at once.
Task<BundleHandle> TovrikManager::Storage::LoadBundle(std::string url, double timeout, CancellationToken cancellation) {
  return LoadBundleOrDefault(std::move(url), timeout, std::move(cancellation));
}

bool TovrikManager::Storage::BundleIsCached(const std::string& url) {
  const StorageState& state = Ready();
  if (NamesShippedCreative(url)) return HasDefaultBundle(url);
  return state.RemoteBundles->IsStoredInCache(url) || state.RemoteBundles->IsCachedOnDisk(url);
}

BundleHandle TovrikManager::Storage::LoadBundleFromStreamingAssets(const std::string& url) {
  return Ready().LocalBundles->GetFromStreamingAssets(url);
}

bool TovrikManager::Storage::HasDefaultBundle(const std::string& url) {
  return Ready().LocalBundles->FormatStreamingAssetsUrl(url).has_value();
}

}  // namespace Kelvane::Tovrik
