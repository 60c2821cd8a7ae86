/*
 * Checks how AssetsProvider loads, holds and lets go of assets, how it tells whether content is
 * cached, and when it cleans the cache. A recording catalogue takes the place of the game's own;
 * it passes downloads and updates on to the shipped one, while its public fields let a test steer
 * the readiness, folder and failures of the cache. Tests get the provider from a helper that
 * restarts the game and empties the recorded limits, so the expected lists count from there. The
 * last test instead compares the shipped catalogue's labels with those that the game's documents
 * name.
 */
#include "game/meta/assets/assets_provider.hpp"

#include <set>

#include "engine/assets/asset_catalog.hpp"
#include "engine/async/waits.hpp"
#include "engine/host/temporary_folder.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/template.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The shipped content, and beside it "distant/" keys that take a frame to be told about and are never on the device;
/// it records every limit of web requests set on it, and cleans its cache when it is ready.
class RecordingCatalog final : public IAssetCatalog {
 public:
  // Takes the key by value, because the coroutine still needs it after the frame it waits, when a
  // caller's string may be gone.
  Task<std::optional<int64_t>> GetDownloadSize(std::string key) override {
    co_await NextFrame();
    co_return GetDownloadSizeSync(key);
  }
  std::optional<int64_t> GetDownloadSizeSync(const std::string& key) override {
    // Any size above zero marks the content as still to be downloaded, so these keys must come out
    // as not cached.
    if (key.starts_with("distant/")) return 100;
    return _shipped.GetDownloadSizeSync(key);
  }
  Task<> Download(std::string key, std::function<void(float)> progress) override {
    return _shipped.Download(std::move(key), std::move(progress));
  }
  Task<std::optional<std::vector<std::string>>> CheckForUpdates() override { return _shipped.CheckForUpdates(); }
  Task<bool> Update(std::vector<std::string> catalogs) override { return _shipped.Update(std::move(catalogs)); }

  bool IsCacheReady() const override { return ReadyFrames <= 0; }
  std::filesystem::path CacheFolder() const override { return Folder; }
  // Counts the call before it may fail, so a failed cleaning shows in Cleanings too. As this is no
  // coroutine, the error leaves the call itself instead of resting in the returned task.
  Task<> RemoveMissedContent() override {
    ++Cleanings;
    if (CleaningFails) throw Error("the cache is locked");
    return {};
  }
  // The limit that the provider has to restore: each expected list of limits below ends with this
  // 8.
  std::optional<int> MaxConcurrentRequests() const override { return 8; }
  void SetMaxConcurrentRequests(int count) override { Limits.push_back(count); }

  std::vector<int> Limits;
  // The cache counts as ready at zero or below. Nothing here counts it down, so a test that sets
  // it to 3 holds the cache back until it sets 0 itself.
  int ReadyFrames = 0;
  // Empty by default, which stands for a cache without a folder.
  std::filesystem::path Folder;
  int Cleanings = 0;
  bool CleaningFails = false;

 private:
  ShippedAssetCatalog _shipped;
};

class AssetsProviderTest : public GameTest {
 protected:
  // Runs before SetUp, so the game already starts with this catalogue. The member is built by
  // then, since members are constructed before the constructor's body.
  AssetsProviderTest() { Replace<IAssetCatalog>(_catalog); }

  AssetsProvider& Provider() {
    Drive("restart --level 24\nuntil Play");
    // Whatever the start of the game set on the catalogue must not count among the limits a test
    // expects.
    _catalog.Limits.clear();
    return Resolve<AssetsProvider>();
  }

  RecordingCatalog _catalog;
  // The first two addresses ship, the third does not, so lists that mix them show how a failure in
  // the middle or at the front is treated.
  const Utilities::AssetReference _scroll{"sprites/battle_pass/horseshoe"}, _star{"sprites/battle_pass/info"},
      _missing{"sprites/battle_pass/none"};
};

TEST_F(AssetsProviderTest, EveryKindOfLoadHoldsWhatLoadedAndLeavesTheLimitOfRequestsWhereItWas) {
  AssetsProvider& assets = Provider();
  std::vector<Utilities::AssetReference> held;

  const Task<std::shared_ptr<const Sprite>> one = assets.Load<Sprite>(_scroll, &held);
  ASSERT_TRUE(one.IsCompleted());
  EXPECT_NE(one.Result(), nullptr);
  // One load raises the limit by an offset of 100, from 8 to 108, and puts it back when done.
  EXPECT_THAT(_catalog.Limits, ElementsAre(108, 8));

  _catalog.Limits.clear();
  // A list adds its length to the offset: 8 + 100 + 3 = 111. The results keep the order of the
  // references, with null in the place of the one that failed.
  const auto several = assets.Load<Sprite>(std::vector{_star, _missing, _scroll}, &held);
  const std::vector<std::shared_ptr<const Sprite>> loaded = several.Result();
  ASSERT_EQ(loaded.size(), 3);
  EXPECT_NE(loaded[0], nullptr);
  EXPECT_EQ(loaded[1], nullptr);
  EXPECT_NE(loaded[2], nullptr);
  EXPECT_THAT(_catalog.Limits, ElementsAre(111, 8));

  _catalog.Limits.clear();
  const auto synchronous = assets.LoadSync<Sprite>(std::vector{_missing, _star, _scroll}, &held);
  EXPECT_EQ(synchronous[0], nullptr);
  EXPECT_NE(synchronous[2], nullptr);
  // Lowered by one after each start, and by the offset too after the last.
  EXPECT_THAT(_catalog.Limits, ElementsAre(111, 110, 109, 8));

  // An empty list and a single failing load together leave one raise and one return, so the limit
  // ends at 8 even after a failure.
  _catalog.Limits.clear();
  EXPECT_THAT(assets.LoadSync<Sprite>(std::vector<Utilities::AssetReference>{}, &held), IsEmpty());
  EXPECT_EQ(assets.LoadSync<Sprite>(_missing, &held), nullptr);
  EXPECT_THAT(_catalog.Limits, ElementsAre(108, 8));

  // A failed load holds nothing and tells the caller nothing; each success holds once more, let go oldest first.
  EXPECT_EQ(held.size(), 5);
  EXPECT_EQ(std::ranges::count(held, _missing.Address, &Utilities::AssetReference::Address), 0);
  // One hold from each of the three loads above that included it: the single one, the list and the
  // blocking list.
  EXPECT_EQ(assets.HoldsOf("sprites/battle_pass/horseshoe"), 3);
  EXPECT_EQ(assets.HoldsOf("sprites/battle_pass/none"), 0);
  // Four releases for three holds: the one too many must leave the count at zero, not below.
  for (int unload = 0; unload < 4; ++unload) assets.TryUnload(_scroll);
  EXPECT_EQ(assets.HoldsOf("sprites/battle_pass/horseshoe"), 0);
  TakeErrors();
}

TEST_F(AssetsProviderTest, AReferenceToASubObjectLoadsThatPartAndHoldsItsDocument) {
  Provide("test/looks.json", R"({"name": "Looks", "children": [{"name": "Day"}, {"name": "Night"}]})");
  AssetsProvider& assets = Provider();
  // Holds are counted by the document's address, not by the part asked for, so the load of "Night"
  // appears under "test/looks", and a reference to the same part gives it back.
  const auto night = assets.LoadSync<Template>(Utilities::AssetReference("test/looks", "Night"));
  ASSERT_NE(night, nullptr);
  EXPECT_EQ(night->Name(), "Night");
  EXPECT_EQ(assets.HoldsOf("test/looks"), 1);
  assets.TryUnload(Utilities::AssetReference("test/looks", "Night"));
  EXPECT_EQ(assets.HoldsOf("test/looks"), 0);

  // The document exists but has no such child: the result is null, and no hold on the document
  // stays behind.
  EXPECT_EQ(assets.LoadSync<Template>(Utilities::AssetReference("test/looks", "Dusk")), nullptr);
  EXPECT_EQ(assets.HoldsOf("test/looks"), 0);
}

TEST_F(AssetsProviderTest, TheCacheTestThatBlocksWaitsForItsAnswerAndAKeyThatNoCatalogueKnowsIsNotCached) {
  AssetsProvider& assets = Provider();
  EXPECT_TRUE(assets.IsCachedSync("sprites/battle_pass/horseshoe"))
      << "the catalogue takes a frame to tell it otherwise";
  // The catalogue answers this key a frame later with a size of 100, so the blocking call has to
  // wait for that answer before it can say no.
  EXPECT_FALSE(assets.IsCachedSync("distant/area"));
  EXPECT_FALSE(assets.IsCachedSync("no/such/key"));
  // One unknown key is enough to make a whole list not cached, while an empty list has nothing
  // missing and counts as cached.
  EXPECT_FALSE(assets.IsCachedSync(std::vector<std::string>{"sprites/battle_pass/horseshoe", "no/such/key"}));
  EXPECT_TRUE(assets.IsCachedSync(std::vector<std::string>{}));

  const Task<bool> unknown = assets.IsCached("no/such/key");
  const Task<bool> shipped = assets.IsCached("sprites/battle_pass/horseshoe");
  // Both answers come a frame late at the earliest, so the tasks need frames to run before their
  // results are read.
  Drive("wait 0.1");
  EXPECT_FALSE(unknown.Result());
  EXPECT_TRUE(shipped.Result());
  TakeErrors();
}

TEST_F(AssetsProviderTest, MissedBundlesGoOnceTheCacheIsReadyAndOnlyWhereItHasAFolder) {
  AssetsProvider& assets = Provider();
  // Drops any cleaning done while the game started, so that the counts below belong to this test's
  // calls.
  _catalog.Cleanings = 0;
  const Task<> withoutFolder = assets.RemoveMissedBundles();
  EXPECT_TRUE(withoutFolder.IsCompleted());
  EXPECT_EQ(_catalog.Cleanings, 0);

  const TemporaryFolder cache;
  _catalog.Folder = cache.Path();
  _catalog.ReadyFrames = 3;
  // With a folder set but the cache not ready, the task stays pending over frames instead of
  // cleaning or giving up.
  const Task<> waiting = assets.RemoveMissedBundles();
  Drive("wait 0.02");
  EXPECT_FALSE(waiting.IsCompleted());
  _catalog.ReadyFrames = 0;
  Drive("wait 0.02");
  EXPECT_TRUE(waiting.IsCompleted());
  EXPECT_EQ(_catalog.Cleanings, 1);

  _catalog.CleaningFails = true;
  const Task<> failing = assets.RemoveMissedBundles();
  EXPECT_EQ(failing.Status(), TaskStatus::Succeeded) << "a failure is reported, not thrown";
  // The second count proves that the cleaning was tried and failed, not skipped.
  EXPECT_EQ(_catalog.Cleanings, 2);
  TakeErrors();
}

TEST_F(AssetsProviderTest, TheShippedCatalogueKnowsEveryLabelThatTheGameDownloadsAndEachOfItsAddressesShips) {
  AssetsProvider& provider = Provider();
  Assets& assets = Assets::Current();
  const auto labels = assets.Load<ShippedLabels>("catalog");
  // A set, since several locations or sources may share a label, and the size comparison at the
  // end needs each counted once.
  std::set<std::string> named;
  const auto read = [&assets](const char* document) {
    // The last argument lets the parser skip comments in these documents; the one before it makes
    // malformed text throw.
    return Json::parse(assets.ReadFile(document), nullptr, true, true);
  };
  for (const char* document : {"meta/locations/default.json", "meta/locations/events.json"}) {
    const Json locations = read(document);
    for (const Json& location : locations.at("Locations")) named.insert(location["GroupLabel"].get<std::string>());
  }
  const Json sources = read("meta/CollectionsSourcesConfig.json");
  for (const Json& source : sources.at("_sources")) named.insert(source["GroupLabel"].get<std::string>());
  for (const std::string& label : named) {
    SCOPED_TRACE(label);
    // Has to stop the test on failure, because the lookup with at() below would throw for a
    // missing label.
    ASSERT_TRUE(labels->Labels.contains(label));
    EXPECT_TRUE(provider.IsCachedSync(label));
    for (const std::string& address : labels->Labels.at(label)) EXPECT_TRUE(assets.Exists(address)) << address;
  }
  // All named labels were found above, so equal sizes mean that the catalogue has none besides
  // them.
  EXPECT_EQ(labels->Labels.size(), named.size()) << "no label that nothing downloads";
}

}  // namespace
}  // namespace Kelvane::Zovavod
