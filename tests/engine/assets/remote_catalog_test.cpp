/*
 * Plays a content server on the loopback address and checks what a remote catalogue takes from it.
 * A test packs archives, serves them with a catalogue that gives their size and hash, opens a
 * RemoteAssetCatalog over a temporary cache folder, takes the update and then downloads by key.
 * Reads through `_assets` show whether the shipped or the downloaded file answers. Both texts
 * differ, so a read tells them apart. Opening a second catalogue over the same cache stands for
 * the next run of the program.
 */
#include "engine/assets/remote_catalog.hpp"

#include <fstream>

#include "engine/assets/assets.hpp"
#include "engine/async/work_in_flight.hpp"
#include "engine/host/files.hpp"
#include "engine/host/md5.hpp"
#include "engine/host/zip.hpp"
#include "tests/support/host_test.hpp"
#include "tests/support/loopback_server.hpp"
#include "tests/support/worker_hold.hpp"

namespace Kelvane {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;

std::string Archive(const std::vector<Zip::Entry>& entries) { return Zip::Pack(entries); }

/// A catalogue entry for an archive served at `path`, with the size and hash that it has.
nlohmann::ordered_json Entry(const std::string& name, const std::string& path, const std::string& archive,
                             std::vector<std::string> labels, std::vector<std::string> addresses) {
  // The leading slash is dropped, so "/orchard.zip" becomes the relative "orchard.zip", which has
  // to be resolved against the catalogue's own address.
  return {{"Name", name},           {"Url", path.starts_with("/") ? path.substr(1) : path},
          {"Size", archive.size()}, {"Hash", Sha256(archive)},
          {"Labels", labels},       {"Addresses", addresses}};
}

class RemoteCatalogTest : public HostTest {
 protected:
  RemoteCatalogTest() {
    fs::create_directories(_shipped.Path() / "locations");
    std::ofstream(_shipped.Path() / "locations/orchard.json") << "shipped orchard";
    std::ofstream(_shipped.Path() / "locations/pond.json") << "shipped pond";
  }

  /// The catalogue of a run: a new one reads what the last left in the cache folder.
  std::shared_ptr<RemoteAssetCatalog> Open() {
    // The lambda holds the fixture, so the catalogue must not outlive it. The address is asked for
    // through a function and is the same for each catalogue of a test, which is how a later one
    // finds the cached copy.
    return std::make_shared<RemoteAssetCatalog>(_cache.Path(), [this] { return std::vector{_server.Url("/c.json")}; });
  }

  void ServeCatalog(const std::vector<nlohmann::ordered_json>& bundles) {
    _server.Serve("/c.json", nlohmann::ordered_json{{"Bundles", bundles}}.dump());
  }

  template <class T>
  T Run(Task<T> task) {
    // Frames run until the task has ended, since its result is ready only then. Result throws what
    // the task threw, which fails the test that called.
    RunUntilCompleted(task);
    return task.Result();
  }
  /// Empty when the download worked.
  std::string Fails(RemoteAssetCatalog& catalog, const std::string& key, std::vector<float>* reported = nullptr) {
    // The callback keeps the bare pointer, so the vector must live as long as the download. It
    // does, because the download has ended before this method returns.
    Task<> download = catalog.Download(key, [reported](float value) {
      if (reported) reported->push_back(value);
    });
    RunUntilCompleted(download);
    // A failure comes out of Result as an exception. Its text is returned, so a test can look for
    // the cause in it, and a test that expects success compares with "".
    try {
      download.Result();
    } catch (const std::exception& error) {
      return error.what();
    }
    return {};
  }
  void TakeUpdates(RemoteAssetCatalog& catalog) {
    // No value means that the check itself failed, an empty list that nothing changed. The
    // assertions end only this helper, not the test that calls it, so a test goes on after a
    // failure here.
    const std::optional<std::vector<std::string>> changed = Run(catalog.CheckForUpdates());
    ASSERT_TRUE(changed);
    ASSERT_TRUE(Run(catalog.Update(*changed)));
  }
  std::string Read(const std::string& name) { return _assets.ReadFile(name); }

  LoopbackServer _server;
  TemporaryFolder _shipped, _cache;
  // Declared after `_shipped`, whose path it is made with.
  Assets _assets{_shipped.Path()};
  const std::string _orchard =
      Archive({{"locations/orchard.json", "downloaded orchard"}, {"sprites/orchard/tree.json", "a tree"}});
  const std::string _pond = Archive({{"locations/pond.json", "downloaded pond"}});
};

TEST_F(RemoteCatalogTest, ARemoteBundleIsDownloadedCheckedAndThenReadInPlaceOfTheShippedFilesAlsoInTheNextRun) {
  _server.Serve("/orchard.zip", _orchard);
  ServeCatalog({Entry("orchard", "/orchard.zip", _orchard, {"location_orchard"}, {"locations/orchard"})});
  auto catalog = Open();
  // Without a catalogue the key is unknown, which is not the same as 0, the answer for content
  // that needs no download.
  EXPECT_EQ(catalog->GetDownloadSizeSync("location_orchard"), std::nullopt);

  TakeUpdates(*catalog);
  const auto size = static_cast<int64_t>(_orchard.size());
  EXPECT_EQ(catalog->GetDownloadSizeSync("location_orchard"), size);
  // An address that a bundle holds is a key of it too, and so is a folder of its addresses.
  EXPECT_EQ(Run(catalog->GetDownloadSize("locations/orchard")), size);
  EXPECT_EQ(catalog->GetDownloadSizeSync("locations"), size);
  // Taking the catalogue downloads no bundle: the shipped file answers until Download has ended.
  EXPECT_EQ(Read("locations/orchard.json"), "shipped orchard");

  std::vector<float> reported;
  EXPECT_EQ(Fails(*catalog, "location_orchard", &reported), "");
  ASSERT_FALSE(reported.empty());
  EXPECT_EQ(reported.back(), 1);
  // Progress may stand still but never goes back, and it ends at exactly 1.
  EXPECT_TRUE(std::ranges::is_sorted(reported));
  EXPECT_EQ(catalog->GetDownloadSizeSync("location_orchard"), 0);
  EXPECT_EQ(Read("locations/orchard.json"), "downloaded orchard");
  // A bundle lies in the cache under `bundles`, in a folder with its name, and keeps the paths of
  // its archive below that.
  EXPECT_EQ(_assets.PathOf("locations/orchard.json"), _cache.Path() / "bundles/orchard/locations/orchard.json");
  EXPECT_TRUE(_assets.Exists("sprites/orchard/tree"));
  EXPECT_THAT(_assets.List("sprites"), ElementsAre("sprites/orchard/tree"));
  EXPECT_EQ(Read("locations/pond.json"), "shipped pond");
  // A key that no remote catalogue names is the shipped content's.
  EXPECT_EQ(catalog->GetDownloadSizeSync("locations/pond"), 0);
  EXPECT_EQ(Fails(*catalog, "locations/pond"), "");
  EXPECT_THAT(Fails(*catalog, "location_nowhere"), HasSubstr("location_nowhere"));

  // Unchanged, the catalogue is not taken again; offline, the next run has it all from the cache.
  EXPECT_THAT(Run(catalog->CheckForUpdates()), Optional(IsEmpty()));
  catalog.reset();
  _host.SetNetworkReachable(false);
  // Takes away the folders that the first catalogue set, so that the read below proves that the
  // new one sets them again from the cache alone.
  _assets.SetDownloadedFolders({});
  auto next = Open();
  EXPECT_EQ(next->GetDownloadSizeSync("location_orchard"), 0);
  EXPECT_EQ(Read("locations/orchard.json"), "downloaded orchard");
}

TEST_F(RemoteCatalogTest, AFailedCutOffOversizedOrTamperedDownloadIsNotCachedAndLeavesTheShippedFiles) {
  const std::string tampered = Archive({{"locations/orchard.json", "someone else's orchard"}});
  _server.Serve("/tampered.zip", tampered);
  // Four bytes more than the catalogue allows for this path, so the download is given up although
  // the archive's own bytes come first.
  _server.Serve("/long.zip", _orchard + "more");
  _server.Serve("/orchard.zip", _orchard);
  // Path is what the entry points at, Size what it claims, and Fault a part of the message that
  // must come back.
  struct Case {
    std::string Path;
    int64_t Size;
    std::string Fault;
  };
  const std::vector<Case> cases = {
      {"/missing.zip", static_cast<int64_t>(_orchard.size()), "could not be downloaded"},
      {"/cut", 1000, "could not be downloaded"},
      {"/long.zip", static_cast<int64_t>(_orchard.size()), "could not be downloaded"},
      {"/tampered.zip", static_cast<int64_t>(tampered.size()), "does not have the hash that its catalogue gives"},
      // The right archive, with its hash, but shorter than the catalogue says.
      {"/orchard.zip", static_cast<int64_t>(_orchard.size()) + 10,
       fmt::format("has {} bytes where its catalogue says {}", _orchard.size(), _orchard.size() + 10)},
  };
  for (const Case& each : cases) {
    // The hash is that of the true orchard in each case. The tampered archive is listed with its
    // own size, so it passes the check of the size and fails at the hash alone.
    nlohmann::ordered_json entry = Entry("orchard", each.Path, _orchard, {"location_orchard"}, {});
    entry["Size"] = each.Size;
    ServeCatalog({entry});
    auto catalog = Open();
    TakeUpdates(*catalog);
    EXPECT_THAT(Fails(*catalog, "location_orchard"), AllOf(HasSubstr("\"orchard\""), HasSubstr(each.Fault)))
        << each.Path;
    // The full size is still due, so nothing of the refused download counts as being on the
    // device.
    EXPECT_EQ(catalog->GetDownloadSizeSync("location_orchard"), each.Size) << each.Path;
    EXPECT_EQ(Read("locations/orchard.json"), "shipped orchard") << each.Path;
    EXPECT_FALSE(fs::exists(_cache.Path() / "bundles/orchard")) << each.Path;
  }
  // The server that answers wrongly for one bundle still serves the others.
  _server.Serve("/pond.zip", _pond);
  // Made from the tampered archive so that the size is right, then given the hash of the true one,
  // so only the hash can refuse it.
  nlohmann::ordered_json wrong = Entry("orchard", "/tampered.zip", tampered, {"location_orchard"}, {});
  wrong["Hash"] = Sha256(_orchard);
  ServeCatalog({wrong, Entry("pond", "/pond.zip", _pond, {"location_pond"}, {})});
  auto catalog = Open();
  TakeUpdates(*catalog);
  EXPECT_THAT(Fails(*catalog, "location_orchard"), HasSubstr("hash"));
  EXPECT_EQ(Fails(*catalog, "location_pond"), "");
  EXPECT_EQ(Read("locations/pond.json"), "downloaded pond");
}

TEST_F(RemoteCatalogTest, AWrongEntryOfACatalogueOrArchiveCostsOnlyItself) {
  _server.Serve("/pond.zip", _pond);
  const std::string climbing = Archive({{"../../escaped.json", "out"}, {"locations/orchard.json", "inside"}});
  _server.Serve("/climbing.zip", climbing);
  const auto good = Entry("pond", "/pond.zip", _pond, {"location_pond"}, {});
  // Starts from a good entry and spoils one field, so it can be left out only for that field.
  const auto with = [&](const char* field, nlohmann::ordered_json value) {
    nlohmann::ordered_json entry = Entry("other", "/pond.zip", _pond, {"location_other"}, {});
    entry[field] = std::move(value);
    return entry;
  };
  // Ten spoilt entries and the second `good`, whose name is taken by then, make the 11 warnings
  // below. Of the 14 entries three are left: the first `good`, `climbing` and the one with the
  // long name. They keep the catalogue's order.
  ServeCatalog({with("Name", "../pond"), with("Name", ".hidden"), with("Size", -1), with("Size", int64_t{1} << 40),
                with("Size", "large"), with("Hash", "feed"), with("Url", "file:///etc/passwd"),
                with("Addresses", {"../../etc/passwd"}), with("Labels", {""}), with("Name", std::string(201, 'n')),
                good, good, Entry("climbing", "/climbing.zip", climbing, {"location_orchard"}, {}),
                // The longest name that its folder, its record and their drafts can all have.
                Entry(std::string(200, 'l'), "/pond.zip", _pond, {"location_long"}, {})});
  auto catalog = Open();
  TakeUpdates(*catalog);
  std::vector<std::string> names;
  for (const CatalogBundle& bundle : catalog->Bundles()) names.push_back(bundle.Name);
  EXPECT_THAT(names, ElementsAre("pond", "climbing", std::string(200, 'l')));
  // Taking the warnings also empties the list, so the later check sees just what came after. This
  // copy is kept for the checks that follow.
  const std::vector<std::string> warnings = TakeWarnings();
  EXPECT_EQ(warnings.size(), 11);
  EXPECT_THAT(warnings, Contains(HasSubstr("is left out: its name is longer than 200 bytes")));
  EXPECT_EQ(Fails(*catalog, "location_long"), "");
  EXPECT_THAT(warnings, Contains(AllOf(HasSubstr("c.json"), HasSubstr("Size"))));
  EXPECT_THAT(warnings, Contains(AllOf(HasSubstr("c.json"), HasSubstr("\"pond\" is left out: another bundle"))));
  EXPECT_EQ(catalog->GetDownloadSizeSync("location_other"), std::nullopt);

  // The entry that climbs out is skipped with a warning, and the rest of its archive is still put
  // in place.
  EXPECT_EQ(Fails(*catalog, "location_orchard"), "");
  EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("\"../../escaped.json\" leads out of the asset folder")));
  EXPECT_EQ(Read("locations/orchard.json"), "inside");
  EXPECT_FALSE(fs::exists(_cache.Path().parent_path() / "escaped.json"));
  // Two steps up from `bundles/climbing` is the cache folder, where the file would have landed.
  EXPECT_FALSE(fs::exists(_cache.Path() / "escaped.json"));

  // A catalogue that is not one fails the check, and a cached one that has become garbage is dropped with a warning.
  _server.Serve("/c.json", "[1, 2]");
  EXPECT_EQ(Run(catalog->CheckForUpdates()), std::nullopt);
  catalog.reset();
  // The cached copy is named by the MD5 of the catalogue's address. The text lacks its closing
  // brace, so it cannot be parsed. It is written while no catalogue is open, so the next one meets
  // it as it starts.
  Files::WriteAtomically(_cache.Path() / "catalogs" / (Md5(_server.Url("/c.json")) + ".json"), "{\"Bundles\": 7");
  _assets.SetDownloadedFolders({});
  // Drops the warnings so far, so that the exact match below sees only those of the new catalogue.
  TakeWarnings();
  EXPECT_EQ(Open()->GetDownloadSizeSync("location_orchard"), std::nullopt);
  EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("c.json")));
  EXPECT_EQ(Read("locations/orchard.json"), "shipped orchard");
}

TEST_F(RemoteCatalogTest, ABundleThatTheCatalogueDropsOrWhoseRecordIsWrongIsNotCachedAndIsRemoved) {
  _server.Serve("/orchard.zip", _orchard);
  _server.Serve("/pond.zip", _pond);
  const auto orchard = Entry("orchard", "/orchard.zip", _orchard, {"location_orchard"}, {});
  const auto pond = Entry("pond", "/pond.zip", _pond, {"location_pond"}, {});
  ServeCatalog({orchard, pond});
  auto catalog = Open();
  TakeUpdates(*catalog);
  EXPECT_EQ(Fails(*catalog, "location_orchard"), "");
  EXPECT_EQ(Fails(*catalog, "location_pond"), "");

  // Nothing is named by no catalogue yet.
  Run(catalog->RemoveMissedContent());
  EXPECT_TRUE(fs::exists(_cache.Path() / "bundles/orchard"));

  ServeCatalog({pond});
  TakeUpdates(*catalog);
  // The bundle is no longer read once the update is taken, before RemoveMissedContent deletes its
  // folder and its record.
  EXPECT_EQ(Read("locations/orchard.json"), "shipped orchard");
  Run(catalog->RemoveMissedContent());
  EXPECT_FALSE(fs::exists(_cache.Path() / "bundles/orchard"));
  EXPECT_FALSE(fs::exists(_cache.Path() / "verified/orchard"));
  EXPECT_EQ(Read("locations/pond.json"), "downloaded pond");

  // A record of the check that does not match the catalogue, or a bundle folder without one, is not on the device.
  catalog.reset();
  // As long as a SHA-256 in hex, but not the hash of the pond's archive. The files of the bundle
  // are still whole, so only the record can make it count as missing.
  Files::WriteAtomically(_cache.Path() / "verified/pond", std::string(64, 'a'));
  fs::create_directories(_cache.Path() / "bundles/stray");
  _assets.SetDownloadedFolders({});
  catalog = Open();
  EXPECT_EQ(catalog->GetDownloadSizeSync("location_pond"), static_cast<int64_t>(_pond.size()));
  EXPECT_EQ(Read("locations/pond.json"), "shipped pond");
  Run(catalog->RemoveMissedContent());
  EXPECT_FALSE(fs::exists(_cache.Path() / "bundles/pond"));
  EXPECT_FALSE(fs::exists(_cache.Path() / "bundles/stray"));
  // After the clean-up the same bundle can be downloaded again, so removal leaves nothing behind
  // that stands in the way.
  EXPECT_EQ(Fails(*catalog, "location_pond"), "");
  EXPECT_EQ(Read("locations/pond.json"), "downloaded pond");

  // One that its catalogue drops while it comes, half a second late, is not taken.
  _server.Serve("/slow/orchard.zip", _orchard);
  ServeCatalog({Entry("orchard", "/slow/orchard.zip", _orchard, {"location_orchard"}, {}), pond});
  TakeUpdates(*catalog);
  Task<> late = catalog->Download("location_orchard", {});
  ServeCatalog({pond});
  TakeUpdates(*catalog);
  // Makes sure that the catalogue changed while the download was still under way. Had it ended
  // earlier, the test would show nothing about a late one.
  ASSERT_FALSE(late.IsCompleted());
  RunUntilCompleted(late);
  EXPECT_THROW(late.Result(), AssetError);
  EXPECT_FALSE(fs::exists(_cache.Path() / "bundles/orchard"));
  EXPECT_THAT(Files::List(_cache.Path() / "staging"), IsEmpty()) << "nor left staged";
}

TEST_F(RemoteCatalogTest, ABundleWhoseFilesCannotBeWrittenLeavesNothingStaged) {
  // A file and a folder of one name: the folder's file cannot be written.
  const std::string clash = Archive({{"locations/orchard.json", "an orchard"}, {"locations/orchard.json/x.json", "x"}});
  // Size and hash are those of this very archive, so it passes both checks and fails only while it
  // is unpacked.
  _server.Serve("/clash.zip", clash);
  ServeCatalog({Entry("orchard", "/clash.zip", clash, {"location_orchard"}, {})});
  auto catalog = Open();
  TakeUpdates(*catalog);
  EXPECT_THAT(Fails(*catalog, "location_orchard"), HasSubstr("Cannot write"));
  EXPECT_THAT(Files::List(_cache.Path() / "staging"), IsEmpty());
  EXPECT_FALSE(fs::exists(_cache.Path() / "bundles/orchard"));
  EXPECT_EQ(Read("locations/orchard.json"), "shipped orchard");
}

TEST_F(RemoteCatalogTest, ARefusedBundleIsLoggedAndAKeyThatIsShippedIsReadFromTheShippedContentInstead) {
  // Gives the shipped content the label `location_orchard` but none for the pond. This decides
  // which of the two refused downloads has something to fall back on.
  std::ofstream(_shipped.Path() / "catalog.json") << R"({"Labels": {"location_orchard": ["locations/orchard.json"]}})";
  const std::string tampered = Archive({{"locations/orchard.json", "someone else's orchard"}});
  _server.Serve("/orchard.zip", tampered);
  _server.Serve("/pond.zip", tampered);
  nlohmann::ordered_json orchard = Entry("orchard", "/orchard.zip", _orchard, {"location_orchard"}, {});
  // The size is set to that of the served archive, so the refusal comes from the hash and not from
  // the size.
  orchard["Size"] = tampered.size();
  nlohmann::ordered_json pond = Entry("pond", "/pond.zip", _pond, {"location_pond"}, {});
  pond["Size"] = tampered.size();
  ServeCatalog({orchard, pond});
  auto catalog = Open();
  TakeUpdates(*catalog);

  EXPECT_EQ(Fails(*catalog, "location_orchard"), "") << "the shipped orchard stands in";
  // The shipped content now answers for the key, so nothing is due. For a refused bundle whose key
  // is not shipped, the size stays due, as the test of failed downloads shows.
  EXPECT_EQ(catalog->GetDownloadSizeSync("location_orchard"), 0);
  EXPECT_EQ(Read("locations/orchard.json"), "shipped orchard");
  EXPECT_THAT(Fails(*catalog, "location_pond"), HasSubstr("hash")) << "no pond is shipped under that key";
  EXPECT_THAT(TakeWarnings(), AllOf(Contains(AllOf(HasSubstr("Bundle \"orchard\" is refused"), HasSubstr("hash"))),
                                    Contains(AllOf(HasSubstr("Bundle \"pond\" is refused"), HasSubstr("hash")))));
  // A new run asks for it again, since the server may have mended it.
  _server.Serve("/orchard.zip", _orchard);
  // Back to the size of the true archive, which is now what the server sends. The hash was the
  // true one all along.
  orchard["Size"] = _orchard.size();
  ServeCatalog({orchard});
  auto next = Open();
  TakeUpdates(*next);
  EXPECT_EQ(Fails(*next, "location_orchard"), "");
  EXPECT_EQ(Read("locations/orchard.json"), "downloaded orchard");
}

TEST_F(RemoteCatalogTest, ABundleOfTooManyFilesIsRefusedAndTwoDownloadsOfOneOfManyBothPutItInPlace) {
  std::vector<Zip::Entry> files;
  // The loop includes the limit itself, so it makes one file too many: 20001 where 20000 are
  // allowed.
  for (size_t index = 0; index <= RemoteAssetCatalog::MostBundleFiles; ++index)
    files.push_back({fmt::format("sprites/many/{}.json", index), "x"});
  const std::string tooMany = Archive(files);
  // Keeps the entries 0 to 999, so `999.json` is the last of them that can be read below.
  files.resize(1000);
  files.push_back({"locations/orchard.json", "many orchards"});
  // Names that the drafts of others would have.
  files.push_back({"sprites/many/temp_1.json", "the draft's namesake"});
  files.push_back({"sprites/many/temp_temp_1.json", "its namesake"});
  // And one that sorts before the file whose draft it is named like.
  files.push_back({"sprites/many/z.json", "z"});
  files.push_back({"sprites/many/temp_z.json", "z's draft's namesake"});
  const std::string many = Archive(files);
  _server.Serve("/too_many.zip", tooMany);
  _server.Serve("/many.zip", many);
  ServeCatalog({Entry("too_many", "/too_many.zip", tooMany, {"location_too_many"}, {}),
                Entry("many", "/many.zip", many, {"location_orchard"}, {})});
  auto catalog = Open();
  TakeUpdates(*catalog);
  EXPECT_THAT(Fails(*catalog, "location_too_many"), HasSubstr("more than 20000"));
  EXPECT_FALSE(fs::exists(_cache.Path() / "bundles/too_many"));
  EXPECT_THAT(Files::List(_cache.Path() / "staging"), IsEmpty());

  // Two downloads of one bundle at once, unpacked on the workers while the frames go on: both end with it in place.
  Task<> first = catalog->Download("location_orchard", {});
  Task<> second = catalog->Download("location_orchard", {});
  while (!first.IsCompleted() || !second.IsCompleted()) RunFrames(1);
  EXPECT_NO_THROW(first.Result());
  EXPECT_NO_THROW(second.Result());
  EXPECT_EQ(Read("locations/orchard.json"), "many orchards");
  EXPECT_EQ(Read("sprites/many/999.json"), "x");
  EXPECT_EQ(Read("sprites/many/1.json"), "x");
  // Each file must hold its own text. Were `1.json` drafted as `temp_1.json` in the same place,
  // one of the two would overwrite the other or take its text.
  EXPECT_EQ(Read("sprites/many/temp_1.json"), "the draft's namesake");
  EXPECT_EQ(Read("sprites/many/temp_temp_1.json"), "its namesake");
  EXPECT_EQ(Read("sprites/many/z.json"), "z");
  EXPECT_EQ(Read("sprites/many/temp_z.json"), "z's draft's namesake");
  EXPECT_THAT(Files::List(_cache.Path() / "staging"), IsEmpty());
}

TEST_F(RemoteCatalogTest, ABundleIsSwappedForOneDownloadAtATimeAndTheShippedFilesAreReadWhileItIs) {
  _server.Serve("/orchard.zip", _orchard);
  ServeCatalog({Entry("orchard", "/orchard.zip", _orchard, {"location_orchard"}, {})});
  auto catalog = Open();
  TakeUpdates(*catalog);
  // An older bundle must be in place first, or there would be nothing to swap out.
  ASSERT_EQ(Fails(*catalog, "location_orchard"), "");
  ASSERT_EQ(Read("locations/orchard.json"), "downloaded orchard");
  const std::string newer = Archive({{"locations/orchard.json", "newer orchard"}});
  _server.Serve("/newer.zip", newer);
  // The same name with another address and hash: the bundle on the device no longer matches and
  // has to be replaced.
  ServeCatalog({Entry("orchard", "/newer.zip", newer, {"location_orchard"}, {})});
  TakeUpdates(*catalog);

  // Two downloads of the newer form at once, on the workers, whose jobs are held one step at a time.
  OffFrameWorkWaits = false;
  // Sets the flag back however the test ends, also when an ASSERT leaves it early, since the flag
  // outlives the test.
  const Disposable restore([] { OffFrameWorkWaits = true; });
  // Made before the downloads start, so that their unpacking finds the workers held.
  WorkerHold unpacking;
  Task<> first = catalog->Download("location_orchard", {});
  Task<> second = catalog->Download("location_orchard", {});
  // Both come and wait to be unpacked.
  for (int frame = 0; frame < 10; ++frame) {
    RunFrames(1);
    WorkInFlight::Settle();
  }
  // Made before the hold on the unpacking is released, so that it is already in line when the swap
  // is queued. Made later, the swap could be over before the test looks.
  WorkerHold swapping;
  unpacking.Release();
  ASSERT_TRUE(swapping.WaitUntilHeld());
  // The frames let the first download go on from its unpacked files to its swap, which then waits
  // behind the hold.
  RunFrames(3);
  // The first swap waits for a worker, and the old folder is no longer read.
  EXPECT_EQ(Read("locations/orchard.json"), "shipped orchard");

  // Again in line before the last hold goes: the first swap may run, and the second one is caught.
  WorkerHold swappingAgain;
  swapping.Release();
  ASSERT_TRUE(swappingAgain.WaitUntilHeld());
  RunFrames(3);
  ASSERT_TRUE(first.IsCompleted());
  EXPECT_NO_THROW(first.Result());
  // The second began only once the first had ended, and its swap waits as the first's did.
  EXPECT_FALSE(second.IsCompleted());
  // The first download has ended, yet its files are not read, because the second is already
  // swapping the same folder. Until that is over, the shipped file answers.
  EXPECT_EQ(Read("locations/orchard.json"), "shipped orchard");

  swappingAgain.Release();
  // The second download also ends well, although it replaces a bundle with the same content. Only
  // now is the newer file read, and both drafts are gone from `staging`.
  RunUntilCompleted(second);
  EXPECT_NO_THROW(second.Result());
  EXPECT_EQ(Read("locations/orchard.json"), "newer orchard");
  EXPECT_THAT(Files::List(_cache.Path() / "staging"), IsEmpty());
}

}  // namespace
}  // namespace Kelvane
