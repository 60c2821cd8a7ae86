#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset_catalog.hpp"
#include "engine/async/object.hpp"

namespace Kelvane {

class Assets;

/// One bundle of a remote catalogue: an archive of asset files, laid out as the asset folder and named by labels and by
/// the addresses it holds. It is on the device once a download of it had the size and hash that the catalogue gives.
struct CatalogBundle {
  static void Describe(Type<CatalogBundle>& type);

  /// A plain file name, unique among the bundles of all catalogues; the cache keeps the bundle under it.
  std::string Name;
  /// Absolute, or relative to the catalogue's own address.
  std::string Url;
  int64_t Size = 0;
  /// The archive's SHA-256, in hexadecimal.
  std::string Hash;
  std::vector<std::string> Labels;
  std::vector<std::string> Addresses;
};

/// What a remote catalogue's address serves.
struct CatalogDocument {
  static void Describe(Type<CatalogDocument>& type);

  std::vector<CatalogBundle> Bundles;
};

/// The catalogue of content that comes from the remote catalogues at the given addresses, over the shipped content,
/// which answers for every key that none of them names. The catalogues last taken, and the bundles downloaded and
/// checked, are kept in the cache folder; the asset library reads each such bundle's files in place of the shipped
/// ones. Everything read from the network or the cache folder is outside input: a catalogue entry or archive file that
/// is wrong is dropped alone, with a warning that names it. A downloaded bundle is checked, unpacked and written on the
/// engine's workers, so that no frame waits for it.
class RemoteAssetCatalog : public IAssetCatalog, public Object {
 public:
  /// The most bytes that a bundle may have.
  static constexpr int64_t MostBundleBytes = int64_t{256} << 20;
  /// The most entries that a bundle's archive may hold.
  static constexpr size_t MostBundleFiles = 20000;

  /// `catalogs` gives the catalogues' addresses when they are first needed.
  RemoteAssetCatalog(std::filesystem::path cacheFolder, std::function<std::vector<std::string>()> catalogs);

  Task<std::optional<int64_t>> GetDownloadSize(std::string key) override;
  std::optional<int64_t> GetDownloadSizeSync(const std::string& key) override;
  /// Fetches the key's bundles that are not on the device, one after the other, and fails naming the first that cannot
  /// be had or does not match its catalogue; those fetched before it stay. When a bundle's archive is refused and the
  /// shipped content has the key, the shipped content answers for the key for the rest of the run.
  Task<> Download(std::string key, std::function<void(float)> progress) override;
  /// Fetches every catalogue; the changed ones are taken by `Update`. Nothing when one cannot be fetched or read.
  Task<std::optional<std::vector<std::string>>> CheckForUpdates() override;
  /// False when a catalogue named was not fetched by the last check.
  Task<bool> Update(std::vector<std::string> catalogs) override;

  std::filesystem::path CacheFolder() const override { return _folder; }
  Task<> RemoveMissedContent() override;
  std::optional<int> MaxConcurrentRequests() const override { return _maxRequests; }
  void SetMaxConcurrentRequests(int count) override { _maxRequests = std::max(count, 1); }

  /// The bundles of the current catalogues, in their order.
  std::vector<CatalogBundle> Bundles();

 private:
  struct Catalog {
    std::string Url;
    std::string Text;
    std::vector<CatalogBundle> Bundles;
  };

  /// Reads the catalogues and the checked bundles that the cache folder keeps, the first time it is asked.
  void Open();
  std::vector<const CatalogBundle*> BundlesOf(const std::string& key);
  bool IsCached(const CatalogBundle& bundle) const;
  /// Whether the shipped content answers for the key because one of its bundles was refused in this run.
  bool ShipsInstead(const std::string& key, const std::vector<const CatalogBundle*>& bundles);
  /// Tells the asset library which bundles' files to read.
  void Publish();
  /// Fetches, checks and unpacks one bundle; `progress` takes the fraction of it that has come.
  Task<> Fetch(CatalogBundle bundle, std::function<void(float)> progress);
  /// On a worker: checks a downloaded archive against its entry and writes its files under `staging`, which is
  /// removed again when that fails. Gives the warnings of the files it left out.
  static std::vector<std::string> Stage(const CatalogBundle& bundle, const std::string& archive,
                                        const std::filesystem::path& staging);
  Task<> Discard(std::filesystem::path staging);
  /// Puts a staged bundle in place of its older files, and tells the library.
  Task<> Install(CatalogBundle bundle, std::filesystem::path staging);
  std::filesystem::path CachedCatalogPath(const std::string& url) const;

  ShippedAssetCatalog _shipped;
  std::filesystem::path _folder;
  std::function<std::vector<std::string>()> _urls;
  bool _opened = false;
  std::vector<Catalog> _catalogs;
  /// What the last check fetched of the changed catalogues, by address.
  std::map<std::string, Catalog> _fetched;
  /// The hash that each bundle in the cache was checked against, by name.
  std::map<std::string, std::string> _verified;
  /// The hash of each bundle whose archive was refused in this run, by name.
  std::map<std::string, std::string> _refused;
  Assets* _publishedTo = nullptr;
  int _maxRequests = 3;
  int _requests = 0;
  int _staged = 0;
  bool _installing = false;
};

/// The catalogue read from a document's text. Entries that are wrong are left out, each noted in `skipped`; nothing
/// when the text is not a catalogue at all.
std::optional<CatalogDocument> ReadCatalog(std::string_view text, const std::string& url,
                                           std::vector<std::string>& skipped);

}  // namespace Kelvane
