#include <filesystem>
#include <fstream>
#include <set>

#include "engine/animation/timeline_player.hpp"
#include "engine/assets/asset_catalog.hpp"
#include "engine/input/event_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/node.hpp"
#include "game/data/meta/location_view_state.hpp"
#include "game/data/meta/locations_config_provider.hpp"
#include "game/data/meta/meta_progress.hpp"
#include "game/meta/assets/assets_provider.hpp"
#include "game/meta/assets/meta_assets_updater.hpp"
#include "game/meta/locations/buildings.hpp"
#include "game/meta/locations/location_controllers.hpp"
#include "game/meta/locations/location_view.hpp"
#include "game/meta/locations/locations_manager.hpp"
#include "game/meta/locations/meta_locations_switcher.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

/// A shipped asset file, from the folder beside the program where the game finds it, whatever folder the test runs in.
std::string Shipped(std::string_view name) {
  std::ifstream file(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets" / name);
  return {std::istreambuf_iterator<char>(file), {}};
}

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// The hen yard's tasks, by their building steps.
std::string TaskOf(std::string_view item) { return fmt::format("hen_yard.{}", item); }

class Locations : public GameTest {
 protected:
  /// The farm of a player at level 24 who has bought those steps of the hen yard.
  void OpenYard(std::vector<std::string> items, LocationState state = LocationState::InProgress,
                bool introShown = true) {
    Drive("restart --level 24\nuntil Play");
    LocationProgressModel model{.Id = "hen_yard", .State = state, .IsIntroShown = introShown};
    for (const std::string& item : items) model.CompletedTasks.push_back(TaskOf(item));
    Resolve<MetaProgress>().SetLocationProgress(model);
    Resolve<MetaProgress>().Save();
    Drive("restart --level 24\nuntil Play");
  }

  RegularLocationController& Yard() {
    RegularLocationController* yard = Resolve<LocationsManager>().RegularLocation();
    if (!yard || !yard->GetView()) throw std::runtime_error("no hen yard");
    return *yard;
  }
  Node& Find(std::string_view path) {
    Node* node = Yard().GetView()->GetNode().Find(path);
    if (!node) throw std::runtime_error(fmt::format("no {}", path));
    return *node;
  }
  TimelineBuilding& Building(std::string_view name) { return Find(name).RequireComponent<TimelineBuilding>(); }
  bool Shows(std::string_view path) { return Find(path).IsActive(); }

  /// Whether taps and the back key reach the farm.
  bool IsFree() {
    return !EventSystem::Current().IsLocked() &&
           Resolve<LocationViewStateInfo>().State() != LocationViewState::CutsceneStarted;
  }
};

TEST_F(Locations, TheFarmShowsTheCurrentAreaWithTheStepsOfItsBoughtTasksIdling) {
  OpenYard({"henhouse_1", "fence_1", "henhouse_2"});
  EXPECT_EQ(Resolve<LocationsManager>().CurrentLocation(), &Yard());
  EXPECT_THAT(Yard().BuiltBuildings(), ElementsAre("henhouse_1", "fence_1", "henhouse_2"));
  EXPECT_EQ(Building("Henhouse").UpgradeIndex(), 1);
  EXPECT_EQ(Building("Fence").UpgradeIndex(), 0);
  EXPECT_EQ(Building("Well").UpgradeIndex(), -1);
  Drive("wait 0.5");
  EXPECT_TRUE(Shows("Henhouse/Step2"));
  EXPECT_FALSE(Shows("Henhouse/Step1"));
  EXPECT_TRUE(Shows("Fence/Step1"));
  EXPECT_FALSE(Find("Well").IsActiveSelf());
  EXPECT_FALSE(Find("Feeder").IsActiveSelf());
  // The meta camera is the location's.
  EXPECT_FALSE(Yard().GetView()->GetCamera().IsEnabled());
  Drive("tap Play\nuntil-level");
}

TEST_F(Locations, AConstructionRaisesItsBuildingAStepAndGivesItsDustPoint) {
  OpenYard({"henhouse_1", "henhouse_2"});
  const Task<std::vector<Vec3>> built = Yard().PlayConstruction("henhouse_3");
  EXPECT_FALSE(IsFree() && !built.IsCompleted());
  Drive("wait 5");
  ASSERT_TRUE(built.IsCompleted());
  EXPECT_THAT(built.Result(), SizeIs(1));
  EXPECT_EQ(Building("Henhouse").UpgradeIndex(), 2);
  EXPECT_TRUE(Shows("Henhouse/Step3"));
  EXPECT_FALSE(Shows("Henhouse/Step2"));
  EXPECT_TRUE(Shows("Henhouse/Dust"));
  EXPECT_TRUE(IsFree());

  // A step that no building has builds nothing and says so.
  const Task<std::vector<Vec3>> unknown = Yard().PlayConstruction("silo_1");
  ASSERT_TRUE(unknown.IsCompleted());
  EXPECT_THAT(unknown.Result(), IsEmpty());
  EXPECT_THAT(TakeErrors(), ElementsAre("Location hen_yard has no building with the step silo_1"));
  EXPECT_TRUE(IsFree());
}

TEST_F(Locations, AFailedConstructionOrCutsceneLeavesTheFarmFree) {
  OpenYard({"feeder_1"});
  // The feeder has one step, so a second one has nothing to show.
  const Task<std::vector<Vec3>> built = Yard().PlayConstruction("feeder_1");
  Drive("wait 1");
  ASSERT_TRUE(built.IsCompleted());
  EXPECT_THROW(built.Result(), std::out_of_range);
  EXPECT_TRUE(IsFree());
  Drive("tap Play\nuntil-level");

  Provide("locations/hen_yard.json", [] {
    std::string text = Shipped("locations/hen_yard.json");
    const std::string key = "\"MetaHenYardSounds.Cutscene\"";
    return text.replace(text.find(key), key.size(), "\"NoSuchSounds.Cutscene\"");
  }());
  OpenYard({});
  const Task<> cutscene = Yard().PlayCutscene(false);
  Drive("wait 1");
  ASSERT_TRUE(cutscene.IsCompleted());
  EXPECT_ANY_THROW(cutscene.Result());
  EXPECT_EQ(Resolve<LocationViewStateInfo>().State(), LocationViewState::CutsceneFinished);
  EXPECT_TRUE(IsFree());
  Drive("tap Play\nuntil-level");
}

TEST_F(Locations, TheCompletionCutscenePlaysAndEndsOnTheIdleCutscene) {
  OpenYard({"henhouse_1"});
  std::vector<LocationViewState> states;
  const Disposable watch = Resolve<LocationViewStateInfo>().StateChanged().Subscribe(
      [&](LocationViewState state) { states.push_back(state); });
  const Task<> cutscene = Yard().PlayCutscene(false);
  Drive("wait 1");
  EXPECT_FALSE(cutscene.IsCompleted());
  EXPECT_TRUE(Find("Well").IsActiveSelf());
  Drive("wait 3");
  ASSERT_TRUE(cutscene.IsCompleted());
  cutscene.Result();
  EXPECT_TRUE(Find("CompleteIdle").RequireComponent<TimelinePlayer>().IsPlaying());
  EXPECT_THAT(states, ElementsAre(LocationViewState::None, LocationViewState::CutsceneStarted,
                                  LocationViewState::CutsceneFinished));
}

TEST_F(Locations, AnAreaNeverSeenPlaysItsIntroOnceAndABuiltOneItsIdleCutscene) {
  OpenYard({}, LocationState::InProgress, /*introShown=*/false);
  Task<> intro = Yard().IntroTask();
  EXPECT_FALSE(intro.IsCompleted());
  Drive("wait 3");
  EXPECT_TRUE(intro.IsCompleted());
  // The intro holds its end, and showing the area again does not start it over.
  Yard().ShowIdles();
  Drive("wait 0.5");
  EXPECT_DOUBLE_EQ(Find("Intro").RequireComponent<TimelinePlayer>().Time(), 2.5);
  EXPECT_TRUE(Yard().IntroTask().IsCompleted());

  OpenYard({"henhouse_1", "henhouse_2", "henhouse_3", "fence_1", "fence_2", "feeder_1", "well_1", "well_2"},
           LocationState::Built, /*introShown=*/false);
  EXPECT_TRUE(Yard().IntroTask().IsCompleted());
  EXPECT_TRUE(Find("CompleteIdle").RequireComponent<TimelinePlayer>().IsPlaying());
  EXPECT_EQ(Building("Well").UpgradeIndex(), 1);
}

TEST_F(Locations, UnloadingTheFarmLetsGoOfItsPreviewsToo) {
  OpenYard({});
  auto& locations = Resolve<LocationsManager>();
  auto& assets = Resolve<AssetsProvider>();
  locations.LoadPreviewLocationById("hen_yard").Result();
  locations.LoadPreviewLocationById("hen_yard").Result();
  EXPECT_EQ(assets.HoldsOf("locations/hen_yard"), 2);
  ASSERT_NE(locations.PreviewLocation(), nullptr);
  locations.Dispose();
  EXPECT_EQ(assets.HoldsOf("locations/hen_yard"), 0);
  EXPECT_EQ(locations.PreviewLocation(), nullptr);
}

TEST_F(Locations, ASavedAreaOrSourceThatNoListHoldsDoesNotStopTheStart) {
  Drive("restart --level 24\nuntil Play");
  Resolve<MetaProgress>().SetLocationProgress(
      {.ConfigId = "gone", .Id = "gone", .State = LocationState::InProgress, .CompletedTasks = {"gone.shed_1"}});
  Resolve<MetaProgress>().Save();
  Provide("Configs/MetaConfig.json", R"({"LocationsConfig": {"id": "no_such_source", "locations": []}})");
  Drive("restart --level 24\nuntil Play");
  EXPECT_EQ(Resolve<MetaProgress>().CurrentLocation.Id, "gone");
  EXPECT_THAT(Resolve<MetaProgress>().CurrentLocation.CompletedTasks, ElementsAre("gone.shed_1"));
  EXPECT_FALSE(Resolve<LocationsManager>().GetCurrentLocationInfo().IsExist);
  EXPECT_EQ(Resolve<LocationsConfigProvider>().LocationsSource()->Locations.front().Id, "hen_yard");
  Drive("tap Play\nuntil-level");
}

TEST_F(Locations, AFirstStartOfflinePlaysTheShippedAreas) {
  Drive("offline on\nrestart --level 24\nuntil Play");
  EXPECT_THAT(Resolve<LocationsConfigProvider>().LocationsSource()->Locations, SizeIs(10));
  EXPECT_EQ(Yard().LocationId(), "hen_yard");
  EXPECT_EQ(Resolve<MetaProgress>().CurrentLocation.Id, "hen_yard");
}

/// A catalogue whose areas are not on the device until they have been downloaded, which works only when told.
class RemoteAreas final : public IAssetCatalog {
 public:
  Task<std::optional<int64_t>> GetDownloadSize(std::string key) override {
    return FromResult(std::optional<int64_t>(key.starts_with("location_") && !Downloaded.contains(key) ? 100 : 0));
  }
  Task<> Download(std::string key, std::function<void(float)> progress) override {
    ++Downloads;
    if (!Works) throw std::runtime_error("the server is away");
    progress(0.5f);
    Downloaded.insert(key);
    co_return;
  }
  Task<std::optional<std::vector<std::string>>> CheckForUpdates() override {
    return FromResult(std::optional<std::vector<std::string>>(std::vector<std::string>()));
  }
  Task<bool> Update(std::vector<std::string>) override { return FromResult(true); }

  std::set<std::string> Downloaded;
  bool Works = true;
  int Downloads = 0;
};

class DownloadedLocations : public Locations {
 protected:
  DownloadedLocations() { Replace<IAssetCatalog>(_catalog); }
  RemoteAreas _catalog;
};

TEST_F(DownloadedLocations, AtTheStartTheAreaIsDownloadedBehindTheLoaderUntilItComes) {
  _catalog.Works = false;
  Drive("restart --level 24\nuntil NoConnectionPopup/Retry");
  EXPECT_EQ(Drive("visible NoConnectionPopup/Close")["visible"], false);
  _catalog.Works = true;
  Drive("tap NoConnectionPopup/Retry\nuntil Play");
  EXPECT_TRUE(_catalog.Downloaded.contains("location_hen_yard"));
  EXPECT_EQ(Yard().LocationId(), "hen_yard");
  EXPECT_FALSE(Resolve<MetaAssetsUpdater>().IsPaused);
}

TEST_F(DownloadedLocations, AGivenUpSwitchLeavesTheAreaAndTheBackgroundDownloadsAsTheyWere) {
  Drive("restart --level 24\nuntil Play");
  _catalog.Works = false;
  auto& switcher = Resolve<MetaLocationsSwitcher>();
  const Task<bool> cached = switcher.TryCacheLocationByNumber(3);
  EXPECT_TRUE(Resolve<MetaAssetsUpdater>().IsPaused);
  Drive("until NoConnectionPopup/Close\ntap NoConnectionPopup/Close\nwait 1");
  ASSERT_TRUE(cached.IsCompleted());
  EXPECT_FALSE(cached.Result());
  EXPECT_FALSE(Resolve<MetaAssetsUpdater>().IsPaused);
  EXPECT_EQ(Resolve<MetaProgress>().CurrentLocation.Id, "hen_yard");
  Drive("tap Play\nuntil-level");
}

TEST_F(DownloadedLocations, ADoubleRequestToSwitchRunsOneSwitch) {
  Provide("locations/orchard.json", Shipped("locations/hen_yard.json"));
  OpenYard({"henhouse_1"});
  // The next area is not on the device, so the switch waits for its download.
  _catalog.Downloaded.erase("location_orchard");
  auto& switcher = Resolve<MetaLocationsSwitcher>();
  std::vector<int> switched;
  const Disposable watch = switcher.AreaSwitched().Subscribe([&](int number) { switched.push_back(number); });
  const Task<bool> first = switcher.TryGoToNextLocation(false, true);
  const Task<bool> second = switcher.TryGoToNextLocation(false, true);
  ASSERT_TRUE(second.IsCompleted());
  EXPECT_FALSE(second.Result());
  Drive("wait 3");
  ASSERT_TRUE(first.IsCompleted());
  EXPECT_TRUE(_catalog.Downloaded.contains("location_orchard"));
  EXPECT_TRUE(first.Result());
  EXPECT_THAT(switched, ElementsAre(2));
  EXPECT_EQ(Resolve<MetaProgress>().CurrentLocation.Id, "orchard");
  EXPECT_EQ(Resolve<MetaProgress>().CurrentLocation.ConfigId, "default");
  EXPECT_FALSE(switcher.IsSwitching());
  EXPECT_EQ(Resolve<AssetsProvider>().HoldsOf("locations/hen_yard"), 0);
  EXPECT_EQ(Resolve<AssetsProvider>().HoldsOf("locations/orchard"), 1);
}

}  // namespace
}  // namespace Kelvane::Zovavod
