/*
 * Keeps remote asset bundles in a cache folder and layers them over the shipped content. Public
 * calls first run `Open`, which loads the cached catalogues and the records of checked bundles.
 * `CheckForUpdates` puts new catalogue texts aside in `_fetched`, and `Update` makes the chosen
 * ones current. `Download` sends each missing bundle through `Fetch`, which stages it on a worker
 * and has `Install` move it into place. Whenever the catalogues or the `_verified` hashes change,
 * `Publish` hands the asset library a new list of folders.
 */
#include "engine/assets/remote_catalog.hpp"

#include <map>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/assets/assets.hpp"
#include "engine/async/waits.hpp"
#include "engine/async/worker.hpp"
#include "engine/base/log.hpp"
#include "engine/describe/type.hpp"
#include "engine/host/files.hpp"
#include "engine/host/http.hpp"
#include "engine/host/md5.hpp"
#include "engine/host/zip.hpp"

namespace Kelvane {
namespace {

namespace fs = std::filesystem;

// Counts accepted bundles only, so entries that are left out use up none of it.
constexpr size_t MostBundles = 10000;
/// A bundle's name names its folder, its record and their drafts ("temp_" and the name, the name and a number), each
/// within the file system's 255 bytes.
constexpr size_t MostNameLength = 200;
/// How `Files` names a file's draft beside it.
constexpr std::string_view DraftPrefix = "temp_";
// Bounds one bundle's labels and addresses together, not each list.
constexpr size_t MostNames = 100000;
// 16 MiB, for a fetched catalogue and for its cached copy alike, so what was taken once can be
// read back.
constexpr size_t MostCatalogBytes = size_t{16} << 20;
constexpr float CatalogTimeout = 30;
constexpr float BundleTimeout = 300;

/// A name of the asset folder: relative, and climbing nowhere.
bool IsAssetName(std::string_view name) {
  const fs::path path(name);
  return !name.empty() && path.is_relative() && !path.has_root_name() && name.find('\\') == std::string_view::npos &&
         std::ranges::none_of(path, [](const fs::path& step) { return step == ".." || step == "."; });
}

// The cast matters: `isxdigit` is undefined for a negative `char`, which a byte above 127 can be.
// Both letter cases pass.
bool IsHash(std::string_view hash) {
  return hash.size() == 64 && std::ranges::all_of(hash, [](char c) { return std::isxdigit((unsigned char)c) != 0; });
}

/// An absolute address stays; another is taken relative to the catalogue's own folder.
std::string Resolve(const std::string& url, const std::string& catalogUrl) {
  if (url.find("://") != std::string::npos) return url;
  // Keeps the catalogue's address through its last slash, so a catalogue at packs/list.json turns
  // "a.zip" into packs/a.zip. Without a slash, `npos + 1` wraps to 0 and the name stands alone.
  return catalogUrl.substr(0, catalogUrl.rfind('/') + 1) + url;
}

/// Why a bundle cannot be used, or nothing when it can.
std::optional<std::string> FaultOf(const CatalogBundle& bundle) {
  if (!Files::IsPlainName(bundle.Name) || bundle.Name.starts_with('.')) return "its name is not a plain file name";
  if (bundle.Name.size() > MostNameLength) return fmt::format("its name is longer than {} bytes", MostNameLength);
  // A size above zero keeps the total that `Download` divides by above zero, and lets `Fetch` turn
  // the size into an unsigned cap unchanged.
  if (bundle.Size <= 0 || bundle.Size > RemoteAssetCatalog::MostBundleBytes) return "its size is out of range";
  if (!IsHash(bundle.Hash)) return "its hash is not a SHA-256";
  // Runs after `Resolve`, so a relative address has become a full one by now; an empty one fails
  // here.
  if (!bundle.Url.starts_with("http://") && !bundle.Url.starts_with("https://")) return "its address is not a web one";
  if (bundle.Labels.size() + bundle.Addresses.size() > MostNames) return "it has too many names";
  if (!std::ranges::all_of(bundle.Labels, [](const std::string& label) { return !label.empty(); }))
    return "it has an empty label";
  if (!std::ranges::all_of(bundle.Addresses, IsAssetName)) return "an address leads out of the asset folder";
  return std::nullopt;
}

// Hashes are compared as plain strings, so they must all have one letter case.
std::string Lowered(std::string text) {
  std::ranges::transform(text, text.begin(), [](char c) { return static_cast<char>(std::tolower((unsigned char)c)); });
  return text;
}

}  // namespace

void CatalogBundle::Describe(Type<CatalogBundle>& type) {
  type.Field("Name", &CatalogBundle::Name);
  type.Field("Url", &CatalogBundle::Url);
  type.Field("Size", &CatalogBundle::Size);
  type.Field("Hash", &CatalogBundle::Hash);
  type.Field("Labels", &CatalogBundle::Labels);
  type.Field("Addresses", &CatalogBundle::Addresses);
}

void CatalogDocument::Describe(Type<CatalogDocument>& type) { type.Field("Bundles", &CatalogDocument::Bundles); }

std::optional<CatalogDocument> ReadCatalog(std::string_view text, const std::string& url,
                                           std::vector<std::string>& skipped) {
  CatalogDocument read;
  try {
    // A root that is not an object fails the whole document, where a bad entry costs only itself.
    if (!ParseJson(text).is_object()) throw Error("it is not a record");
    for (const std::string& note : ReadJson(read, text, {.LenientEntries = true}))
      skipped.push_back(fmt::format("{}: {}", url, note));
  } catch (const std::exception& error) {
    skipped.push_back(fmt::format("{}: {}", url, error.what()));
    return std::nullopt;
  }
  CatalogDocument document;
  std::set<std::string> names;
  for (CatalogBundle& bundle : read.Bundles) {
    bundle.Hash = Lowered(bundle.Hash);
    // An empty address stays empty so that `FaultOf` refuses it; resolved, it would become the
    // catalogue's own folder and pass as a web address.
    if (!bundle.Url.empty()) bundle.Url = Resolve(bundle.Url, url);
    std::optional<std::string> fault = FaultOf(bundle);
    if (!fault && document.Bundles.size() == MostBundles) fault = "the catalogue has too many bundles";
    // Evaluated last, so a faulty bundle never claims its name: if the first of two "forest"
    // entries has a bad hash, the second can still be accepted.
    if (!fault && !names.insert(bundle.Name).second) fault = "another bundle has its name";
    if (fault) {
      skipped.push_back(fmt::format("{}: the bundle \"{}\" is left out: {}", url, bundle.Name, *fault));
    } else {
      document.Bundles.push_back(std::move(bundle));
    }
  }
  return document;
}

// Touches neither the disk nor the address function; both wait for `Open`.
RemoteAssetCatalog::RemoteAssetCatalog(fs::path cacheFolder, std::function<std::vector<std::string>()> catalogs)
    : _folder(std::move(cacheFolder)), _urls(std::move(catalogs)) {}

// A digest gives a file name of fixed length, whatever characters the address contains.
fs::path RemoteAssetCatalog::CachedCatalogPath(const std::string& url) const {
  return _folder / "catalogs" / (Md5(url) + ".json");
}

// Later calls return early, apart from publishing again when the current `Assets` object is
// another one.
void RemoteAssetCatalog::Open() {
  if (_opened) {
    // A new library knows nothing of the downloads yet.
    if (_publishedTo != &Assets::Current()) Publish();
    return;
  }
  _opened = true;
  std::error_code ignored;
  // What a run that was cut off left half unpacked.
  fs::remove_all(_folder / "staging", ignored);
  std::set<std::string> names;
  // Only addresses configured now are read; a cached catalogue of a dropped address is ignored.
  // One that was never cached contributes nothing until `CheckForUpdates` and `Update` have taken
  // it.
  for (const std::string& url : _urls()) {
    const std::optional<std::string> text = Files::ReadText(CachedCatalogPath(url), MostCatalogBytes);
    if (!text) continue;
    std::vector<std::string> skipped;
    std::optional<CatalogDocument> document = ReadCatalog(*text, url, skipped);
    for (const std::string& note : skipped) Log::Warning(fmt::format("The cached catalogue {}", note));
    if (!document) continue;
    // A bundle that an earlier catalogue names is that catalogue's.
    std::erase_if(document->Bundles, [&](const CatalogBundle& bundle) { return !names.insert(bundle.Name).second; });
    // The raw text is kept because `CheckForUpdates` compares it with the server's next answer.
    _catalogs.push_back({url, *text, std::move(document->Bundles)});
  }
  for (const fs::path& record : Files::List(_folder / "verified")) {
    const std::string name = record.filename().string();
    const std::optional<std::string> hash = Files::ReadText(record, 64);
    // A record counts only beside its bundle's folder. The archive is not hashed again: `Install`
    // writes the record last, so its presence vouches for the unpacked files.
    if (hash && IsHash(*hash) && fs::is_directory(_folder / "bundles" / name, ignored)) _verified[name] = *hash;
  }
  Publish();
}

std::vector<CatalogBundle> RemoteAssetCatalog::Bundles() {
  Open();
  std::vector<CatalogBundle> bundles;
  for (const Catalog& catalog : _catalogs)
    bundles.insert(bundles.end(), catalog.Bundles.begin(), catalog.Bundles.end());
  return bundles;
}

// The pointers lead into `_catalogs` and hold only until `Update` changes it, so do not keep them
// across a `co_await`.
std::vector<const CatalogBundle*> RemoteAssetCatalog::BundlesOf(const std::string& key) {
  Open();
  std::vector<const CatalogBundle*> bundles;
  if (key.empty()) return bundles;
  // The slash makes a key match whole folder names: "ui" finds "ui/icon.png" but not
  // "uikit/icon.png".
  const std::string folder = key + "/";
  for (const Catalog& catalog : _catalogs) {
    for (const CatalogBundle& bundle : catalog.Bundles) {
      if (std::ranges::find(bundle.Labels, key) != bundle.Labels.end() ||
          std::ranges::any_of(bundle.Addresses, [&](const std::string& address) {
            return address == key || address.starts_with(folder);
          })) {
        bundles.push_back(&bundle);
      }
    }
  }
  return bundles;
}

// Compares the hash as well as the name, so a bundle whose catalogue entry gets a new hash counts
// as missing until it is downloaded again.
bool RemoteAssetCatalog::IsCached(const CatalogBundle& bundle) const {
  const auto verified = _verified.find(bundle.Name);
  return verified != _verified.end() && verified->second == bundle.Hash;
}

// Builds the whole list anew, in catalogue order. A folder whose checked hash differs from the
// catalogue's is left off, even while its files are still on disk.
void RemoteAssetCatalog::Publish() {
  std::vector<fs::path> folders;
  for (const Catalog& catalog : _catalogs) {
    for (const CatalogBundle& bundle : catalog.Bundles) {
      if (IsCached(bundle)) folders.push_back(_folder / "bundles" / bundle.Name);
    }
  }
  _publishedTo = &Assets::Current();
  _publishedTo->SetDownloadedFolders(std::move(folders));
}

Task<std::optional<int64_t>> RemoteAssetCatalog::GetDownloadSize(std::string key) {
  co_return GetDownloadSizeSync(key);
}

// The refusal is tied to the hash, so a catalogue that gives the bundle a new hash lifts it. One
// refused bundle is enough to move the whole key to the shipped content, provided that has the
// key.
bool RemoteAssetCatalog::ShipsInstead(const std::string& key, const std::vector<const CatalogBundle*>& bundles) {
  const bool refused = std::ranges::any_of(bundles, [this](const CatalogBundle* bundle) {
    const auto found = _refused.find(bundle->Name);
    return found != _refused.end() && found->second == bundle->Hash;
  });
  return refused && _shipped.GetDownloadSizeSync(key).has_value();
}

std::optional<int64_t> RemoteAssetCatalog::GetDownloadSizeSync(const std::string& key) {
  const std::vector<const CatalogBundle*> bundles = BundlesOf(key);
  if (bundles.empty() || ShipsInstead(key, bundles)) return _shipped.GetDownloadSizeSync(key);
  int64_t size = 0;
  // Counts only what is still to come: with a cached bundle of 3 MB and a missing one of 5 MB the
  // answer is 5 MB, and with both cached it is 0.
  for (const CatalogBundle* bundle : bundles) size += IsCached(*bundle) ? 0 : bundle->Size;
  return size;
}

Task<> RemoteAssetCatalog::Download(std::string key, std::function<void(float)> progress) {
  // Holds copies, since an `Update` during one of the waits below could leave pointers into the
  // catalogues dangling.
  std::vector<CatalogBundle> missing;
  for (const CatalogBundle* bundle : BundlesOf(key)) {
    if (!IsCached(*bundle)) missing.push_back(*bundle);
  }
  if (missing.empty() || ShipsInstead(key, BundlesOf(key))) {
    // Nothing of it is remote, or all of it is here, or the shipped copy stands in for a bundle that was refused.
    if (BundlesOf(key).empty() || !missing.empty()) co_await _shipped.Download(key, progress);
    co_return;
  }
  int64_t total = 0;
  for (const CatalogBundle& bundle : missing) total += bundle.Size;
  int64_t done = 0;
  for (const CatalogBundle& bundle : missing) {
    const int64_t size = bundle.Size;
    bool shipsInstead = false;
    try {
      co_await Fetch(bundle, [progress, done, size, total](float fraction) {
        // Weighs each bundle by its bytes: with bundles of 100 and 300 bytes, half of the second
        // gives (100 + 150) / 400 = 0.625.
        if (progress) progress(static_cast<float>(static_cast<double>(done + fraction * size) / total));
      });
    } catch (const AssetError&) {
      // A failed request leaves no mark in `_refused`, so by itself it is rethrown; a refused
      // archive leads to the shipped copy if there is one. The bundles are looked up afresh
      // because the catalogues may have changed during the wait.
      shipsInstead = ShipsInstead(key, BundlesOf(key));
      if (!shipsInstead) throw;
      Log::Warning(fmt::format("\"{}\" is read from the shipped content for this run in place of its bundle", key));
    }
    // Stands outside the handler because C++ forbids `co_await` inside a `catch` block.
    if (shipsInstead) co_return co_await _shipped.Download(key, progress);
    done += size;
  }
}

Task<> RemoteAssetCatalog::Fetch(CatalogBundle bundle, std::function<void(float)> progress) {
  co_await WaitUntil([this] { return _requests < _maxRequests; });
  // Follows the check with no suspension in between, so another coroutine on the same thread
  // cannot take the slot first.
  ++_requests;
  HttpResponse response;
  {
    // Gives the slot back at the end of this block, also when the request throws. Unpacking and
    // installing therefore hold up no other download.
    const Disposable slot([this] { --_requests; });
    response = co_await Http::Get({.Url = bundle.Url,
                                   .TimeoutSeconds = BundleTimeout,
                                   .SizeCap = static_cast<size_t>(bundle.Size),
                                   .OnProgress = progress});
  }
  // Thrown before anything is marked as refused, so a later `Download` may try the bundle again.
  if (!response.Succeeded()) {
    throw AssetError(fmt::format("Bundle \"{}\" could not be downloaded from {}: {}", bundle.Name, bundle.Url,
                                 response.ErrorText.empty() ? std::string("no answer") : response.ErrorText));
  }
  // Checking, unpacking and writing a bundle of many files takes seconds: the workers do it, off the frame.
  const fs::path staging = _folder / "staging" / fmt::format("{}.{}", bundle.Name, ++_staged);
  // Shared, so that copying the job copies a pointer and not up to 256 MiB of archive.
  auto archive = std::make_shared<const std::string>(std::move(response.Body));
  std::vector<std::string> warnings;
  try {
    // The job holds its own copies and `Stage` is static, so the worker touches no member of this
    // object.
    warnings = co_await OffFrame<std::vector<std::string>>(
        [bundle, archive, staging] { return Stage(bundle, *archive, staging); });
  } catch (const AssetError& refusal) {
    // Its archive is wrong, and would be the next time it came: it is not asked for again in this run.
    _refused[bundle.Name] = bundle.Hash;
    Log::Warning(fmt::format("Bundle \"{}\" is refused: {}", bundle.Name, refusal.what()));
    throw;
  }
  for (const std::string& warning : warnings) Log::Warning(warning);
  // The catalogue may have changed while it came.
  if (std::ranges::none_of(
          Bundles(), [&](const CatalogBundle& each) { return each.Name == bundle.Name && each.Hash == bundle.Hash; })) {
    // The staged files belong to no current entry, and `Install` will not take them, so they are
    // removed here.
    co_await Discard(staging);
    throw AssetError(fmt::format("Bundle \"{}\" is no longer the one that its catalogue names", bundle.Name));
  }
  co_await Install(bundle, staging);
  if (progress) progress(1);
}

// Checks from cheap to costly: the size, then the hash, then unpacking. Files are written only
// once all three have passed.
std::vector<std::string> RemoteAssetCatalog::Stage(const CatalogBundle& bundle, const std::string& archive,
                                                   const fs::path& staging) {
  // The request's cap bounds the size only from above; this also catches an answer that is too
  // short.
  if (static_cast<int64_t>(archive.size()) != bundle.Size) {
    throw AssetError(fmt::format("Bundle \"{}\" from {} has {} bytes where its catalogue says {}", bundle.Name,
                                 bundle.Url, archive.size(), bundle.Size));
  }
  if (Sha256(archive) != bundle.Hash) {
    throw AssetError(
        fmt::format("Bundle \"{}\" from {} does not have the hash that its catalogue gives", bundle.Name, bundle.Url));
  }
  std::vector<Zip::Entry> entries;
  try {
    entries = Zip::Unpack(archive, static_cast<size_t>(MostBundleBytes), MostBundleFiles);
  } catch (const IoError& error) {
    // Turned into an `AssetError` because that is the type by which `Fetch` recognises a refused
    // archive.
    throw AssetError(fmt::format("Bundle \"{}\" from {} is not an archive: {}", bundle.Name, bundle.Url, error.what()));
  }
  std::vector<std::string> warnings;
  // By folder, so that the disk is waited for once for many files.
  std::map<fs::path, std::map<std::string, std::string_view>> folders;
  for (const Zip::Entry& entry : entries) {
    // Folder entries need no work of their own, as folders follow from the paths of the files in
    // them.
    if (entry.Name.ends_with('/')) continue;
    if (!IsAssetName(entry.Name)) {
      warnings.push_back(
          fmt::format("Bundle \"{}\" from {}: its file \"{}\" leads out of the asset folder and is left out",
                      bundle.Name, bundle.Url, entry.Name));
      continue;
    }
    const fs::path path = staging / entry.Name;
    // When two entries have the same path, the later one replaces the earlier.
    folders[path.parent_path()][path.filename().string()] = entry.Contents;
  }
  try {
    constexpr size_t FilesAtOnce = 128;
    for (const auto& [folder, files] : folders) {
      std::map<std::string, std::string_view> some;
      // A name that another's draft would have is written after the others, alone, the shorter first.
      std::vector<std::pair<std::string, std::string_view>> alone;
      for (const auto& [name, contents] : files) {
        // The draft of "a" is "temp_a", so writing both in one batch could destroy the real
        // "temp_a".
        if (name.starts_with(DraftPrefix)) {
          alone.emplace_back(name, contents);
          continue;
        }
        some.emplace(name, contents);
        // `exchange` hands over the full batch and leaves an empty map for the next: 300 ordinary
        // files go out as 128, 128 and 44.
        if (some.size() == FilesAtOnce) Files::WriteAllAtomically(folder, std::exchange(some, {}));
      }
      if (!some.empty()) Files::WriteAllAtomically(folder, some);
      // The draft of "temp_a" is "temp_temp_a". Writing the shorter name first means its draft is
      // gone before a real file of that name is written.
      std::ranges::stable_sort(alone, {}, [](const auto& file) { return file.first.size(); });
      for (const auto& [name, contents] : alone) Files::WriteAtomically(folder / name, contents);
    }
    // An archive without usable files still needs a folder, or the rename in `Install` would have
    // no source.
    fs::create_directories(staging);
  } catch (...) {
    std::error_code ignored;
    // Errors of the clean-up are swallowed so that the exception that caused it is the one that
    // leaves.
    fs::remove_all(staging, ignored);
    throw;
  }
  return warnings;
}

Task<> RemoteAssetCatalog::Discard(fs::path staging) {
  co_await OffFrame<bool>([staging] {
    std::error_code ignored;
    fs::remove_all(staging, ignored);
    return true;
  });
}

Task<> RemoteAssetCatalog::Install(CatalogBundle bundle, fs::path staging) {
  // One bundle goes into place at a time, so that two downloads of one never swap its folder at once.
  co_await WaitUntil([this] { return !_installing; });
  _installing = true;
  const Disposable installed([this] { _installing = false; });
  // The record goes first and comes back last, so that a cut-off run never finds one that another bundle's files
  // answer; and the library stops reading the old files before they go.
  if (_verified.erase(bundle.Name) > 0) Publish();
  co_await OffFrame<bool>([folder = _folder, name = bundle.Name, hash = bundle.Hash, staging] {
    std::error_code ignored;
    fs::remove(folder / "verified" / name, ignored);
    const fs::path target = folder / "bundles" / name;
    // A folder cannot be renamed onto one that still has files in it, so the old one must go
    // first.
    fs::remove_all(target, ignored);
    fs::create_directories(target.parent_path());
    fs::rename(staging, target);
    // If a step above throws, no record is written and the bundle counts as missing, in this run
    // and the next.
    Files::WriteAtomically(folder / "verified" / name, hash);
    return true;
  });
  _verified[bundle.Name] = bundle.Hash;
  Publish();
}

// Changes nothing that is in use: the new catalogues wait in `_fetched` until `Update` names them.
Task<std::optional<std::vector<std::string>>> RemoteAssetCatalog::CheckForUpdates() {
  Open();
  std::vector<std::string> changed;
  bool failed = false;
  for (const std::string& url : _urls()) {
    const HttpResponse response =
        co_await Http::Get({.Url = url, .TimeoutSeconds = CatalogTimeout, .SizeCap = MostCatalogBytes});
    if (!response.Succeeded()) {
      Log::Warning(fmt::format("The catalogue {} could not be fetched: {}", url, response.ErrorText));
      // The loop goes on, so the other catalogues are still fetched and kept, although the result
      // will be empty.
      failed = true;
      continue;
    }
    const auto current = std::ranges::find(_catalogs, url, &Catalog::Url);
    // Compares the text byte for byte, so a mere change of spacing counts as an update.
    if (current != _catalogs.end() && current->Text == response.Body) continue;
    std::vector<std::string> skipped;
    std::optional<CatalogDocument> document = ReadCatalog(response.Body, url, skipped);
    for (const std::string& note : skipped) Log::Warning(fmt::format("The catalogue {}", note));
    if (!document) {
      failed = true;
      continue;
    }
    _fetched[url] = {url, response.Body, std::move(document->Bundles)};
    changed.push_back(url);
  }
  if (failed) co_return std::nullopt;
  // An empty list means that every catalogue was read and none has changed, unlike the empty
  // optional above.
  co_return changed;
}

Task<bool> RemoteAssetCatalog::Update(std::vector<std::string> catalogs) {
  Open();
  bool all = true;
  for (const std::string& url : catalogs) {
    const auto fetched = _fetched.find(url);
    if (fetched == _fetched.end()) {
      all = false;
      continue;
    }
    // Written before memory changes: if the write throws, the catalogue in use stays as it was.
    Files::WriteAtomically(CachedCatalogPath(url), fetched->second.Text);
    // A known catalogue is replaced where it stands, which keeps its rank when two catalogues name
    // the same bundle; a new one goes last.
    const auto current = std::ranges::find(_catalogs, url, &Catalog::Url);
    if (current != _catalogs.end()) {
      *current = std::move(fetched->second);
    } else {
      _catalogs.push_back(std::move(fetched->second));
    }
    // Each fetched catalogue is taken once; naming it again without a new fetch makes the result
    // false.
    _fetched.erase(fetched);
  }
  // Each bundle name belongs to the first catalogue that has it.
  std::set<std::string> names;
  for (Catalog& catalog : _catalogs) {
    std::erase_if(catalog.Bundles, [&](const CatalogBundle& bundle) { return !names.insert(bundle.Name).second; });
  }
  Publish();
  co_return all;
}

Task<> RemoteAssetCatalog::RemoveMissedContent() {
  Open();
  std::map<std::string, std::string> named;
  for (const CatalogBundle& bundle : Bundles()) named[bundle.Name] = bundle.Hash;
  std::set<std::string> missed;
  // Walks both folders, so that a record without files and files without a record are both found.
  // A folder that does not exist yields no entries.
  for (const char* kind : {"bundles", "verified"}) {
    std::error_code ignored;
    for (auto entry = fs::directory_iterator(_folder / kind, ignored); entry != fs::directory_iterator();
         entry.increment(ignored)) {
      const std::string name = entry->path().filename().string();
      const auto wanted = named.find(name);
      // `IsCached` reads only the name and the hash, so a bundle with just these two is enough to
      // ask it.
      if (wanted == named.end() || !IsCached(CatalogBundle{.Name = name, .Hash = wanted->second})) missed.insert(name);
    }
  }
  // Deletes after the walk, so that no folder changes while it is being listed.
  for (const std::string& name : missed) {
    _verified.erase(name);
    fs::remove(_folder / "verified" / name);
    fs::remove_all(_folder / "bundles" / name);
  }
  Publish();
  co_return;
}

}  // namespace Kelvane
