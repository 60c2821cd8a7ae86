/*
 * Finds asset files, reads them and keeps one loaded copy for each type and address. Provided
 * contents come first, then the downloaded folders, then the shipped one; a name on disk is
 * checked by its text and then by where its links lead. The found addresses and the downloaded
 * folders share one lock and the resolved folders have another, while the loaded and provided maps
 * have none, so changes to those must not overlap with other use of them.
 */
#include "engine/assets/assets.hpp"

#include "engine/host/files.hpp"

namespace Kelvane {
namespace {

namespace fs = std::filesystem;

// An asset goes at the seventh sweep in a row that finds it unused, as the count must exceed this.
constexpr int SweepsOfGrace = 6;

Assets* currentAssets = nullptr;

/// Neither absolute nor climbing out by "..".
bool StaysInsideByName(const fs::path& name) {
  if (!name.is_relative()) return false;
  const std::string& text = name.native();
  // Compares whole steps of the path, so "a/../b" is refused but "a..b/c" is not. Without a
  // further slash the end is the text's size, and the next start lies past it, which ends the
  // loop.
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find('/', start), text.size());
    if (std::string_view(text).substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

/// Both are absolute and normal, as resolving makes them.
bool IsWithin(const fs::path& path, const fs::path& folder) {
  std::string_view base = folder.native();
  while (base.size() > 1 && base.ends_with('/')) base.remove_suffix(1);
  const std::string_view text = path.native();
  // The character after the folder must be a slash, or "/a/bc" would count as inside "/a/b". It
  // can be read, as the text is longer than the base here.
  return text == base || (text.starts_with(base) && (base.ends_with('/') || text[base.size()] == '/'));
}

[[noreturn]] void RefuseOutside(std::string_view name) {
  throw AssetError(fmt::format("\"{}\" is outside the asset folder", name));
}

// Only the last extension goes: "ui/a.b.png" has the address "ui/a.b".
std::string AddressOf(fs::path name) { return name.replace_extension().generic_string(); }

/// A file of any extension in the address's own folder, on disk or provided, has the address.
bool HasFileNamed(const fs::path& root, const std::map<std::string, std::string, std::less<>>& provided,
                  std::string_view address, FunctionRef<bool(const fs::path&)> staysInside) {
  const fs::path wanted(address);
  if (std::ranges::any_of(provided, [&](const auto& file) { return AddressOf(file.first) == address; })) return true;
  // Only the address's own folder is read: the shipped folders hold thousands of files, and a folder's address is
  // asked for as often as a file's.
  std::error_code ignored;
  // A folder that is missing or can't be read gives the end iterator, and so no match.
  for (auto entry = fs::directory_iterator(root / wanted.parent_path(), ignored); entry != fs::directory_iterator();
       entry.increment(ignored)) {
    if (entry->path().stem() != wanted.filename() || !entry->is_regular_file(ignored)) continue;
    // Only a link needs the check: the caller has already checked the address, and a plain file
    // lies where its folder does.
    if (!entry->is_symlink(ignored) || staysInside(wanted.parent_path() / entry->path().filename())) return true;
  }
  return false;
}

}  // namespace

Assets::Assets(fs::path root) : _root(std::move(root)) {
  // Thrown before the pointer is set, so the library that is open stays the current one.
  if (currentAssets) throw Error("An asset library is already open");
  currentAssets = this;
}

Assets::~Assets() {
  // Cleared while the library is still current, in case an asset's destructor asks for it.
  _loaded.clear();
  currentAssets = nullptr;
}

Assets& Assets::Current() {
  if (!currentAssets) throw NullReferenceError("No asset library is open");
  return *currentAssets;
}

bool Assets::StaysInside(const fs::path& root, const fs::path& name, bool strict) const {
  if (!StaysInsideByName(name)) return false;
  if (name.empty()) return true;
  std::error_code error;
  const fs::path leaf = name.filename();
  // A link at the end, or a name that ends in a folder's own mark, is followed whole.
  const bool isPlainLeaf = !leaf.empty() && leaf != "." && !fs::is_symlink(root / name, error);
  // A plain last step can't lead elsewhere, so resolving its parent is enough, and that result is
  // cached for the other names in the folder.
  const std::optional<fs::path> parent = isPlainLeaf ? ResolvedFolder(root, name.parent_path()) : std::nullopt;
  const fs::path resolved = parent ? *parent / leaf : fs::weakly_canonical(root / name, error);
  // With a parent, the error may be just what the link test left for a file that doesn't exist, so
  // it doesn't count.
  if (!parent && error) return false;
  const auto contains = [&](const fs::path& folder) {
    const std::optional<fs::path> base = ResolvedFolder(root, folder);
    return base && IsWithin(resolved, *base);
  };
  // If "art" in the root links to "/src/art", then "art/pig" resolves to "/src/art/pig", which is
  // outside the root but within its entry. The strict form accepts only the root.
  return contains({}) || (!strict && contains(*name.begin()));
}

std::optional<fs::path> Assets::ResolvedFolder(const fs::path& root, const fs::path& folder) const {
  const std::string key = (root / folder).generic_string();
  {
    // Held only for the lookup, not while the disk is read. Two threads may resolve the same
    // folder, and the first result is kept.
    const std::scoped_lock lock(_resolvedLock);
    if (const auto found = _resolvedFolders.find(key); found != _resolvedFolders.end()) return found->second;
  }
  std::error_code error;
  const fs::path resolved = fs::weakly_canonical(root / folder, error);
  if (error) return std::nullopt;
  // Only a folder that is there is kept: one that comes later may be a link of its own.
  if (fs::is_directory(root / folder, error)) {
    const std::scoped_lock lock(_resolvedLock);
    _resolvedFolders.emplace(key, resolved);
  }
  return resolved;
}

void Assets::ReleaseUnused() {
  for (auto& [type, assets] : _loaded) {
    // A count of 1 means that only this map holds the asset. An entry still being loaded is null
    // and has a count of 0, so it never ages, and the slot that Load is filling stays.
    for (auto& [address, entry] : assets) entry.IdleSweeps = entry.Value.use_count() == 1 ? entry.IdleSweeps + 1 : 0;
    std::erase_if(assets, [](const auto& asset) { return asset.second.IdleSweeps > SweepsOfGrace; });
  }
}

// Returns a copy, so that callers can search the disk without holding the lock.
std::vector<fs::path> Assets::Roots() const {
  std::vector<fs::path> roots;
  {
    const std::scoped_lock lock(_foundLock);
    roots = _downloaded;
  }
  roots.push_back(_root);
  return roots;
}

bool Assets::Contains(const fs::path& root, const fs::path& name) const {
  // A downloaded folder is made by unpacking, which makes no links: nothing in it may lead out of it.
  return StaysInside(root, name, /*strict=*/root != _root);
}

// The result points into the given list, which must outlive it; callers keep the list in a local
// variable.
const fs::path* Assets::RootOf(const std::vector<fs::path>& roots, std::string_view name) const {
  std::error_code ignored;
  // Most names asked about are not in most roots, and looking at a file costs less than following its links.
  for (const fs::path& root : roots) {
    if (fs::is_regular_file(root / name, ignored) && Contains(root, name)) return &root;
  }
  return nullptr;
}

void Assets::SetDownloadedFolders(std::vector<fs::path> folders) {
  {
    const std::scoped_lock lock(_resolvedLock);
    _resolvedFolders.clear();
  }
  const std::scoped_lock lock(_foundLock);
  _downloaded = std::move(folders);
  // An address may have been found only in a folder that is now dropped.
  _found.clear();
}

bool Assets::HasFile(std::string_view name) const {
  return _provided.contains(name) || (StaysInsideByName(name) && RootOf(Roots(), name));
}

std::string Assets::ReadFile(std::string_view name) const {
  if (const auto provided = _provided.find(name); provided != _provided.end()) return provided->second;
  std::optional<std::string> content = Files::ReadText(PathOf(name));
  if (!content) throw AssetError(fmt::format("Asset \"{}\" does not exist", name));
  return std::move(*content);
}

bool Assets::IsDownloaded(std::string_view name) const {
  // Provided content wins over files in ReadFile, so such a name never counts as downloaded.
  if (_provided.contains(name) || !StaysInsideByName(name)) return false;
  const std::vector<fs::path> roots = Roots();
  const fs::path* root = RootOf(roots, name);
  return root && *root != _root;
}

fs::path Assets::PathOf(std::string_view name) const {
  if (!StaysInsideByName(name)) RefuseOutside(name);
  const std::vector<fs::path> roots = Roots();
  if (const fs::path* root = RootOf(roots, name)) return *root / name;
  // A file that no root has gets its path in the shipped folder, but one that RootOf passed over
  // because it leads outside is refused here.
  if (!Contains(_root, name)) RefuseOutside(name);
  return _root / name;
}

void Assets::Provide(std::string name, std::string content) {
  if (!StaysInsideByName(name)) RefuseOutside(name);
  _provided[std::move(name)] = std::move(content);
}

bool Assets::Exists(std::string_view address) const {
  {
    const std::scoped_lock lock(_foundLock);
    if (_found.contains(address)) return true;
  }
  if (address.empty() || !StaysInside(_root, address)) return false;
  // Cheapest first: the name as it stands, then as a document, and only then a read through the
  // folder in each root.
  const bool exists =
      HasFile(address) || HasFile(fmt::format("{}.json", address)) ||
      std::ranges::any_of(Roots(), [&](const fs::path& root) {
        return Contains(root, address) &&
               HasFileNamed(root, _provided, address, [&](const fs::path& name) { return Contains(root, name); });
      });
  // Only hits are kept, so an address that is missing now can still be found later.
  if (exists) {
    const std::scoped_lock lock(_foundLock);
    _found.emplace(address);
  }
  return exists;
}

std::vector<std::string> Assets::List(std::string_view label) const {
  if (!StaysInside(_root, label)) RefuseOutside(label);
  std::vector<std::string> addresses;
  std::error_code ignored;
  const auto options = fs::directory_options::follow_directory_symlink;
  for (const fs::path& root : Roots()) {
    if (!Contains(root, label)) continue;
    for (auto entry = fs::recursive_directory_iterator(root / label, options, ignored);
         entry != fs::recursive_directory_iterator(); entry.increment(ignored)) {
      // Taken from the path as walked, not as resolved, so files under a linked folder keep
      // addresses under the link's name.
      const fs::path name = entry->path().lexically_relative(root);
      if (entry->is_symlink(ignored) && !Contains(root, name)) {
        // Keeps the walk from entering a linked folder that leads outside.
        entry.disable_recursion_pending();
      } else if (entry->is_regular_file(ignored)) {
        addresses.push_back(AddressOf(name));
      }
    }
  }
  for (const auto& [name, content] : _provided) {
    // The slash keeps "ui" from matching "uix/a.json".
    if (label.empty() || name.starts_with(fmt::format("{}/", label))) addresses.push_back(AddressOf(name));
  }
  std::ranges::sort(addresses);
  // Works only on sorted addresses. Doubles come from several roots, or from files such as
  // "pig.png" and "pig.json".
  addresses.erase(std::unique(addresses.begin(), addresses.end()), addresses.end());
  return addresses;
}

std::shared_ptr<const void> Assets::Load(TypeId type, std::string_view address,
                                         FunctionRef<std::shared_ptr<const void>()> load) {
  auto& assets = _loaded[type];
  if (const auto known = assets.find(address); known != assets.end()) {
    // A null value marks a load further up the call stack, so meeting one means that the asset has
    // come back to itself.
    if (!known->second.Value) throw AssetError(fmt::format("Asset \"{}\" depends on itself", address));
    known->second.IdleSweeps = 0;
    return known->second.Value;
  }
  // The empty entry goes in before loading, as the mark for that check. Nested loads may add
  // entries meanwhile, which leaves a map's iterators valid.
  const auto slot = assets.emplace(address, Entry()).first;
  try {
    return slot->second.Value = load();
  } catch (const std::exception& error) {
    // Without this the empty entry would stay, and the next try would be reported as a cycle.
    assets.erase(slot);
    throw AssetError(fmt::format("{}: {}", address, error.what()));
  }
}

}  // namespace Kelvane
