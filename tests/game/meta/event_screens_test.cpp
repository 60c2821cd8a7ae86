#include <cstdlib>

#include <fmt/format.h>

#include "core/profile/common_profile.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/scene/node.hpp"
#include "game/data/current/locations_config_provider.hpp"
#include "game/data/events/time_limited_events_config.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/data/meta/locations_source.hpp"
#include "game/meta/locations/buildings.hpp"
#include "game/meta/locations/location_controllers.hpp"
#include "game/meta/locations/location_view.hpp"
#include "game/meta/locations/locations_manager.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

/// The screens of the event modes as the shipped modes draw them.
class EventScreens : public GameTest {
 protected:
  struct Mode {
    std::string Id;
    int Passed = 1;
    int Stars = 6;
    bool Held = true;
    /// Of the area's tasks, in their order.
    int Bought = 0;
  };

  /// A player at the level, on the regular farm.
  void Start(int level, std::string_view size = "540x1170", std::string_view language = "en") {
    Drive(fmt::format("restart --level {} --size {} --language {}\nuntil-farm 60", level, size, language));
  }

  std::vector<std::string> Tasks(const std::string& mode) {
    std::vector<std::string> ids;
    const LocationsSource* source = Resolve<LocationsConfigProvider>().EventsLocationsSource();
    if (const LocationSetup* area = source ? source->GetLocationSetup(mode) : nullptr) {
      for (const TaskSetup& task : area->Tasks) ids.push_back(task.Id);
    }
    return ids;
  }

  /// Makes the player's record of the mode as given, and the mode current unless `current` is off.
  void Record(const Mode& mode, bool current = true) {
    auto& events = Resolve<TimeLimitedEventsProgress>();
    const auto& items = Resolve<TimeLimitedEventsConfig>().Events.Items;
    events.Progressions.erase(mode.Id);
    events.AddEventProgress(mode.Id, *std::ranges::find(items, mode.Id, &EventConfigItemData::Id), mode.Held);
    const std::vector<std::string> tasks = Tasks(mode.Id);
    LocationProgressModel area{.Id = mode.Id, .State = LocationState::InProgress, .IsIntroShown = true};
    for (int i = 0; i < mode.Bought && i < int(tasks.size()); ++i) area.CompletedTasks.push_back(tasks[i]);
    if (mode.Bought >= int(tasks.size())) area.State = LocationState::Built;
    events.SetLocationProgress(mode.Id, area);
    if (mode.Bought >= int(tasks.size())) events.SetLocationFinished(mode.Id, true);
    events.GetEventProgress(mode.Id).CompletedTutorials = {TutorName::TUTOR_MODE_DEMO_HOME_TASKS};
    if (current) {
      events.CurrentEvent.Set(mode.Id);
      events.CurrentTleModeBubbleShown.clear();
    }
    (*Resolve<Core::CommonProfile>().LevelsInfo)[mode.Id].PassedLevels.Set(mode.Passed);
    auto& wallet = Resolve<Core::Wallet>();
    wallet.Set(mode.Id + "_star", mode.Stars, "test");
    wallet.SetOwned({{mode.Id, mode.Held}}, "test");
    events.Save();
  }

  void OpenModes() { Drive("until-farm 30\ntap AreasItem\nuntil AreasPage/Modes/Page/List 5\nwait 1.5"); }
  bool Visible(std::string_view name) { return Drive(fmt::format("visible {}", name))["visible"].get<bool>(); }
};

TEST_F(EventScreens, AFinishedModesViewFillsTheScreenWithItsFarmAndItsCloseLeadsBackToTheList) {
  Start(45);
  Record({.Id = "wildwest", .Held = true, .Bought = 99}, false);
  Drive("quit");
  OpenModes();
  Drive("tap AreasPage/Modes/Page/List/Content/wildwest/Content/Done/View\nwait 3");
  for (const char* around : {"AreasPage/Sky", "AreasPage/Meadow", "AreasPage/Tabs", "AreasPage/Modes/Page"})
    EXPECT_FALSE(Visible(around)) << around;
  // The farm stands as it was built and shows itself off, and then the preview takes taps.
  const EventLocationController* preview = Resolve<LocationsManager>().EventPreviewLocation();
  ASSERT_TRUE(preview && preview->GetView());
  ASSERT_THAT(preview->GetView()->Buildings(), testing::SizeIs(4));
  for (IBaseMetaLocationBuilding* building : preview->GetView()->Buildings()) {
    const auto* steps = dynamic_cast<TimelineBuilding*>(building);
    ASSERT_TRUE(steps);
    EXPECT_GE(steps->UpgradeIndex(), 1) << steps->GetNode().Name() << " stands at its last bought step";
  }
  Drive("until AreasPage/Modes/Preview/Close 30");
  Drive("tap AreasPage/Modes/Preview/Close\nwait 2");
  for (const char* around : {"AreasPage/Sky", "AreasPage/Tabs", "AreasPage/Modes/Page/List"})
    EXPECT_TRUE(Visible(around)) << around;
}

/// At one size in one language.
class EventScreensAtSize : public EventScreens,
                           public testing::WithParamInterface<std::pair<const char*, const char*>> {
 protected:
  void Start(int level) { EventScreens::Start(level, GetParam().first, GetParam().second); }
  /// Also checks that no label of the screen runs out of its room.
  void Shot(std::string_view screen) {
    const auto [size, language] = GetParam();
    Drive(fmt::format("shot {}/{}_{}_{}.png", std::getenv("ZOVAVOD_PHOTOS"), size, language, screen));
    const Json ui = Drive("ui");
    for (const Json& node : ui["nodes"])
      EXPECT_FALSE(node["overflows"].get<bool>()) << screen << ": " << node["path"] << " " << node["text"];
  }
};

/// With ZOVAVOD_PHOTOS set to a folder, photographs every screen of the modes: the areas page's two tabs, the modes in
/// each of their states, the offer after the free levels, each mode's home page, level, chest and last popup.
TEST_P(EventScreensAtSize, Photographs) {
  if (!std::getenv("ZOVAVOD_PHOTOS")) GTEST_SKIP() << "ZOVAVOD_PHOTOS names no folder";
  // The regular farm of a player who has reached the wild west but not Christmas.
  Start(30);
  Drive("wait 1");
  Shot("farm");
  Drive("tap RegularHomePage/SafeArea/LtoLeft/Modes/Info\nwait 0.6");
  Shot("farm_modes_bubble");
  OpenModes();
  Shot("modes_offered_locked");
  Drive("tap AreasPage/Modes/Page/List/Content/christmas/Content/Default/LevelLock\nwait 0.6");
  Shot("modes_locked_bubble");
  Drive("tap 100 100\nwait 0.5\ntap AreasPage/Tabs/AreasTab\nwait 1.5");
  Shot("areas_tab");

  // Past Christmas's level: the wild west bought and finished, Christmas bought.
  Start(45);
  Record({.Id = "wildwest", .Held = true, .Bought = 99}, false);
  Record({.Id = "christmas", .Held = true, .Bought = 3}, false);
  Drive("quit");
  OpenModes();
  Shot("modes_finished_bought");
  Record({.Id = "christmas", .Held = false, .Bought = 0}, false);
  Drive("quit");
  OpenModes();
  Shot("modes_finished_offered");

  for (const char* id : {"wildwest", "christmas"}) {
    const std::string mode = id;
    // Its home page at the start, with the bubble that names the mode.
    Start(45);
    Record({.Id = mode, .Passed = 1, .Stars = 4, .Held = true});
    Drive("quit\nuntil-farm 30\nwait 1");
    Shot(mode + "_home_bubble");
    Drive("wait 4");
    Shot(mode + "_home");
    Drive("tap Area\nuntil LocationTasksPopup/Close 10\nwait 1");
    Shot(mode + "_tasks");
    Drive("tap LocationTasksPopup/Close\nuntil-farm 10\ntap Play\nuntil-level 30\nwait 1\nplay 6\nwait 0.3");
    Shot(mode + "_level");
    Drive("play\nuntil WinPopup/Continue 30\nwait 1");
    Shot(mode + "_win");
    Drive("tap WinPopup/Continue\nuntil-farm 30\nwait 0.4");
    Shot(mode + "_stars_fly");

    // After the free levels, before the mode is bought: the offer in place of the level button, and the stars'.
    Record({.Id = mode, .Passed = 3, .Stars = 2, .Held = false});
    Drive("quit\nuntil Buy 30\nwait 4");
    Shot(mode + "_paywall");
    Drive("tap Stars\nwait 1.5");
    Shot(mode + "_paywall_stars_offer");

    // The last task: its stars fly, the chest opens, and the mode is finished.
    const int tasks = int(Tasks(mode).size());
    Record({.Id = mode, .Passed = 20, .Stars = 9, .Held = true, .Bought = tasks - 1});
    Drive("quit\nuntil-farm 30\nwait 1\ntap Area\nuntil LocationTasksPopup/Close 10\ntap TaskRow/Buy\nwait 0.3");
    Shot(mode + "_task_bought");
    Drive("until ChestPopup/Open 40\nwait 0.8");
    Shot(mode + "_chest");
    Drive("tap ChestPopup/Open\nuntil ContinueButtonPopup 20\nwait 1");
    Shot(mode + "_chest_rewards");
    if (Drive("visible ContinueButtonPopup/Claim")["visible"].get<bool>()) Drive("tap ContinueButtonPopup/Claim");
    Drive("until ContinueButtonPopup/Continue 20\ntap ContinueButtonPopup/Continue");
    Drive("until TleCompletedPopup/Body/Continue 120\nwait 1");
    Shot(mode + "_completed");
    Drive("tap TleCompletedPopup/Body/Continue\nuntil-farm 30\nwait 1");
    Shot(mode + "_back_on_farm");

    // The finished mode, seen again from the modes.
    OpenModes();
    Drive(fmt::format("tap AreasPage/Modes/Page/List/Content/{}/Content/Done/View\nwait 4", mode));
    Shot(mode + "_view_building");
    Drive("until AreasPage/Modes/Preview/Close 30\nwait 1");
    Shot(mode + "_view_finished");
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, EventScreensAtSize,
                         testing::Values(std::pair{"540x1170", "en"}, std::pair{"540x1170", "de"},
                                         std::pair{"720x1280", "en"}, std::pair{"720x1280", "de"},
                                         std::pair{"768x1024", "en"}, std::pair{"768x1024", "de"}),
                         [](const auto& info) { return fmt::format("{}_{}", info.param.first, info.param.second); });

}  // namespace
}  // namespace Kelvane::Zovavod
