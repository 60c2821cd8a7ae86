/*
 * Tests the debug menu, its cheats and its hotkeys, mostly in a running game. A test sends script
 * lines to the game with Drive, takes services from the game's container with Resolve, and
 * compares their state before and after. Two tests at the top call static functions without a
 * game, and the restart test makes do with bare scenes. The tests of the meta page start from the
 * home page at a later level. A development build runs the menu's tests, and another build runs
 * one test that the menu is not there.
 */
#include "core/audio/audio_config.hpp"
#include "core/common/ads_mediator.hpp"
#include "core/config/config_service.hpp"
#include "core/profile/common_profile.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/assets/assets.hpp"
#include "engine/async/scope.hpp"
#include "engine/async/time.hpp"
#include "engine/describe/json.hpp"
#include "engine/host/host.hpp"
#include "engine/host/screen.hpp"
#include "engine/scene/world.hpp"
#include "game/core_game/rules/runtime_manager.hpp"
#include "game/data/events/event_types.hpp"
#include "game/data/events/time_limited_events_config.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/data/meta/location_view_state.hpp"
#include "game/data/meta/meta_currency.hpp"
#include "game/data/meta/meta_progress.hpp"
#include "game/data/rewards/currency_type.hpp"
#include "game/data/space_league/space_league_progress.hpp"
#include "game/meta/common/home_stars_panel.hpp"
#include "game/meta/locations/buildings.hpp"
#include "game/meta/locations/location_controllers.hpp"
#include "game/meta/locations/locations_manager.hpp"
#include "game/meta/tasks/tasks_controller.hpp"
#include "tests/support/game_test.hpp"
#include "tests/support/scene_test.hpp"
#include "tools/debug/configs/audio_config_drawer.hpp"
#include "tools/debug/core_game/debug_hotkey.hpp"
#include "tools/debug/core_game/zovavod_session_entry.hpp"
#include "tools/debug/debug_menu.hpp"
#include "tools/debug/gui/gui_tools.hpp"
#include "tools/debug/gui/immediate_gui.hpp"
#include "tools/debug/meta/locations_entry.hpp"
#include "tools/debug/meta/locations_preview.hpp"
#include "tools/debug/meta/meta_menu.hpp"

namespace Kelvane::Tools {
namespace {

using testing::ElementsAre;

class DebugTools : public GameTest {
 protected:
  // Read anew at each call from the "common" track, so it holds after a script line that restarts
  // the game.
  int PassedLevels() { return Resolve<Core::CommonProfile>().LevelsInfo->at("common").PassedLevels.Value(); }
};

// Both numbers count passed levels, so a stop of 19 means that level 20 is played next. The step
// is strict: from 19 it goes on to 34 and does not stay, and 20 leads to the same 34.
TEST(DebugHotkey, StepsFromNightLevelToNightLevel) {
  for (const auto& [passed, next] : std::map<int, int>{{0, 19}, {19, 34}, {20, 34}, {93, 94}, {94, 104}}) {
    EXPECT_EQ(DebugHotkey::NextNightStop(passed), next);
  }
}

// The tables decide which categories and sounds there are and in what order, and the configuration
// gives the settings of those that remain. "Retired" and "Gone" are dropped, "Music" and "Tap" are
// added, and "Roll" keeps its path.
TEST(AudioConfigDrawer, MakesTheConfigurationFollowTheSoundTablesKeepingItsSoundsButNotItsFocusFlag) {
  Core::AudioConfig config;
  ReadJson(config, R"({"CategorySettings": [
    {"Category": "Retired", "SoundPropertyContainers": [{"Name": "Old"}]},
    {"Category": "Farm", "StopOnFocusLost": false, "SoundPropertyContainers": [
      {"Name": "Gone"}, {"Name": "Roll", "Sound": "sounds/cart/roll"}]}]})",
           JsonMode::Config);
  // One string names several sounds, separated by a comma and a space: "Tap, Roll" becomes two
  // entries without the space.
  const Core::SoundTables tables{{{.Name = "Music", .SoundNames = "Level", .SoundType = Core::AudioType::Music},
                                  {.Name = "Farm", .SoundNames = "Tap, Roll"}}};
  AudioConfigDrawer::MatchTables(config, tables);

  std::vector<std::string> keys;
  for (const Core::CategorySettings& category : config.CategorySettings) {
    for (const Core::AudioPropertyContainer& sound : category.SoundPropertyContainers)
      keys.push_back(Core::SoundKey(category.Category, sound.Name).Text);
  }
  EXPECT_THAT(keys, ElementsAre("Music.Level", "Farm.Tap", "Farm.Roll"));
  EXPECT_EQ(config.CategorySettings[0].SoundType, Core::AudioType::Music);
  // The document said false, and matching sets it back to true.
  EXPECT_TRUE(config.CategorySettings[1].StopOnFocusLost);
  // "Roll" has moved behind the added "Tap" to index 1 and still has its path, so settings are
  // carried over by name and not by position.
  EXPECT_EQ(config.CategorySettings[1].SoundPropertyContainers[1].Sound, "sounds/cart/roll");
}

#if ZOVAVOD_DEVELOPMENT

TEST_F(DebugTools, F8OpensTheMenuWithTheLevelsCheatsAndHoldsTheGamesInput) {
  // The pause button is tapped while the menu is open. The second of waiting gives a popup time to
  // appear, so its absence means that the tap did not reach the game.
  Drive("until Pause\nkey f8\ntap Pause\nwait 1\nvisible PausePopup\nexpect visible == false");
  std::vector<std::string> pages;
  for (const IDebugEntry* entry : Resolve<DebugMenu>().Entries()) pages.push_back(entry->Name());
  // Compares names and order, so a page that is added, moved or renamed has to be changed here
  // too.
  EXPECT_THAT(pages, ElementsAre("Diagnostic", "Cheats", "Localization", "Build Info", "Scene", "Configs", "Tovrik",
                                 "Max Ads Mediator", "Panels Tools", "Adjust", "Vibrations", "Test Notifications",
                                 "Profile", "Profile Moq"));
}

TEST_F(DebugTools, TheLocationsPageBuysATaskOfTheShownAreaAndBuildsItAsTheHomePageWould) {
  Drive("restart --level 24\nuntil Play");
  LocationsEntry* page = nullptr;
  // Keeps the first entry that has the wanted type and passes over the rest.
  for (IDebugEntry* entry : Resolve<DebugMenu>().Entries()) page = page ? page : dynamic_cast<LocationsEntry*>(entry);
  ASSERT_NE(page, nullptr);
  const int stars = Resolve<Zovavod::MetaCurrency>().StarsAmount().Value();
  // The task runs on with the game's frames. The construction state is already set when the call
  // returns, and the building is finished during the wait below.
  const Task<> built = page->Build("hen_yard.henhouse_1");
  auto& viewState = Resolve<Zovavod::LocationViewStateInfo>();
  EXPECT_EQ(viewState.State(), Zovavod::LocationViewState::ConstructionStarted);
  Drive("wait 4");
  ASSERT_TRUE(built.IsCompleted());
  built.Result();
  EXPECT_EQ(viewState.State(), Zovavod::LocationViewState::ConstructionFinished);
  EXPECT_THAT(Resolve<Zovavod::MetaProgress>().CurrentLocation.CompletedTasks, ElementsAre("hen_yard.henhouse_1"));
  // The build leaves the stars as they were, so the page does not take its cost from the player's
  // balance.
  EXPECT_EQ(Resolve<Zovavod::MetaCurrency>().StarsAmount().Value(), stars);
  // A task's id carries its area, as in "hen_yard.henhouse_1", but the area lists its buildings by
  // the part after the dot.
  EXPECT_THAT(Resolve<Zovavod::LocationsManager>().RegularLocation()->BuiltBuildings(), ElementsAre("henhouse_1"));
}

TEST_F(DebugTools, ThreeHeldFingersOrTheVersionLabelOpenItToo) {
  Drive("until Pause\ntap Version");
  EXPECT_TRUE(Resolve<DebugMenu>().IsOpen());
  Resolve<DebugMenu>().Close();
  // Fingers that come once the menu has gone: a press on a window still drawn would be the window's.
  Drive("wait 0.1");
  // Three fingers with ids of their own go down and are never lifted. The menu is still closed
  // after 1.4 seconds and open after 1.6, so the hold must last for a time between the two.
  for (const int finger : {0, 1, 2}) _session.Game().Push(PointerEvent{PointerPhase::Down, {5, 600}, finger});
  Drive("wait 1.4");
  EXPECT_FALSE(Resolve<DebugMenu>().IsOpen());
  Drive("wait 0.2");
  EXPECT_TRUE(Resolve<DebugMenu>().IsOpen());
}

TEST_F(DebugTools, TheMenuEndsAboveTheAdBannerUnlessThePlayerHasBoughtTheGameWithoutAds) {
  Drive("until Pause\nkey f8\nwait 0.2");
  // Turns the lower edge of the Close button from the menu's coordinates into the screen's, where
  // y grows upwards, so a larger result is higher up. The lambda returns a value and so cannot use
  // ASSERT, which is why a missing button is reported and then answered with 0.
  const auto bottom = [] {
    const auto& controls = GUITools::LastPassControls();
    const auto close = std::ranges::find(controls, "Close", &GUITools::DrawnControl::Label);
    EXPECT_NE(close, controls.end());
    return close == controls.end() ? 0.f : ImmediateGui::ScreenPoint({0, close->Area.Max.y}).y;
  };
  const float banner = float(Resolve<Core::IAdsMediator>().BannerHeight());
  ASSERT_GT(banner, 0);
  const float above = bottom();
  EXPECT_GE(above, banner + float(Screen::SafeArea().Min.y));
  // Buying the game without ads takes the banner away while the menu is open, and the window has
  // to follow without being opened again.
  Resolve<Core::Wallet>().NonConsumables.Change(Core::NonConsumableType::NoAds, true);
  Drive("wait 0.2");
  // The edge has to fall by about the banner's height, with one unit of tolerance. With a banner
  // of 50 and an edge at 60, it must end below 11.
  EXPECT_LT(bottom(), above - banner + 1) << "the window reaches the bottom of the safe area";
}

/// On the farm, with the meta page of the menu.
class RestartTest : public SceneTest {};

TEST_F(RestartTest, ASecondAfterARestartTheLevelThatThenRunsGoesOnAndTheOneThatEndedIsLeftAlone) {
  // The level that the restart ends, and the one that it starts.
  Scene& ended = _world.CreateScene("Ended");
  // Each scene gets a container with a runtime manager of its own, so the two levels can be paused
  // and resumed apart from each other.
  ended.CreateContainer(nullptr).Bind<Zovavod::RuntimeManager>();
  ended.GetContainer()->Resolve<Zovavod::RuntimeManager>().Pause();
  {
    // The wait is started in the root scope, so it does not belong to the scene that is unloaded
    // next and can go on after it.
    const Scope::Entry app(Scope::Root());
    ZovavodSessionEntry::ResumeTheLevelSoon().Forget();
  }
  _world.UnloadScene(ended).Forget();
  // These frames let the unloading finish, and they count towards the second that is being waited
  // for.
  RunFrames(6);
  ASSERT_EQ(_world.Scenes().size(), 1u) << "the ended level is gone";
  Scene& started = _world.CreateScene("Started");
  started.CreateContainer(nullptr).Bind<Zovavod::RuntimeManager>();
  auto& runtime = started.GetContainer()->Resolve<Zovavod::RuntimeManager>();
  runtime.Pause();
  // With the 6 frames above this makes 46, at which the level must still be paused. The 30 that
  // follow make 76, by which it must run, so the second ends between the two.
  RunFrames(40);
  EXPECT_TRUE(runtime.IsGamePaused()) << "not before the second is over";
  RunFrames(30);
  EXPECT_FALSE(runtime.IsGamePaused());
}

class MetaMenuTest : public DebugTools {
 protected:
  // Level 40 leaves the home page as the starting point, with areas and tasks for the tests to
  // work on.
  void SetUp() override { Drive("restart --level 40\nuntil Play"); }

  // Finds a page by its type, so a test does not depend on its name or its place in the menu.
  template <class Page>
  Page& Find() {
    Page* page = nullptr;
    for (IDebugEntry* entry : Resolve<DebugMenu>().Entries()) page = page ? page : dynamic_cast<Page*>(entry);
    EXPECT_NE(page, nullptr);
    return *page;
  }
  Zovavod::MetaProgress& Progress() { return Resolve<Zovavod::MetaProgress>(); }
  int Stars() { return Resolve<Zovavod::MetaCurrency>().StarsAmount().Value(); }
  /// The area button's count of built tasks, such as "1/6".
  std::string AreaProgress() {
    // Reads the text from a dump of the interface's nodes, so it is what the player sees and not
    // the stored progress. The slash picks the label with the count from among the nodes under the
    // bar.
    const Json ui = Drive("ui");
    for (const Json& node : ui["nodes"]) {
      const std::string path = node["path"];
      if (path.find("/Area/Progress/Bar") != std::string::npos && node.value("text", "").find('/') != std::string::npos)
        return node["text"];
    }
    return "(not shown)";
  }
};

TEST_F(MetaMenuTest, AreasBeforeTheOneAskedForAreFinishedAndNoneAfterIt) {
  auto& menu = Find<MetaMenu>();
  // Areas are numbered from 1, so 4 marks the three before it and 1 marks none.
  menu.FinishLocationsBeforeNumber(4);
  EXPECT_THAT(Progress().FinishedLocations, ElementsAre("hen_yard", "orchard", "pond"));
  // Going back also works: marks that the call before has set are taken away again.
  menu.FinishLocationsBeforeNumber(1);
  EXPECT_THAT(Progress().FinishedLocations, testing::IsEmpty()) << "the first area clears every mark";
}

TEST_F(MetaMenuTest, PassingEverythingLeavesOneTaskOfTheLastAreaAndOneStarTooFew) {
  auto& menu = Find<MetaMenu>();
  const Task<> passed = menu.PassAll();
  Drive("wait 3");
  ASSERT_TRUE(passed.IsCompleted());
  passed.Result();
  // One level stays unpassed, just as one task stays open, so that the last steps of the game can
  // be played by hand.
  EXPECT_EQ(PassedLevels(), Resolve<Core::CommonProfile>().LevelsInfo->at("common").LevelsCount - 1);
  EXPECT_EQ(Progress().FinishedLocations.size(), 9u);
  EXPECT_EQ(Progress().CurrentLocation.Id, "fair");
  const auto open = Resolve<Zovavod::TasksController>().GetCurrentTasks();
  ASSERT_EQ(open.size(), 1u);
  // One star below the price of the last task: at a cost of 3, the player has 2.
  EXPECT_EQ(Stars(), open.front().CostInStars.Stars() - 1);
  EXPECT_EQ(Resolve<Zovavod::LocationsManager>().RegularLocation()->LocationId(), "fair");

  // The current area is the last one, so the nine finished areas lie before it and there is
  // nothing after it to clear.
  menu.UnfinishAllLocations();
  EXPECT_EQ(Progress().FinishedLocations.size(), 9u) << "the current area and those before it keep their marks";
}

TEST_F(MetaMenuTest, ABurstOfTapsOnTheHomePageBuildsTheNextTaskAndTopsUpTheStars) {
  // Starts with no stars, so the task can only be built if the cheat adds its cost.
  Resolve<Zovavod::MetaCurrency>().SetStarsDebug(0);
  const std::string first = Resolve<Zovavod::TasksController>().GetCurrentTasks().front().Id;
  // Taken before the build, while the first task is still among the open ones.
  const int cost = Resolve<Zovavod::TasksController>().GetTaskSetupById(first)->CostInStars.Stars();
  // The point lies on the home page itself. One tap and a full second of waiting make a burst of
  // one, which is too short.
  Drive("tap 270 420\nwait 1");
  EXPECT_TRUE(Progress().CurrentLocation.CompletedTasks.empty()) << "a single tap builds nothing";
  // A gap of 0.4 seconds ends a burst, so these are two bursts of one tap and not one of two.
  Drive("tap 270 420\nwait 0.4\ntap 270 420\nwait 1");
  EXPECT_TRUE(Progress().CurrentLocation.CompletedTasks.empty()) << "taps 250 ms apart are bursts of their own";

  const std::string before = AreaProgress();
  // Without a wait between them the taps belong to one burst. The stars go from 0 up by the cost
  // and down by the same cost, which gives 0 again.
  Drive("tap 270 420\ntap 270 420\nwait 0.5");
  EXPECT_THAT(Progress().CurrentLocation.CompletedTasks, ElementsAre(first));
  EXPECT_EQ(Stars(), 0) << "the whole cost was added, and paid";
  EXPECT_EQ(Time::Scale(), 1) << "two taps build at the normal speed";
  // Long enough for the construction to end, after which the counter and the area's button show
  // the new state.
  Drive("wait 8");
  EXPECT_EQ(Resolve<Zovavod::UIHomeStarsPanel>().CurrentCount(), 0) << "the counter shows the stars left";
  // The total after the slash comes from the earlier text, so the test does not fix the number of
  // tasks: "0/6" has to become "1/6".
  EXPECT_EQ(AreaProgress(), fmt::format("1/{}", before.substr(before.find('/') + 1))) << "was " << before;

  // A large stock of stars, so the second build does not depend on a top-up.
  Resolve<Zovavod::MetaCurrency>().SetStarsDebug(cost + 100);
  Drive("tap 270 420\ntap 270 420\ntap 270 420\nwait 0.5");
  EXPECT_EQ(Progress().CurrentLocation.CompletedTasks.size(), 2u);
  EXPECT_EQ(Time::Scale(), 5) << "three taps build at five times the speed";
  // The speed is shared by the whole game, so it has to return to 1 when the build is over, or the
  // play after it would go on five times as fast.
  Drive("wait 3");
  EXPECT_EQ(Time::Scale(), 1) << "and the old speed comes back";

  // The same two taps that built a task before, now with the list of tasks open above the page.
  Drive("tap Area\nuntil LocationTasksPopup/Close 5\ntap 270 420\ntap 270 420\nwait 1");
  EXPECT_EQ(Progress().CurrentLocation.CompletedTasks.size(), 2u) << "nothing is built under a popup";
}

TEST_F(MetaMenuTest, InAnEventsModeABurstBuildsTheEventsTaskWithItsStarsAndTheMenuLeavesTheLeagueToo) {
  auto& events = Resolve<Zovavod::TimeLimitedEventsProgress>();
  const auto& items = Resolve<Zovavod::TimeLimitedEventsConfig>().Events.Items;
  events.AddEventProgress("wildwest", *std::ranges::find(items, "wildwest", &Zovavod::EventConfigItemData::Id), true);
  // The area is under way with its intro shown, and the tutorial of the home tasks is marked as
  // done below, so neither stands in the way of the taps.
  events.SetLocationProgress("wildwest",
                             {.Id = "wildwest", .State = Zovavod::LocationState::InProgress, .IsIntroShown = true});
  events.GetEventProgress("wildwest").CompletedTutorials = {Zovavod::TutorName::TUTOR_MODE_DEMO_HOME_TASKS};
  // Makes the event the current mode. The script then leaves and waits for the farm, which comes
  // up in that mode.
  events.CurrentEvent.Set("wildwest");
  Drive("quit\nuntil-farm 30");

  auto& wallet = Resolve<Core::Wallet>();
  // With nothing in the event's currency, a balance of 0 after the build means that exactly the
  // cost was added. The subscription below starts after this call, so its "test" is not among the
  // sources.
  wallet.Set(Zovavod::EventCurrencyType::Wildwest, 0, "test");
  const int stars = Stars();
  std::vector<std::string> sources;
  const Disposable changes =
      wallet.OnChanged().Subscribe([&](const auto& change) { sources.push_back(change.Source); });
  const std::string first = Resolve<Zovavod::TasksController>().GetEventTasks("wildwest").front().Id;
  Drive("tap 270 420\ntap 270 420\nwait 8\nuntil-farm 10");
  // Resolved afresh and not read through the reference taken before the game was left.
  EXPECT_THAT(Resolve<Zovavod::TimeLimitedEventsProgress>().GetEventProgress("wildwest").CurrentLocation.CompletedTasks,
              ElementsAre(first));
  EXPECT_EQ(wallet.Currencies.Get(Zovavod::EventCurrencyType::Wildwest).Value(), 0) << "the whole cost was added";
  EXPECT_EQ(Stars(), stars) << "the regular stars are not the mode's";
  // The top-up is booked under a source of its own, which sets it apart from what the player
  // earns.
  EXPECT_THAT(sources, testing::Contains("debug"));

  Drive("key f8\nwait 0.2");
  std::vector<std::string> labels;
  for (const auto& control : GUITools::LastPassControls()) labels.push_back(control.Label);
  // Gives the position of a label among the drawn controls, or the number of labels when it is not
  // drawn. That is why the check below compares with the size before the button is pressed.
  const auto at = [&](std::string_view label) { return std::ranges::find(labels, label) - labels.begin(); };
  EXPECT_LT(at("X0.1"), at("Reset E-mail TLO")) << "the time scale comes before the offers";
  ASSERT_LT(at("Go to Regular Mode"), std::ssize(labels));
  // Gives the league something to lose, so that the zero after the button is a change and not the
  // starting value.
  wallet.Set(Zovavod::CurrencyType::SpaceLeaguePoints, 40, "test");
  Drive("menu Go to Regular Mode\nwait 1");
  EXPECT_EQ(wallet.Currencies.Get(Zovavod::CurrencyType::SpaceLeaguePoints).Value(), 0) << "the league is ended";
}

TEST_F(MetaMenuTest, ThePreviewShowsAFinishedAreaAndStepsThroughItsCutsceneFromMarkerToMarker) {
  LocationsPreview::Open();
  Drive("wait 0.5");
  LocationsPreview* preview = nullptr;
  // The preview lives in a scene of its own, so it is looked for on the root of each scene that is
  // loaded.
  for (const auto& scene : World::Current().Scenes())
    preview = preview ? preview : scene->Root().GetComponent<LocationsPreview>();
  ASSERT_NE(preview, nullptr);
  MetaLocationPreview* area = preview->CurrentLocation();
  ASSERT_NE(area, nullptr);
  for (auto* building : area->GetNode().GetComponentsInChildren<Zovavod::IBaseMetaLocationBuilding>())
    EXPECT_TRUE(dynamic_cast<Component*>(building)->GetNode().IsActive());
  ASSERT_EQ(area->Markers().size(), 4u);
  // A marker's first part is its time on the cutscene's timeline, and the waits below are worked
  // out from the differences.
  const double first = area->Markers()[0].first;
  const double second = area->Markers()[1].first;

  area->PlayNext();
  EXPECT_EQ(area->CurrentMarker(), area->Markers()[0]) << "the first press plays from the first marker";
  Drive("wait 0.5");
  EXPECT_FALSE(area->IsPaused()) << "its own marker does not stop it";
  // With the half second above, this wait would carry the timeline half a second past the second
  // marker. The time read below is still that of the marker, so the cutscene has stopped there.
  Drive(fmt::format("wait {}", second - first));
  EXPECT_TRUE(area->IsPaused()) << "the next marker does";
  EXPECT_NEAR(area->Timeline().Time(), second, 0.05);

  // One step back from the first marker leads to the start of the timeline, from where it plays on
  // by itself.
  area->PlayPrevious();
  EXPECT_EQ(area->CurrentMarker(), std::nullopt) << "before the first marker there is only the start";
  EXPECT_EQ(area->Timeline().Time(), 0);
  Drive(fmt::format("wait {}", first + 0.2));
  EXPECT_TRUE(area->IsPaused()) << "and it stops at the first marker";

  // From the start it takes one press per marker, so four presses reach the last of the four
  // without waiting for the cutscene to play.
  for (int step = 0; step < 4; ++step) area->PlayNext();
  EXPECT_EQ(area->CurrentMarker(), area->Markers().back());
  area->PlayNext();
  EXPECT_EQ(area->CurrentMarker(), area->Markers().back()) << "after the last marker, next does nothing";

  // Takes away the stops. The wait after it is longer than the time of the second marker, where
  // the cutscene would have paused.
  area->Clear();
  Drive(fmt::format("wait {}", second + 0.5));
  EXPECT_FALSE(area->IsPaused()) << "cleared, it plays through without pauses";

  // Every area is finished in the preview, and stops at each of its markers in turn.
  for (int index = 0; index < int(preview->SceneNames().size()); ++index) {
    SCOPED_TRACE(preview->SceneNames()[size_t(index)]);
    preview->LoadSceneByIndex(index);
    Drive("wait 0.1");
    // Asked for again after each load, because the area shown before belongs to the scene that was
    // replaced.
    MetaLocationPreview* shown = preview->CurrentLocation();
    ASSERT_NE(shown, nullptr);
    const auto buildings = shown->GetNode().GetComponentsInChildren<Zovavod::IBaseMetaLocationBuilding>();
    EXPECT_GE(buildings.size(), 3u);
    for (auto* building : buildings) EXPECT_TRUE(dynamic_cast<Component*>(building)->GetNode().IsActive());
    ASSERT_GE(shown->Markers().size(), 3u);
    shown->PlayNext();
    for (size_t next = 1; next < shown->Markers().size(); ++next) {
      // The wait is the gap between two markers and a little more. With markers at 2 and 3.5
      // seconds it is 1.6, and the timeline must stand at 3.5 and not at 3.6.
      Drive(fmt::format("wait {}", shown->Markers()[next].first - shown->Markers()[next - 1].first + 0.1));
      EXPECT_TRUE(shown->IsPaused());
      EXPECT_NEAR(shown->Timeline().Time(), shown->Markers()[next].first, 0.05);
      // Lets the cutscene go on from the marker at which it has stopped, so the next turn of the
      // loop can wait for the one after.
      shown->PlayNext();
    }
  }

  LocationsPreview::Close();
  // The home page has to come back by itself once the preview is closed.
  Drive("wait 0.5\nuntil Play 5");
}

// The menu's controls are no nodes, so these two tap where they lie when it is scrolled to its end, which is above the
// ad banner.
constexpr const char* OpenMenu = "until-level\nkey f8\nwait 0.1";
// The swipe is far longer than the page, so it ends at the bottom however many controls the page
// has.
constexpr const char* ScrollToTheEnd = "swipe 14 500 14 -9000\nwait 0.1";

TEST_F(DebugTools, TheLevelsHotkeysAreTheKeysThatTheirDocumentNamesOrElseTheDefaults) {
  DebugHotkeyKeys keys;
  // The document's names begin with an underscore, and its keys may have capitals, which reading
  // turns into small letters: "PageDown" becomes "pagedown".
  ReadJson(keys, R"({"_skipLevelKey": "PageDown", "_useHint": "J"})", JsonMode::Exact);
  EXPECT_EQ(keys.SkipLevelKey, "pagedown") << "as the input names it";
  EXPECT_EQ(keys.UseHint, "j");
  EXPECT_EQ(keys.PreviousLevelKey, "left") << "what the document leaves out keeps its default";
  Drive("until-level");
  const auto shipped = Assets::Current().Load<DebugHotkeyKeys>("debug/hotkeys");
  // The shipped document and the defaults in the code must say the same, so a change to one of
  // them needs the same change in the other.
  EXPECT_EQ(WriteJson(*shipped), WriteJson(DebugHotkeyKeys{}));
}

TEST_F(DebugTools, AnEditedSettingTakesEffectAndOutlastsARestart) {
  Drive(OpenMenu);
  // The typed digit joins the text that the field already holds: a 5 followed by the 0 makes 50.
  Drive("menu Configs\nwait 0.1\nmenu AudioConfig\nwait 0.1\nmenu UnusedAssetLifetimeSeconds\ntype 0");
  EXPECT_EQ(Resolve<Core::AudioConfig>().UnusedAssetLifetimeSeconds, 50);
  // The value has to be read from the device after the restart, since the game makes its
  // configuration anew.
  Drive("restart\nuntil-level");
  EXPECT_EQ(Resolve<Core::AudioConfig>().UnusedAssetLifetimeSeconds, 50);
}

TEST_F(DebugTools, OpeningASectionsBoxWritesEverySectionAndOffersItsFileToShare) {
  Drive(OpenMenu);
  const auto file = Core::ConfigService::DeviceCopyOf(Resolve<Core::AudioConfig>());
  Drive("menu Configs\nwait 0.1");
  // Opening the page of configurations writes nothing yet, so the file that is found later comes
  // from opening the box.
  ASSERT_FALSE(std::filesystem::exists(file));
  Drive("menu AudioConfig\nwait 0.1");
  EXPECT_TRUE(std::filesystem::exists(file)) << "the page saves in the pass that opens the box";
  bool shareDrawn = false;
  // Looks through the controls of the last drawn pass and remembers whether one of them has this
  // label.
  for (const GUITools::DrawnControl& control : GUITools::LastPassControls()) shareDrawn |= control.Label == "Share↪";
  EXPECT_TRUE(shareDrawn);
}

TEST_F(DebugTools, TheOverlaysModulesTakeTheirStateFromColumnsOfShortNames) {
  Drive(OpenMenu);
  // The buttons carry shortened names, such as BACKGR for BACKGROUND. The tap goes to the first
  // column that has the label, which is that of the frame rate.
  Drive("menu OFF\nwait 0.1");
  EXPECT_EQ(Resolve<Core::CommonProfile>().OverlayFpsState.Value(), Core::StatsOverlayModuleState::OFF);
  Drive("menu BACKGR\nwait 0.1");
  EXPECT_EQ(Resolve<Core::CommonProfile>().OverlayFpsState.Value(), Core::StatsOverlayModuleState::BACKGROUND);
}

TEST_F(DebugTools, ASnapshotBringsTheProfileBack) {
  Drive(OpenMenu);
  Drive(ScrollToTheEnd);
  // These positions hold for the page scrolled to its end. A control added to or taken from the
  // page moves what lies there, and the numbers have to be measured again.
  Drive("tap 200 1018");
  // The page opens with the search field in focus, which a tap beside it lets go of.
  Drive("tap 5 500");
  Drive(ScrollToTheEnd);
  Drive("tap 350 1021\ntype start\ntap 75 1021");
  // Changed after the snapshot was made, so the flag must be false again once the snapshot is
  // back.
  Resolve<Core::CommonProfile>().RateUsAccepted.Set(true);
  Drive("focus off\nfocus on\ntap 200 833");
  EXPECT_TRUE(Host::Current().IsQuitRequested());
  // Restoring asks the game to quit, and the restored profile is seen in the next run.
  Drive("restart\nuntil-level");
  EXPECT_FALSE(Resolve<Core::CommonProfile>().RateUsAccepted.Value());
}

TEST_F(DebugTools, SkippingALevelPaysItsWinInTheCurrencyOfItsTrack) {
  Drive("until-level");
  auto& wallet = Resolve<Core::Wallet>();
  const auto balance = [&](auto currency) { return wallet.Currencies.Get(currency).Value(); };
  std::vector<std::string> sources;
  const Disposable changes = wallet.OnChanged().Subscribe([&](const Core::Wallet::Changes& change) {
    // One change can hold several records, and each is noted with its currency and the source of
    // the change.
    for (const Core::TransactionRecord& record : change.Records)
      sources.push_back(record.Currency + " " + change.Source);
  });
  const int stars = balance(Zovavod::CurrencyType::Star);
  // Skipping counts as a win: the level is passed and its stars are paid.
  Drive("key f8\nmenu Skip Level\nuntil-level");
  EXPECT_GT(balance(Zovavod::CurrencyType::Star), stars);
  EXPECT_EQ(PassedLevels(), 1);

  // From here on a win belongs to the league. Both balances are read again below, since the first
  // skip has already raised the stars.
  Resolve<Zovavod::SpaceLeagueProgress>().IsSpaceModeOn.Set(true);
  const int farm = balance(Zovavod::CurrencyType::Star);
  const int points = balance(Zovavod::CurrencyType::SpaceLeaguePoints);
  Drive("key f8\nmenu Skip Level\nuntil-level");
  EXPECT_GT(balance(Zovavod::CurrencyType::SpaceLeaguePoints), points);
  EXPECT_EQ(balance(Zovavod::CurrencyType::Star), farm) << "the farm's stars are not the league's";
  EXPECT_THAT(sources, testing::Contains(WireNameOf(Zovavod::CurrencyType::SpaceLeaguePoints) + " debug"));
}

TEST_F(DebugTools, ATypedVibrationLengthIsAppliedAndThenOffersItsReset) {
  const auto count = [](std::string_view label) {
    return std::ranges::count(GUITools::LastPassControls(), label, &GUITools::DrawnControl::Label);
  };
  Drive("until Pause\nkey f8\nwait 0.3\nmenu Vibrations\nwait 0.3");
  // The page may show such buttons from the start, so the end of the test compares with this
  // number and not with zero.
  const auto resets = count("Reset");
  EXPECT_EQ(count("Apply"), 0) << "each field shows its type's own length";
  Drive("menu ms\ntype 5\nkey return\nwait 0.3");
  // The button is there while the typed length differs from the applied one, and it goes once it
  // has been pressed.
  EXPECT_EQ(count("Apply"), 1);
  Drive("menu Apply\nwait 0.3");
  EXPECT_EQ(count("Apply"), 0);
  EXPECT_EQ(count("Reset"), resets + 1) << "the applied length is no longer the type's own";
}

TEST_F(DebugTools, HotkeysStepThroughTheLevelsButNotBelowTheFirst) {
  // On the first level the step back has nowhere to go, and the count of passed levels stays at 0
  // and does not fall below it.
  Drive("until-level\nkey left\nuntil-level");
  EXPECT_EQ(PassedLevels(), 0);
  // The right key passes level 1 and leads to level 2. With one level passed, the next night stop
  // is 19 passed levels, which is level 20.
  Drive("key right\nwait 0.5\nlevel\nexpect number == 2\nkey n\nwait 0.5\nlevel\nexpect number == 20");
}

#else

// Both keys are pressed before the pause button. The popup opens, so no menu holds the input, and
// no level was skipped.
TEST_F(DebugTools, AreAbsentFromTheReleaseGame) {
  Drive("until Pause\nkey f8\nkey right\ntap Pause\nuntil PausePopup 2");
  EXPECT_EQ(PassedLevels(), 0);
}

#endif

}  // namespace
}  // namespace Kelvane::Tools
