/*
 * Loads and downloads assets through the service against a catalog that claims everything still
 * has to be downloaded. The catalog counts downloads and reports progress one step a frame, which
 * lets the tests see when loads share work and what each caller hears. Loaded assets are kept by
 * key until the module is unloaded or the key is released. Failed downloads come back as results,
 * while a failed extraction of a shipped file throws.
 */
#include "core/assets/asset_load_service.hpp"

#include "core/modules/module_history.hpp"
#include "core/network/network_service.hpp"
#include "engine/assets/asset_catalog.hpp"
#include "engine/async/waits.hpp"
#include "engine/di/container.hpp"
#include "engine/host/files.hpp"
#include "libs/utilities/embedded_assets.hpp"
#include "tests/support/scene_test.hpp"

namespace Kelvane::Core {
namespace {

using testing::ElementsAre;
using Numbers = std::vector<int>;

/// Nothing is on the device, and "broken" cannot be had.
struct DistantCatalog final : IAssetCatalog {
  // A size above zero for each key is what sends loads through Download, so that they can be
  // counted.
  Task<std::optional<int64_t>> GetDownloadSize(std::string) override { co_return 1; }
  std::optional<int64_t> GetDownloadSizeSync(const std::string&) override { return 1; }
  // The failure comes after the steps have been reported, so a caller sees progress on "broken"
  // before it fails.
  Task<> Download(std::string key, std::function<void(float)> progress) override {
    ++Downloads;
    for (const float step : Steps) {
      progress(step);
      co_await NextFrame();
    }
    if (key == "broken") throw Error("gone");
  }
  Task<std::optional<std::vector<std::string>>> CheckForUpdates() override { co_return std::nullopt; }
  Task<bool> Update(std::vector<std::string>) override { co_return false; }

  // Counted when a download begins, so a failed one counts too.
  int Downloads = 0;
  /// The fractions reported, one a frame.
  std::vector<float> Steps = {0.5f};
};

// The service is given the three members above it and has to be declared after them.
class AssetLoadServiceTest : public SceneTest {
 protected:
  ModuleHistory _history;
  NetworkService _network;
  DistantCatalog _catalog;
  AssetLoadService _service{_history, _network, _catalog};
};

TEST_F(AssetLoadServiceTest, OneLoadServesTheModuleAndIsDroppedWithIt) {
  _assets.Provide("numbers.json", "[1]");
  const auto load = [&] {
    return _service.LoadAsync<Numbers>(Utilities::AssetReference("numbers"), HandleBehavior::ClearOnModuleChange);
  };
  // Both loads are asked for before a frame runs, so the second meets the first still on its way
  // and joins it.
  const auto first = load(), second = load();
  RunFrames();
  EXPECT_THAT(*first.Result(), ElementsAre(1));
  EXPECT_EQ(first.Result(), second.Result());
  EXPECT_EQ(_catalog.Downloads, 1);

  Container module;
  _history.SendModuleUnloaded(module);
  // No frame is needed before the count is read: a load starts its download within the call
  // itself.
  load().Forget();
  EXPECT_EQ(_catalog.Downloads, 2);
}

// The sub-object is part of the key, joined to the address with a colon as in "looks:Night".
// Releasing one key must leave the others from the same file held.
TEST_F(AssetLoadServiceTest, EachSubObjectOfOneTemplateIsALoadOfItsOwnAndIsLetGoOfAlone) {
  _assets.Provide("looks.json", R"({"name": "Looks", "children": [{"name": "Day"}, {"name": "Night"}]})");
  const auto load = [&](std::string subObject) {
    return _service.LoadAsync<Template>(Utilities::AssetReference("looks", std::move(subObject)),
                                        HandleBehavior::ClearOnModuleChange);
  };
  const auto day = load("Day"), night = load("Night"), whole = load("");
  RunFrames();
  EXPECT_EQ(day.Result()->Name(), "Day");
  EXPECT_EQ(night.Result()->Name(), "Night");
  EXPECT_EQ(whole.Result()->Name(), "Looks");

  _service.TryUnloadAsync(Utilities::AssetReference("looks", "Night")).Forget();
  RunFrames();
  EXPECT_FALSE(_service.HoldsForModule("looks:Night"));
  EXPECT_TRUE(_service.HoldsForModule("looks:Day"));
  EXPECT_TRUE(_service.HoldsForModule("looks"));
}

TEST_F(AssetLoadServiceTest, ASecondLoadOfAKeyWhoseFirstStillRunsReportsTheRunningLoadsProgress) {
  _assets.Provide("numbers.json", "[1]");
  _catalog.Steps = {0.25f, 0.5f, 0.75f};
  const auto load = [&](std::vector<float>& reports) {
    return _service.LoadAsync<Numbers>(Utilities::AssetReference("numbers"), HandleBehavior::ClearOnModuleChange,
                                       [&reports](float done) { reports.push_back(done); });
  };
  std::vector<float> first, second, third;
  const auto running = load(first), following = load(second);
  // Each of the three steps waits one frame, so four frames are enough to reach the end.
  RunFrames(4);
  EXPECT_THAT(first, ElementsAre(0.25f, 0.5f, 0.75f, 1.0f));
  // It starts from what the running load has reached, and the running load reports the end.
  EXPECT_THAT(second, ElementsAre(0.5f, 0.75f));
  EXPECT_EQ(following.Result(), running.Result());
  // The asset is already held, so the caller hears 1.0 at once and the download count stays at 1.
  load(third).Forget();
  EXPECT_THAT(third, ElementsAre(1.0f));
  EXPECT_EQ(_catalog.Downloads, 1);
}

// Progress over several keys is the mean of their fractions: one key at 0.5 and the other at 0
// give 0.25. When "broken" fails, its share falls back to 0 and "fine" stays at 1, so the last
// report drops from 0.75 to 0.5.
TEST_F(AssetLoadServiceTest, DownloadFailuresAreResults) {
  std::vector<float> reports;
  const auto several = _service.TryDownloadAsync(std::vector<std::string>{"fine", "broken"},
                                                 [&](float done) { reports.push_back(done); });
  RunSeconds(2);
  EXPECT_EQ(several.Result(), DownloadResult::UnknownError);
  EXPECT_THAT(reports, ElementsAre(0.25f, 0.5f, 0.75f, 0.5f));
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Failed to download addressable: gone")));

  // A reference's content is its address's.
  const auto referenced = _service.TryDownloadAsync(Utilities::AssetReference("broken"));
  RunSeconds(1);
  EXPECT_EQ(referenced.Result(), DownloadResult::UnknownError);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Failed to download addressable: gone")));

  // The result is there without running a frame: with no network the service answers at once, even
  // for a key that would download well.
  _host.SetNetworkReachable(false);
  EXPECT_EQ(_service.TryDownloadAsync(std::string("fine")).Result(), DownloadResult::NoInternetError);
}

// The names are a file that does not exist, a path that climbs out of its folder and an absolute
// path; all three must throw AssetError. The old text shows that the destination is not emptied or
// replaced before the source has been read.
TEST_F(AssetLoadServiceTest, AShippedFileThatCannotBeReadLeavesItsDestinationAlone) {
  const auto destination = _host.DataFolder() / "copy";
  Files::WriteAtomically(destination, "old");
  for (const char* name : {"missing", "../CMakeCache.txt", "/etc/passwd"}) {
    EXPECT_THROW(Utilities::EmbeddedAssets::ExtractFileFromStreamingAssets(name, destination), AssetError) << name;
  }
  EXPECT_EQ(Files::ReadText(destination), "old");
}

}  // namespace
}  // namespace Kelvane::Core
