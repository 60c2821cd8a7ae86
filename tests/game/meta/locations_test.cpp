/*
 * Runs the whole game through scripted commands and checks the farm's areas: building steps,
 * cutscenes, saved progress, switching, and areas that must be downloaded or cannot be read. Tests
 * mostly write progress or provide altered documents first and then restart, because the farm is
 * set up at the start. Locations works on the shipped content, DownloadedLocations puts a scripted
 * catalogue in place of the real one, and ServedLocations fetches a bundle from a loopback server.
 * Several tests end by tapping Play and waiting for the level, which shows that the farm still
 * takes input after what happened to it.
 */
#include <set>

#include "core/common/binding_ids.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/animation/timeline_player.hpp"
#include "engine/assets/asset_catalog.hpp"
#include "engine/host/md5.hpp"
#include "engine/host/zip.hpp"
#include "engine/input/event_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/data/current/locations_config_provider.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/data/meta/location_view_state.hpp"
#include "game/data/meta/meta_progress.hpp"
#include "game/data/rewards/currency_type.hpp"
#include "game/meta/assets/assets_provider.hpp"
#include "game/meta/assets/meta_assets_updater.hpp"
#include "game/meta/locations/buildings.hpp"
#include "game/meta/locations/location_controllers.hpp"
#include "game/meta/locations/location_view.hpp"
#include "game/meta/locations/locations_manager.hpp"
#include "game/meta/locations/meta_locations_switcher.hpp"
#include "game/popups/popups_controller.hpp"
#include "tests/support/game_test.hpp"
#include "tests/support/loopback_server.hpp"

namespace Kelvane::Zovavod {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

std::string HenYard() { return std::string(Assets::Current().ReadFile("locations/hen_yard.json")); }

/// Whether the shown popup of that name stands under the layer above everything.
bool OnTheOverlay(std::string_view name) {
  // The layer is looked up by its binding id in the active scene's container, while the popup is
  // searched for by name through the scenes of the world.
  const Node& overlay = World::Current()
                            .ActiveScene()
                            .GetContainer()
                            ->Resolve<RectTransform>(std::string_view(Core::Ids::OverlayPopupsRootId))
                            .GetNode();
  bool found = false;
  for (const auto& scene : World::Current().Scenes()) {
    scene->Root().ForEach([&](Node& node) {
      if (node.Name() != name || !node.IsActive()) return;
      // The walk begins at the parent and compares addresses, so depth does not matter. The flag
      // only ever turns true, so one matching node is enough even if another of the same name
      // stands elsewhere.
      for (const Node* up = node.Parent(); up; up = up->Parent()) found = found || up == &overlay;
    });
  }
  return found;
}

/// The hen yard's tasks, by their building steps.
std::string TaskOf(std::string_view item) { return fmt::format("hen_yard.{}", item); }

class Locations : public GameTest {
 protected:
  /// The farm of a player at level 24 who has bought those steps of the hen yard.
  void OpenYard(std::vector<std::string> items, LocationState state = LocationState::InProgress,
                bool introShown = true) {
    // The first start brings up the services whose progress is changed below. The second start,
    // after Save, opens the farm from that progress.
    Drive("restart --level 24\nuntil Play");
    LocationProgressModel model{.Id = "hen_yard", .State = state, .IsIntroShown = introShown};
    // Progress stores full task names: the step henhouse_1 is saved as hen_yard.henhouse_1.
    for (const std::string& item : items) model.CompletedTasks.push_back(TaskOf(item));
    Resolve<MetaProgress>().SetLocationProgress(model);
    Resolve<MetaProgress>().Save();
    Drive("restart --level 24\nuntil Play");
  }

  RegularLocationController& Yard() {
    RegularLocationController* yard = Resolve<LocationsManager>().RegularLocation();
    // The controller can exist without a view, as when the area's document was refused. Throwing
    // stops a test with a message instead of letting it use a null pointer.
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
    // Both conditions are needed: input can be locked with no cutscene running, and a cutscene
    // that never reported its end would hold the farm although the lock is gone.
    return !EventSystem::Current().IsLocked() &&
           Resolve<LocationViewStateInfo>().State() != LocationViewState::CutsceneStarted;
  }
};

TEST_F(Locations, TheFarmShowsTheCurrentAreaWithTheStepsOfItsBoughtTasksIdling) {
  OpenYard({"henhouse_1", "fence_1", "henhouse_2"});
  EXPECT_EQ(Resolve<LocationsManager>().CurrentLocation(), &Yard());
  // The steps are listed in the order they were bought, not grouped by building.
  EXPECT_THAT(Yard().BuiltBuildings(), ElementsAre("henhouse_1", "fence_1", "henhouse_2"));
  // The index counts bought steps from zero: two for the henhouse give 1, one for the fence gives
  // 0, and an untouched well stays at -1.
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
  // While the construction is still running the farm must not be free. The check also passes if
  // the task had already completed.
  EXPECT_FALSE(IsFree() && !built.IsCompleted());
  Drive("wait 5");
  ASSERT_TRUE(built.IsCompleted());
  // One building was raised, so there is one dust point.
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
  // The full list of logged errors is compared, so an additional message would fail the test as
  // well.
  EXPECT_THAT(TakeErrors(), ElementsAre("Location hen_yard has no building with the step silo_1"));
  EXPECT_TRUE(IsFree());
}

TEST_F(Locations, AFailedConstructionOrCutsceneLeavesTheFarmFree) {
  OpenYard({"feeder_1"});
  // The feeder has one step, so a second one has nothing to show.
  const Task<std::vector<Vec3>> built = Yard().PlayConstruction("feeder_1");
  Drive("wait 1");
  ASSERT_TRUE(built.IsCompleted());
  // The task completes even though it failed, and Result throws the stored exception. The farm
  // being free afterwards means the lock is let go on the failing path too.
  EXPECT_THROW(built.Result(), std::out_of_range);
  EXPECT_TRUE(IsFree());
  Drive("tap Play\nuntil-level");

  // The cutscene is given a sound that does not exist, to make it fail. The key has to occur in
  // the document: if find came back empty-handed, replace would throw out_of_range.
  Provide("locations/hen_yard.json", [] {
    std::string text = HenYard();
    const std::string key = "\"MetaHenYardSounds.Cutscene\"";
    return text.replace(text.find(key), key.size(), "\"NoSuchSounds.Cutscene\"");
  }());
  // The altered document takes effect through the restarts in here.
  OpenYard({});
  const Task<> cutscene = Yard().PlayCutscene(false);
  Drive("wait 1");
  ASSERT_TRUE(cutscene.IsCompleted());
  EXPECT_ANY_THROW(cutscene.Result());
  // The state must reach CutsceneFinished after a failure as well. Left at CutsceneStarted, IsFree
  // would stay false and the player could not go on.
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
  // Only henhouse_1 has been bought, so the well is seen here because of the cutscene and not
  // because of progress.
  EXPECT_TRUE(Find("Well").IsActiveSelf());
  Drive("wait 3");
  ASSERT_TRUE(cutscene.IsCompleted());
  // Result would throw if the cutscene had ended with an exception, so a failure is not mistaken
  // for a finished cutscene.
  cutscene.Result();
  EXPECT_TRUE(Find("CompleteIdle").RequireComponent<TimelinePlayer>().IsPlaying());
  // The whole sequence is compared in order, so a state sent twice or skipped fails the test.
  EXPECT_THAT(states, ElementsAre(LocationViewState::None, LocationViewState::CutsceneStarted,
                                  LocationViewState::CutsceneFinished));
}

// The base camera follows only the pose of the area's camera; the cutscenes give it their zoom themselves.
TEST_F(Locations, TheCompletionAndIdleCutscenesZoomTheCameraThatDraws) {
  OpenYard({"henhouse_1"});
  // On a screen narrower than the design's the area's camera draws wider, so that the zooms stay above its least size.
  Drive("restart --level 24 --size 720x2000\nuntil Play");
  const Camera& location = Yard().GetView()->GetCamera();
  const Camera* base = Camera::Main();
  ASSERT_TRUE(base && base != &location);
  // The size at rest is measured before the cutscene, and the limits below are shares of it, so
  // they hold for whatever size this screen gives.
  const float rest = base->OrthographicSize;
  const Task<> cutscene = Yard().PlayCutscene(false);
  // The sweep is closest at 1.4 s: its size is then 10.5 of 15.
  Drive("wait 1.4");
  // 10.5 of 15 is 0.7 of the rest, which leaves some room below the limit of 0.8.
  EXPECT_LT(base->OrthographicSize, rest * 0.8f);
  EXPECT_NEAR(base->OrthographicSize, location.OrthographicSize, rest * 0.02f);
  // With the 1.4 s above this makes four seconds, after which the sweep is over and the camera is
  // back at its resting size.
  Drive("wait 2.6");
  ASSERT_TRUE(cutscene.IsCompleted());
  EXPECT_NEAR(base->OrthographicSize, rest, rest * 0.02f);
  // The idle cutscene breathes from 15 to 14.4 over its first six seconds.
  Drive("wait 6");
  // 14.4 of 15 is 0.96 of the rest, clearly below 0.99. The base camera must also have followed
  // the area's own, to within half a percent.
  EXPECT_LT(base->OrthographicSize, rest * 0.99f);
  EXPECT_NEAR(base->OrthographicSize, location.OrthographicSize, rest * 0.005f);
}

TEST_F(Locations, AnAreaNeverSeenPlaysItsIntroOnceAndABuiltOneItsIdleCutscene) {
  // The farm's screen comes in only once the intro has played.
  OpenYard({}, LocationState::InProgress, /*introShown=*/false);
  // OpenYard waits for Play, so the intro has already run to its end by the time it returns.
  EXPECT_TRUE(Yard().IntroTask().IsCompleted());
  // The flag is now set in the progress, although OpenYard had written it as false.
  EXPECT_TRUE(Resolve<MetaProgress>().CurrentLocation.IsIntroShown);
  // The intro hands the camera back at its end, and showing the area again does not start it over.
  Yard().ShowIdles();
  Drive("wait 0.5");
  EXPECT_FALSE(Find("Intro").RequireComponent<TimelinePlayer>().IsPlaying());
  EXPECT_TRUE(Yard().IntroTask().IsCompleted());

  // These are the steps of the finished area. Its state is Built, so the idle cutscene is what
  // plays, even though the intro was never marked as shown.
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
  // Result is asked for right away, so both loads must complete without any time passing.
  locations.LoadPreviewLocationById("hen_yard").Result();
  locations.LoadPreviewLocationById("hen_yard").Result();
  // One hold belongs to the farm itself and one to the preview. Loading the same preview again
  // does not pile up a third.
  EXPECT_EQ(assets.HoldsOf("locations/hen_yard"), 2);
  ASSERT_NE(locations.PreviewLocation(), nullptr);
  // Disposing gives back the farm's hold and the preview's together, which brings the count from 2
  // to 0.
  locations.Dispose();
  EXPECT_EQ(assets.HoldsOf("locations/hen_yard"), 0);
  EXPECT_EQ(locations.PreviewLocation(), nullptr);
}

TEST_F(Locations, ASavedAreaOrSourceThatNoListHoldsDoesNotStopTheStart) {
  Drive("restart --level 24\nuntil Play");
  // Neither the config nor the area of this progress exists in any list.
  Resolve<MetaProgress>().SetLocationProgress(
      {.ConfigId = "gone", .Id = "gone", .State = LocationState::InProgress, .CompletedTasks = {"gone.shed_1"}});
  Resolve<MetaProgress>().Save();
  // The settings also name a source that does not exist and bring an empty list, so the start has
  // to fall back twice.
  Provide("Configs/MetaConfig.json", R"({"LocationsConfig": {"id": "no_such_source", "locations": []}})");
  Drive("restart --level 24\nuntil Play");
  // The unknown progress is kept as it was saved. Overwriting it would lose the player's purchases
  // should the area come back.
  EXPECT_EQ(Resolve<MetaProgress>().CurrentLocation.Id, "gone");
  EXPECT_THAT(Resolve<MetaProgress>().CurrentLocation.CompletedTasks, ElementsAre("gone.shed_1"));
  EXPECT_FALSE(Resolve<LocationsManager>().GetCurrentLocationInfo().IsExist);
  // The list in use falls back to one that begins with the hen yard.
  EXPECT_EQ(Resolve<LocationsConfigProvider>().LocationsSource()->Locations.front().Id, "hen_yard");
  Drive("tap Play\nuntil-level");
}

TEST_F(Locations, AnAreaWhoseDocumentIsMissingUnknownOrRefusedIsBoughtAndBuiltWithoutItsPicture) {
  // The text is taken by value, so the original stays untouched for the other cases. The searched
  // part must occur in it, since replace throws when given the position of a failed find.
  const auto replaced = [](std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
  };
  Drive("restart --level 24\nuntil Play");
  // Both documents are read before the first case replaces one of them, because they are put back
  // at the end of each round.
  const std::string source = Assets::Current().ReadFile("meta/locations/default.json"), yard = HenYard();
  // Each case provides one broken file and names a part of the error that must be logged for it.
  const struct {
    std::string Name, File, Content, Error;
  } cases[]{
      {"missing", "meta/locations/default.json",
       replaced(source, "\"locations/hen_yard\"", "\"locations/no_such_yard\""), "locations/no_such_yard"},
      {"truncated", "locations/hen_yard.json", yard.substr(0, yard.size() / 2), "locations/hen_yard"},
      {"of an unknown kind", "locations/hen_yard.json", R"({"name": "HenYard", "children": [{"name": "Camera"}]})",
       "the root of a location has no RegularLocationView"},
      {"with a value that does not read", "locations/hen_yard.json",
       replaced(yard, "\"FarClip\": 200", "\"FarClip\": \"far\""), "at FarClip: expected a number"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Name);
    Provide(test.File, test.Content);
    Drive("restart --level 24\nuntil Play");
    const auto stars = [this] { return Resolve<Core::Wallet>().Currencies.Get(CurrencyType::Star).Value(); };
    // The stars and the bought tasks are counted afresh in each round, so the checks ask only for
    // the change: one task more and one star less.
    const int starsBefore = stars();
    const size_t boughtBefore = Resolve<MetaProgress>().CurrentLocation.CompletedTasks.size();
    Drive("tap Area\nuntil TaskRow/Buy\ntap TaskRow/Buy\nwait 6");
    const std::vector<std::string> errors = TakeErrors();
    // Exactly one error for both the start and the purchase: building in an area without a picture
    // must not complain a second time.
    ASSERT_THAT(errors, SizeIs(1));
    EXPECT_THAT(errors.front(), testing::HasSubstr(test.Error));
    // The controller is asked for directly, because the fixture's Yard throws when there is no
    // view.
    EXPECT_EQ(Resolve<LocationsManager>().RegularLocation()->GetView(), nullptr);
    EXPECT_THAT(Resolve<MetaProgress>().CurrentLocation.CompletedTasks, SizeIs(boughtBefore + 1));
    EXPECT_EQ(stars(), starsBefore - 1);
    // The shipped document is back for the next case.
    Provide(test.File, test.File == "locations/hen_yard.json" ? yard : source);
  }
}

TEST_F(Locations, WhetherAnEventsAreasAreBuiltComesFromThatEventsOwnProgress) {
  // Both areas borrow the hen yard's document. Their order matters: zoo is the last of the list,
  // and the last one decides the answer.
  Provide("meta/locations/events.json", R"({"Id": "events", "Locations": [
    {"Id": "wildwest", "GroupLabel": "location_wildwest", "LocationTemplate": "locations/hen_yard"},
    {"Id": "zoo", "GroupLabel": "location_zoo", "LocationTemplate": "locations/hen_yard"}]})");
  Drive("restart --level 24\nuntil Play");
  auto& events = Resolve<TimeLimitedEventsProgress>();
  auto& locations = Resolve<LocationsManager>();
  // An event without any progress counts as not built.
  EXPECT_FALSE(locations.IsAllEventLocationsBuilt("zoo"));
  for (const char* event : {"wildwest", "zoo"}) events.AddEventProgress(event, {}, false);
  events.SetLocationProgress("zoo", {.Id = "zoo", .State = LocationState::Built});
  events.SetLocationProgress("wildwest", {.Id = "wildwest", .State = LocationState::InProgress});
  // The current event is deliberately not the one asked about. An answer read from the current
  // event's progress would be wrong here.
  events.CurrentEvent.Set("wildwest");
  EXPECT_TRUE(locations.IsAllEventLocationsBuilt("zoo"));
  // The states are swapped while the current event stays the same, and the answer has to follow
  // zoo's own progress.
  events.SetLocationProgress("wildwest", {.Id = "wildwest", .State = LocationState::Built});
  events.SetLocationProgress("zoo", {.Id = "zoo", .State = LocationState::InProgress});
  EXPECT_FALSE(locations.IsAllEventLocationsBuilt("zoo"));
  // Only the last of the list counts.
  EXPECT_FALSE(locations.IsAllEventLocationsBuilt("wildwest"));
  events.CurrentEvent.Set("");
}

TEST_F(Locations, TheAreaLoaderAdvisesAfterAWhileInSlowRegionsAndClosesWithTheDownloadsResult) {
  // The codes stand for a region that gets the advice and one that does not. They also differ in
  // letter case.
  for (const char* region : {"ru", "DE"}) {
    Drive("restart --level 24\nuntil Play");
    Resolve<AssetsProvider>().RegionCode = region;
    // The test holds the download open with this source, so the loader stays up until a result is
    // set. The lambda captures a copy, and a result set on the original still completes the task
    // handed out by the copy.
    const CompletionSource<DownloadResult> download;
    const Task<DownloadResult> shown = Resolve<PopupsController>().ShowAreaLoaderPopup(
        {"location_orchard"}, [download](auto, auto) { return download.GetTask(); }, false);
    // No advice after 9 s, but advice after 11 s in the slow region, so the threshold lies between
    // the two checks.
    Drive("wait 9");
    EXPECT_EQ(Drive("visible AreaLoader/Spinner")["visible"], true);
    EXPECT_EQ(Drive("visible AreaLoader/Progress")["visible"], false);
    EXPECT_EQ(Drive("visible AreaLoader/Advice")["visible"], false) << region;
    Drive("wait 2");
    // The comparison goes through std::string, so the letters are compared and not two pointers.
    EXPECT_EQ(Drive("visible AreaLoader/Advice")["visible"], region == std::string("ru")) << region;
    // A failed download closes the loader too, and its result is passed on unchanged to whoever
    // opened it.
    download.TrySetResult(DownloadResult::UnknownError);
    Drive("wait 1");
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_EQ(shown.Result(), DownloadResult::UnknownError);
    EXPECT_EQ(Drive("visible AreaLoader/Advice")["visible"], false);
  }
}

TEST_F(Locations, AtTheGamesStartTheAreaLoaderStandsAboveEverything) {
  Drive("restart --level 24\nuntil Play");
  // The same popup is opened both ways: at the game's start it must hang under the overlay layer,
  // otherwise it must not.
  for (const bool isGameStart : {true, false}) {
    const CompletionSource<DownloadResult> download;
    const Task<DownloadResult> shown = Resolve<PopupsController>().ShowAreaLoaderPopup(
        {"location_orchard"}, [download](auto, auto) { return download.GetTask(); }, isGameStart);
    Drive("wait 1\nvisible AreaLoader\nexpect visible == true");
    EXPECT_EQ(OnTheOverlay("AreaLoader"), isGameStart);
    download.TrySetResult(DownloadResult::Success);
    Drive("wait 1");
    ASSERT_TRUE(shown.IsCompleted());
  }
}

/// A catalogue whose areas, and the farm's documents when told, are not on the device until they have been downloaded,
/// which works only when told.
class RemoteAreas final : public IAssetCatalog {
 public:
  // Answers through the synchronous version, so the two cannot disagree about what is on the
  // device.
  Task<std::optional<int64_t>> GetDownloadSize(std::string key) override {
    return FromResult(GetDownloadSizeSync(key));
  }
  // A size of 100 means the key still has to be fetched and 0 that it is there. location_pond
  // gives 100 until Download has recorded it and 0 from then on.
  std::optional<int64_t> GetDownloadSizeSync(const std::string& key) override {
    const bool remote = key.starts_with("location_") || (key.starts_with("meta/") && !ConfigsArrive) ||
                        (key.starts_with("collection_") && SetsAreRemote);
    return remote && !Downloaded.contains(key) ? 100 : 0;
  }
  Task<> Download(std::string key, std::function<void(float)> progress) override {
    ++Downloads;
    // The exception is thrown inside the coroutine, so it reaches the caller through the task. It
    // comes before any progress is reported, and a failed key is not recorded as downloaded.
    if (!Works || (key.starts_with("meta/") && !ConfigsArrive)) throw std::runtime_error("the server is away");
    // Progress is reported once, at one half. The tests of several keys work out their expected
    // means from this number.
    progress(0.5f);
    Downloaded.insert(key);
    co_return;
  }
  // An empty list: the catalogue was reached and has nothing newer.
  Task<std::optional<std::vector<std::string>>> CheckForUpdates() override {
    return FromResult(std::optional<std::vector<std::string>>(std::vector<std::string>()));
  }
  Task<bool> Update(std::vector<std::string>) override { return FromResult(true); }

  std::set<std::string> Downloaded;
  bool Works = true;
  // When false, the meta/ documents are missing from the device and also fail to download, even
  // while Works is true.
  bool ConfigsArrive = true;
  bool SetsAreRemote = false;
  int Downloads = 0;
};

class DownloadedLocations : public Locations {
 protected:
  // The catalogue belongs to the fixture and not to the game, so what it has recorded as
  // downloaded lasts over the restarts within a test, as files on a device would.
  DownloadedLocations() { Replace<IAssetCatalog>(_catalog); }
  RemoteAreas _catalog;
};

TEST_F(DownloadedLocations, AtTheStartTheAreaIsDownloadedBehindTheLoaderUntilItComes) {
  _catalog.Works = false;
  Drive("restart --level 24\nuntil NoConnectionPopup/Retry");
  // There is no way to close the popup here, since the game cannot begin without its area. Retry
  // is the only way on.
  EXPECT_EQ(Drive("visible NoConnectionPopup/Close")["visible"], false);
  EXPECT_TRUE(OnTheOverlay("NoConnectionPopup"));
  _catalog.Works = true;
  // The same start carries on after Retry, without a restart.
  Drive("tap NoConnectionPopup/Retry\nuntil Play");
  EXPECT_TRUE(_catalog.Downloaded.contains("location_hen_yard"));
  EXPECT_EQ(Yard().LocationId(), "hen_yard");
  // The background downloads are free to run again once the farm is open.
  EXPECT_FALSE(Resolve<MetaAssetsUpdater>().IsPaused);
}

// The first two card sets are always wanted, and the others once the player is a few levels from them.
TEST_F(DownloadedLocations, TheCardSetsThatThePlayerWillSoonReachAreFetchedInTheBackgroundAtTheStart) {
  _catalog.SetsAreRemote = true;
  // The extra second gives the background downloads time to finish after the farm has opened.
  Drive("restart --level 24\nuntil Play\nwait 1");
  EXPECT_TRUE(_catalog.Downloaded.contains("collection_farmland"));
  EXPECT_TRUE(_catalog.Downloaded.contains("collection_harvest"));
  EXPECT_FALSE(Resolve<MetaAssetsUpdater>().IsCollectionsDownloading());
}

TEST_F(DownloadedLocations, AFirstStartWhoseDocumentsDoNotComePlaysTheShippedAreas) {
  _catalog.ConfigsArrive = false;
  Drive("restart --level 24\nuntil Play");
  // The ten areas come from the list shipped with the game. The check of the catalogue further
  // down confirms that no downloaded list was involved.
  EXPECT_THAT(Resolve<LocationsConfigProvider>().LocationsSource()->Locations, SizeIs(10));
  EXPECT_EQ(Yard().LocationId(), "hen_yard");
  EXPECT_EQ(Resolve<MetaProgress>().CurrentLocation.Id, "hen_yard");
  EXPECT_FALSE(_catalog.Downloaded.contains(std::string(LocationsConfig::Address)));
}

TEST_F(DownloadedLocations, AGivenUpSwitchLeavesTheAreaAndTheBackgroundDownloadsAsTheyWere) {
  Drive("restart --level 24\nuntil Play");
  // The connection is lost only after the start, so the hen yard is already there while the third
  // area is not.
  _catalog.Works = false;
  auto& switcher = Resolve<MetaLocationsSwitcher>();
  const Task<bool> cached = switcher.TryCacheLocationByNumber(3);
  // The pause begins within the call itself, before any time passes, so background downloads do
  // not compete with the one the player waits for.
  EXPECT_TRUE(Resolve<MetaAssetsUpdater>().IsPaused);
  // Unlike at the start, the popup can be closed here, because the player still has an area to
  // return to.
  Drive("until NoConnectionPopup/Close\ntap NoConnectionPopup/Close\nwait 1");
  ASSERT_TRUE(cached.IsCompleted());
  EXPECT_FALSE(cached.Result());
  // Giving up must lift the pause as well, or the background downloads would stay stopped.
  EXPECT_FALSE(Resolve<MetaAssetsUpdater>().IsPaused);
  EXPECT_EQ(Resolve<MetaProgress>().CurrentLocation.Id, "hen_yard");
  Drive("tap Play\nuntil-level");
}

TEST_F(DownloadedLocations, ADoubleRequestToSwitchRunsOneSwitch) {
  Drive("restart --level 24\nuntil Play");
  // The orchard borrows the hen yard's document, so the switch has something to open.
  Provide("locations/orchard.json", HenYard());
  OpenYard({"henhouse_1"});
  // The next area is not on the device, so the switch waits for its download.
  _catalog.Downloaded.erase("location_orchard");
  auto& switcher = Resolve<MetaLocationsSwitcher>();
  std::vector<int> switched;
  const Disposable watch = switcher.AreaSwitched().Subscribe([&](int number) { switched.push_back(number); });
  const Task<bool> first = switcher.TryGoToNextLocation(false, true);
  const Task<bool> second = switcher.TryGoToNextLocation(false, true);
  // The second request is turned down at once with false, without waiting for the first.
  ASSERT_TRUE(second.IsCompleted());
  EXPECT_FALSE(second.Result());
  Drive("wait 3");
  ASSERT_TRUE(first.IsCompleted());
  EXPECT_TRUE(_catalog.Downloaded.contains("location_orchard"));
  EXPECT_TRUE(first.Result());
  // One switch and one event. The number counts areas from one, so the orchard after the hen yard
  // is 2.
  EXPECT_THAT(switched, ElementsAre(2));
  EXPECT_EQ(Resolve<MetaProgress>().CurrentLocation.Id, "orchard");
  EXPECT_EQ(Resolve<MetaProgress>().CurrentLocation.ConfigId, "default");
  EXPECT_FALSE(switcher.IsSwitching());
  // The area left behind gives up its hold and the new one has exactly one, so the refused request
  // did not load anything extra.
  EXPECT_EQ(Resolve<AssetsProvider>().HoldsOf("locations/hen_yard"), 0);
  EXPECT_EQ(Resolve<AssetsProvider>().HoldsOf("locations/orchard"), 1);
}

TEST_F(DownloadedLocations, ADownloadOfSeveralKeysReportsTheMeanOfTheirProgressAndTheFirstFailure) {
  Drive("restart --level 24\nuntil Play");
  auto& assets = Resolve<AssetsProvider>();
  std::vector<float> reported;
  const auto record = [&reported](float progress) { reported.push_back(progress); };

  // An empty list succeeds straight away and reports only the opening 0.
  EXPECT_EQ(assets.TryDownload(std::vector<std::string>{}, record).Result(), DownloadResult::Success);
  EXPECT_THAT(reported, ElementsAre(0));

  reported.clear();
  EXPECT_EQ(assets.TryDownload(std::vector<std::string>{"location_pond", "location_hen_yard"}, record).Result(),
            DownloadResult::Success);
  // The pond reports one half, giving (0.5 + 0) / 2 = 0.25, and then finishes, giving 0.5. The hen
  // yard has been on the device since the start, so it adds its full share at once and the mean
  // jumps to 1.
  EXPECT_THAT(reported, ElementsAre(0, 0.25f, 0.5f, 1));

  reported.clear();
  _catalog.Works = false;
  EXPECT_EQ(assets.TryDownload(std::vector<std::string>{"location_barn", "location_pond"}, record).Result(),
            DownloadResult::UnknownError);
  // The barn fails without reporting anything, and the pond is on the device from the step above.
  // The mean therefore stops at 0.5 and never reaches 1, and the result is the failure.
  EXPECT_THAT(reported, ElementsAre(0, 0.5f));

  reported.clear();
  Drive("offline on\nwait 1");
  // The catalogue is still set to fail, which would give UnknownError. Getting NoInternetError
  // shows that the missing connection is noticed first.
  EXPECT_EQ(assets.TryDownload("location_meadow", record).Result(), DownloadResult::NoInternetError);
  EXPECT_THAT(reported, ElementsAre(0));
  EXPECT_FALSE(assets.TryGetUpdates().Result());
}

/// A farm whose hen yard comes from a catalogue on a server, which the common settings name.
class ServedLocations : public Locations {
 protected:
  /// Starts once on the shipped content, then makes every later start read the catalogue, whose hen yard has a node
  /// that the shipped one lacks and is served at `path`.
  void ServeTheHenYard(const std::string& path) {
    // A first start on the shipped content, so that the documents altered below can be read from
    // the assets.
    Drive("restart --level 24\nuntil Play");
    std::string common(Assets::Current().ReadFile("Configs/Common.json"));
    // The entry goes in front of the last closing brace. It begins with a comma because it follows
    // the settings already in the object.
    common.insert(common.rfind('}'), fmt::format(R"(, "RemoteCatalogs": ["{}"])", _server.Url("/catalog.json")));
    Provide("Configs/Common.json", common);
    std::string yard = HenYard();
    // 13 is the length of the searched text, so the new node lands right behind the opening
    // bracket as the first child. Its trailing comma relies on another child following it.
    yard.insert(yard.find("\"children\": [") + 13, R"({"name": "Downloaded"}, )");
    Bundle = Zip::Pack(std::vector<Zip::Entry>{{"locations/hen_yard.json", yard}});
    _server.Serve(path, Bundle);
    // The size and the hash are taken from the packed bytes, so the bundle must be final before
    // this entry is made. The address drops its leading slash: /hen_yard.zip becomes hen_yard.zip.
    const nlohmann::ordered_json entry = {
        {"Name", "hen_yard"},     {"Url", path.substr(1)},           {"Size", Bundle.size()},
        {"Hash", Sha256(Bundle)}, {"Labels", {"location_hen_yard"}}, {"Addresses", {"locations/hen_yard"}}};
    _server.Serve("/catalog.json", nlohmann::ordered_json{{"Bundles", {entry}}}.dump());
  }
  // Looks for the node that exists in the served document alone, which tells it apart from the
  // shipped copy.
  bool HasTheServedArt() { return Yard().GetView()->GetNode().Find("Downloaded") != nullptr; }
  bool Visible(std::string_view name) { return Drive(fmt::format("visible {}", name))["visible"]; }

  LoopbackServer _server;
  std::string Bundle;
};

TEST_F(ServedLocations, AtTheStartTheAreaLoaderDownloadsTheAreaWhichOpensWithTheServedArtAlsoOffline) {
  ServeTheHenYard("/hen_yard.zip");
  // Waiting for the loader before waiting for Play proves that it really appeared on the way.
  Drive("restart --level 24\nuntil AreaLoader\nuntil Play");
  EXPECT_FALSE(Visible("AreaLoader"));
  EXPECT_EQ(Yard().LocationId(), "hen_yard");
  EXPECT_TRUE(HasTheServedArt());
  const auto read = Assets::Current().PathOf("locations/hen_yard.json");
  // Two levels up from the file stands the folder named after the bundle, as in
  // hen_yard/locations/hen_yard.json. So the document was read from the download and not from the
  // shipped content.
  EXPECT_EQ(read.parent_path().parent_path().filename(), "hen_yard") << read;

  // It is on the device: the next start, offline, shows no loader and the same art.
  Drive("offline on\nrestart --level 24\nwait 1");
  EXPECT_FALSE(Visible("AreaLoader"));
  EXPECT_FALSE(Visible("NoConnectionPopup"));
  Drive("until Play");
  EXPECT_TRUE(HasTheServedArt());
}

TEST_F(ServedLocations, ARefusedAreaStartsOnItsShippedCopyAndOneThatDoesNotComeIsRetriedFromTheNoConnectionPopup) {
  ServeTheHenYard("/hen_yard.zip");
  // Tampered on the way: the served area is refused, and the shipped one opens.
  std::string tampered = Bundle;
  // Flipping one bit leaves the size as the catalogue states it, so the hash is what gives the
  // change away.
  tampered[tampered.size() / 2] ^= 1;
  _server.Serve("/hen_yard.zip", tampered);
  Drive("restart --level 24\nuntil Play");
  // A bundle that arrives but is refused does not hold up the start. Asking for a retry is kept
  // for one that does not arrive.
  EXPECT_FALSE(Visible("NoConnectionPopup"));
  EXPECT_EQ(Yard().LocationId(), "hen_yard");
  EXPECT_FALSE(HasTheServedArt());

  // Not there at all, as when the connection fails: the start waits for it, with Retry alone.
  const nlohmann::ordered_json entry = {{"Name", "hen_yard"},
                                        {"Url", "later.zip"},
                                        {"Size", Bundle.size()},
                                        {"Hash", Sha256(Bundle)},
                                        {"Labels", {"location_hen_yard"}},
                                        {"Addresses", {"locations/hen_yard"}}};
  // The catalogue now points to later.zip, which the server does not have yet. Its size and hash
  // are those of the untouched bundle, so the file will be accepted once it is served.
  _server.Serve("/catalog.json", nlohmann::ordered_json{{"Bundles", {entry}}}.dump());
  Drive("restart --level 24\nuntil NoConnectionPopup/Retry");
  EXPECT_EQ(Drive("visible NoConnectionPopup/Close")["visible"], false);
  // The file has to be there before Retry is tapped, since the retry downloads it during this same
  // start.
  _server.Serve("/later.zip", Bundle);
  Drive("tap NoConnectionPopup/Retry\nuntil Play");
  EXPECT_TRUE(HasTheServedArt());
}

}  // namespace
}  // namespace Kelvane::Zovavod
