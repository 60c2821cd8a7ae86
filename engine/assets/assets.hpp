#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/describe/json.hpp"

namespace Kelvane {

/// A missing or malformed asset. The message names it.
class AssetError : public Error {
 public:
  using Error::Error;
};

/// The files that ship with the game, and those downloaded since. An address is a path under the asset folder, without
/// its extension; a label is a folder of it. There is one library at a time.
class Assets {
 public:
  explicit Assets(std::filesystem::path root);
  Assets(const Assets&) = delete;
  Assets& operator=(const Assets&) = delete;
  ~Assets();

  static Assets& Current();

  /// A counted handle to the one loaded copy. T is made by its `static shared_ptr<T> Load(Assets&, address)` if it has
  /// one, and is otherwise a described type read from "<address>.json".
  template <class T>
  std::shared_ptr<const T> Load(std::string_view address) {
    return std::static_pointer_cast<const T>(Load(TypeIdOf<T>(), address, [&]() -> std::shared_ptr<const void> {
      if constexpr (requires { T::Load(*this, std::string(address)); }) {
        return T::Load(*this, std::string(address));
      } else {
        auto document = std::make_shared<T>();
        ReadJson(*document, ReadFile(std::string(address) + ".json"), JsonMode::Exact);
        return document;
      }
    }));
  }

  /// Drops the assets that nobody has held or asked for during the last several calls. It is called at each change of
  /// screen, and what a level needs should outlast a visit to the farm.
  void ReleaseUnused();

  /// These take a file's name with its extension. A name that is absolute, holds ".." or is led out of the folder by a
  /// link does not exist, and reading it fails naming it.
  bool HasFile(std::string_view name) const;
  std::string ReadFile(std::string_view name) const;
  /// Whether the file that `ReadFile` reads for the name comes from a downloaded folder, and so from outside the game.
  bool IsDownloaded(std::string_view name) const;
  std::filesystem::path PathOf(std::string_view name) const;

  /// True when a file of any extension has this address.
  bool Exists(std::string_view address) const;
  /// The addresses under a label, at any depth, sorted.
  std::vector<std::string> List(std::string_view label) const;

  /// Makes a file exist that is not on disk. Its name must stay inside the folder.
  void Provide(std::string name, std::string content);

  /// Folders laid out as the asset folder, of content that was downloaded: a file in one of them is read in place of
  /// the shipped one, the first folder first. Assets that are loaded already stay as they were read.
  void SetDownloadedFolders(std::vector<std::filesystem::path> folders);

 private:
  struct Entry {
    /// Null while it is being loaded.
    std::shared_ptr<const void> Value;
    int IdleSweeps = 0;
  };

  std::shared_ptr<const void> Load(TypeId type, std::string_view address,
                                   FunctionRef<std::shared_ptr<const void>()> load);
  /// The folder's own entries may be links, as the build links the authored folders in, unless `strict`. Below them a
  /// link must lead to somewhere in the folder, or in the entry that it is in.
  bool StaysInside(const std::filesystem::path& root, const std::filesystem::path& name, bool strict = false) const;
  /// Where a folder under the root leads once its links are followed; empty when that cannot be told.
  std::optional<std::filesystem::path> ResolvedFolder(const std::filesystem::path& root,
                                                      const std::filesystem::path& folder) const;
  /// The downloaded folders, then the shipped one.
  std::vector<std::filesystem::path> Roots() const;
  /// Whether the name, under that root, stays inside it.
  bool Contains(const std::filesystem::path& root, const std::filesystem::path& name) const;
  /// The first root that has the file, inside it; null when none has.
  const std::filesystem::path* RootOf(const std::vector<std::filesystem::path>& roots, std::string_view name) const;

  std::filesystem::path _root;
  std::map<std::string, std::string, std::less<>> _provided;
  std::map<TypeId, std::map<std::string, Entry, std::less<>>> _loaded;
  /// The addresses that `Exists` has found. A shipped file stays, so an address found once is not looked up on disk
  /// again, as each panel that is shown asks for its template. Workers ask too.
  mutable std::mutex _foundLock;
  mutable std::set<std::string, std::less<>> _found;
  /// Under the same lock, for workers read files too.
  std::vector<std::filesystem::path> _downloaded;
  /// What `ResolvedFolder` has found, for the folders that are there: resolving a name on disk takes a look at each of
  /// its steps, and a picture's load asks for several names in one folder.
  mutable std::mutex _resolvedLock;
  mutable std::map<std::string, std::filesystem::path, std::less<>> _resolvedFolders;
};

/// A described field that names an asset by its address. The asset is loaded when the field is read from a document,
/// so a wrong address is reported with the document's name.
template <class T>
class Asset {
 public:
  Asset() = default;
  explicit Asset(std::string address)
      : _address(std::move(address)), _loaded(_address.empty() ? nullptr : Assets::Current().Load<T>(_address)) {}

  const std::string& Address() const { return _address; }
  const std::shared_ptr<const T>& Handle() const { return _loaded; }
  explicit operator bool() const { return _loaded != nullptr; }
  const T* operator->() const { return &**this; }
  const T& operator*() const {
    if (!_loaded) throw NullReferenceError(std::string(TypeIdOf<T>()->Name()) + " asset is not set");
    return *_loaded;
  }
  friend bool operator==(const Asset& a, const Asset& b) { return a._loaded == b._loaded; }

 private:
  std::string _address;
  std::shared_ptr<const T> _loaded;
};

template <class T>
void ReadValue(Asset<T>& asset, const Json& json, JsonReader& reader) {
  std::string address;
  reader.Read(address, json);
  asset = Asset<T>(std::move(address));
}

template <class T>
void WriteValue(const Asset<T>& asset, Json& json, JsonWriter& writer) {
  writer.Write(asset.Address(), json);
}

}  // namespace Kelvane
