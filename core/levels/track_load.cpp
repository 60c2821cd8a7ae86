/*
 * Brings a track's cached level packs up to date from the app's archives and a server. Start reads
 * the manifests, plans what each source must deliver and leaves DeliverAll running, so waiting for
 * a pack makes sense only once Start has ended. The two passes share _wanted, _delivered and the
 * cache folder, and a stored server pack takes precedence over the app's. WriteManifest then
 * records the result, after both passes.
 */
#include "core/levels/track_load.hpp"

#include <nlohmann/json.hpp>

#include "core/profile/levels_info.hpp"
#include "engine/assets/assets.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/log.hpp"
#include "engine/base/strings.hpp"
#include "engine/describe/json.hpp"
#include "engine/host/files.hpp"
#include "engine/host/host.hpp"
#include "engine/host/http.hpp"
#include "libs/utilities/embedded_assets.hpp"

namespace Kelvane::Core {

namespace {

std::string ShippedName(std::string_view tag, std::string_view fileName) {
  return fmt::format("Levels/{}/{}", tag, fileName);
}

}  // namespace

// The tag names a folder that Remove deletes with all its contents, so it is checked before a path
// is built from it.
TrackCache::TrackCache(std::string tag) : _tag(std::move(tag)) { LevelPacks::RequireValidTag(_tag); }

std::filesystem::path TrackCache::Root() { return Host::Current().DataFolder() / "cloud_levels"; }

bool TrackCache::TryExtractToFolder(PackRange range) const {
  const auto path = PathOf(LevelPacks::ArchiveName(range));
  const auto archive = Files::ReadText(path);
  if (!archive) return false;
  std::vector<Zip::Entry> levels;
  try {
    levels = LevelPacks::Unpack(*archive, range);
  } catch (const IoError& damage) {
    Log::Warning(fmt::format("Dropping {}: {}", path.string(), damage.what()));
  }
  // The views point into levels, which must stay alive until the files are written. After damage
  // both are empty, and the result is false.
  std::map<std::string, std::string_view> files;
  for (const Zip::Entry& level : levels) files[level.Name] = level.Contents;
  Files::WriteAllAtomically(path.parent_path(), files);
  std::filesystem::remove(path);
  return !levels.empty();
}

void TrackCache::Remove() const { std::filesystem::remove_all(Root() / _tag); }

TrackLoad::TrackLoad(TrackCache cache, LevelsInfo& track, Settings settings)
    : _cache(std::move(cache)), _track(track), _settings(std::move(settings)) {}

bool TrackLoad::IsShipped(std::string_view tag) {
  try {
    LevelPacks::RequireValidTag(tag);
  } catch (const ArgumentError&) {
    return false;
  }
  return Assets::Current().HasFile(ShippedName(tag, LevelPacks::ManifestName(tag)));
}

Task<> TrackLoad::Start() {
  // Completes Finished() even if a step below throws; otherwise it passes to DeliverAll and fires
  // when that ends.
  Disposable finishing([finished = _finished] { finished.TrySetResult(); });
  ReadManifests();
  if (const auto text = co_await Download(LevelPacks::ManifestName(_cache.Tag())))
    _remote = CloudLevelsInfo::TryParse(*text);
  Plan();
  DeliverAll(std::move(finishing)).Forget();
}

// Report takes a settled pack out of _wanted, so an absent one is done or was never queued. Before
// Plan has run, the wait also ends at once.
Task<> TrackLoad::WaitForPack(PackRange range) const {
  return _wanted.contains(range) ? _wanted.at(range).Done.GetTask() : Task<>();
}

void TrackLoad::ReadManifests() {
  const std::string name = LevelPacks::ManifestName(_cache.Tag());
  const std::string builtInText = ReadBuiltIn(name).value_or("");
  const auto builtIn = CloudLevelsInfo::TryParse(builtInText);
  if (!builtIn) throw IoError(fmt::format("The app has no levels for the track \"{}\"", _cache.Tag()));
  Files::WriteAtomically(_cache.PathOf(LevelPacks::LocalManifestName(_cache.Tag())), builtInText);

  const auto cached = CloudLevelsInfo::TryParse(Files::ReadText(_cache.PathOf(name)).value_or(""));
  _builtIn = *builtIn;
  // Without a readable cached manifest the built-in one stands in, and the flag below is set. It
  // is also set for 100 cached and 120 built-in levels, but not for equal counts.
  _cached = cached.value_or(_builtIn);
  _isBuiltInNewer = !cached || _builtIn.Count > _cached.Count;
  _track.LevelsCount = std::max(_builtIn.Count, _cached.Count);
}

void TrackLoad::Plan() {
  if (_remote && _remote->Count < _builtIn.Count) _remote.reset();
  if (_remote) {
    _track.LevelsCount = std::max(_track.LevelsCount, _remote->Count);
    for (const auto& [range, hash] : _remote->PackInfo) {
      // Newer built-in packs are what the cache is about to hold, so the remote hash is compared
      // with theirs. A pack unknown there has no hash and is fetched.
      const bool isOnDevice = _isBuiltInNewer ? _builtIn.HashOf(range) == hash : _cached.HashOf(range) == hash;
      if (!isOnDevice) Want(_serverQueue, range);
    }
  }
  if (!_isBuiltInNewer) return;
  // Also what the server is about to replace, since the download may fail; but not what it has replaced before.
  for (const auto& [range, hash] : _builtIn.PackInfo) {
    const auto cachedHash = _cached.HashOf(range);
    // With built-in hash a and both cached and remote b, the cache already took the server's
    // version, which the app's pack must not overwrite.
    const bool wasReplaced = _remote && cachedHash && cachedHash != hash && cachedHash == _remote->HashOf(range);
    if (!wasReplaced) Want(_builtInQueue, range);
  }
}

void TrackLoad::Want(std::vector<PackRange>& queue, PackRange range) {
  queue.push_back(range);
  // A pack queued for both sources counts 2, so one failure does not end the wait while the other
  // may still deliver.
  ++_wanted[range].SourcesToReport;
}

Task<> TrackLoad::DeliverAll(Disposable finishing) {
  const Disposable finishOnExit = std::move(finishing);
  co_await WhenAll(RunPass(_builtInQueue, &TrackLoad::DeliverBuiltIn),
                   RunPass(_serverQueue, &TrackLoad::DeliverFromServer));
  WriteManifest();
}

Task<> TrackLoad::RunPass(std::vector<PackRange> queue, Delivery deliver) {
  const auto findPackOf = [&](int level) {
    return std::ranges::find_if(queue, [level](PackRange range) { return range.Contains(level); });
  };
  // With level 25, a pack size of 20 and packs 1-20, 21-40 and 41-60 queued, the order becomes
  // 21-40, 41-60, 1-20, and only the first is unpacked. If 21-40 is not queued, level 45 is tried
  // and 41-60 leads. If neither is found, the order stays and no pack is unpacked.
  auto first = findPackOf(_track.CurrentLevelNumber());
  if (first == queue.end()) first = findPackOf(_track.CurrentLevelNumber() + _settings.PackSize);
  bool unpack = first != queue.end();
  std::rotate(queue.begin(), first, queue.end());
  for (const PackRange range : queue) {
    co_await (this->*deliver)(range, std::exchange(unpack, false));
    co_await NextFrame();
  }
}

Task<> TrackLoad::DeliverBuiltIn(PackRange range, bool unpack) {
  // The server's pack was stored first and its report removed the entry. Going on would overwrite
  // that pack and make at() in Report throw.
  if (!_wanted.contains(range)) co_return;
  // The app's own levels have passed the level tools' checks when it was built.
  if (Store(range, ReadBuiltIn(LevelPacks::ArchiveName(range)), unpack, nullptr)) {
    _delivered[range] = _builtIn.PackInfo.at(range);
    // A pack that the cache did not list falls back to its own new hash, so it is not announced as
    // updated.
    if (_cached.HashOf(range).value_or(_delivered[range]) != _delivered[range]) _settings.OnPackUpdated(range);
  }
  Report(range, false);
}

Task<> TrackLoad::DeliverFromServer(PackRange range, bool unpack) {
  const bool isStored = Store(range, co_await Download(LevelPacks::ArchiveName(range)), unpack, _settings.Check);
  if (isStored) {
    _delivered[range] = _remote->PackInfo.at(range);
    _settings.OnPackUpdated(range);
  } else {
    _hasFailedDownload = true;
    _settings.LogError(fmt::format("!!!! {} levels: LoadLevelsFromServer loaded data is failed for key {} {}",
                                   _cache.Tag(), range.From, range.To));
  }
  // A stored server pack settles the wait at once, even if the app's copy is still queued; a
  // failed one leaves it open for that copy.
  Report(range, isStored);
}

bool TrackLoad::Store(PackRange range, const std::optional<std::string>& archive, bool unpack,
                      const LevelDocumentCheck* check) {
  if (!archive) return false;
  try {
    // Checking must come before the write, which replaces the old pack.
    for (const Zip::Entry& level : LevelPacks::Unpack(*archive, range))
      LevelPacks::CheckLevel(check, level.Name, level.Contents);
    Files::WriteAtomically(_cache.PathOf(LevelPacks::ArchiveName(range)), *archive);
    return !unpack || _cache.TryExtractToFolder(range);
  } catch (const IoError& failure) {
    _settings.LogError(failure.what());
    return false;
  }
}

void TrackLoad::Report(PackRange range, bool isFinal) {
  if (--_wanted.at(range).SourcesToReport == 0 || isFinal) _wanted.extract(range).mapped().Done.TrySetResult();
}

void TrackLoad::WriteManifest() {
  std::map packs = _delivered;
  // insert skips ranges already present, so a delivered hash wins over the cached one for the same
  // pack.
  packs.insert(_cached.PackInfo.begin(), _cached.PackInfo.end());
  // The count must not cover levels beyond a pack that never came.
  const auto isAdditional = [&](const auto& pack) {
    return !_cached.HashOf(pack.first) && !_builtIn.HashOf(pack.first);
  };
  // Say 40 levels are known, 41-60 fails and 61-80 arrives: without this the count would be 80
  // with a gap; with it the count returns to 40.
  if (_hasFailedDownload) std::erase_if(packs, isAdditional);

  CloudLevelsInfo result;
  for (const auto& [range, hash] : packs) {
    result.PackInfo[range] = hash;
    result.Count = std::max(result.Count, range.To);
  }
  _track.LevelsCount = result.Count;
  if (!_delivered.empty())
    Files::WriteAtomically(_cache.PathOf(LevelPacks::ManifestName(_cache.Tag())), WriteJson(result));
}

std::optional<std::string> TrackLoad::ReadBuiltIn(std::string_view fileName) const {
  return Utilities::EmbeddedAssets::LoadTextFileFromStreamingAssets(ShippedName(_cache.Tag(), fileName));
}

Task<std::optional<std::string>> TrackLoad::Download(std::string fileName) {
  // Having no link is a valid setup: nothing is logged, and without a remote manifest the server
  // queue stays empty.
  if (_settings.Link.empty()) co_return std::nullopt;
  const std::string url = Strings::Replace(Strings::Replace(_settings.Link, "{0}", _cache.Tag()), "{1}", fileName);
  // No file of a track, its manifest or a pack, may be larger than a pack.
  HttpResponse response = co_await Http::Get(
      {.Url = url, .TimeoutSeconds = _settings.TimeoutSeconds, .SizeCap = LevelPacks::MostPackBytes});
  if (response.Succeeded()) co_return std::move(response.Body);
  const bool isProtocolError = response.Result == HttpResult::ProtocolError;
  _settings.LogError(fmt::format(": {}: {}", isProtocolError ? "ProtocolError" : "Error", response.ErrorText));
  co_return std::nullopt;
}

}  // namespace Kelvane::Core
