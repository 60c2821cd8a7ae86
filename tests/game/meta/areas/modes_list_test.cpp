/*
 * Checks the list of game modes on the areas page: their order, their locks, the special offer and
 * the announcement of new modes. SetUp() supplies the locations, restarts at level 10 and then
 * writes three modes into the live configuration. Records() rebuilds the list from the current
 * configuration, progress and wallet on each call, so a test changes one of them and asks again.
 * The announcement test runs a state service of its own, which follows configuration updates. The
 * last tests call small static functions and a formatting function without a running game.
 */
#include "game/meta/areas/modes_list.hpp"

#include <memory>
#include <string>
#include <vector>

#include "core/config/common_config.hpp"
#include "core/localization/localizer.hpp"
#include "core/profile/common_profile.hpp"
#include "core/profile/levels_info.hpp"
#include "core/wallet/wallet.hpp"
#include "game/data/current/locations_config_provider.hpp"
#include "game/data/events/time_limited_events_config.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/meta/areas/areas_events_state_service.hpp"
#include "game/meta/areas/event_items.hpp"
#include "game/meta/areas/events_content_controller.hpp"
#include "game/meta/areas/ui_areas_page.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Three modes with locations of their own, named after themselves.
class ModesList : public GameTest {
 protected:
  // The order matters: the two files are provided before the restart so that the game loads them,
  // and the configuration is changed after it so that loading does not replace the changes.
  void SetUp() override {
    GameTest::SetUp();
    Provide("meta/locations/events.json", R"({"Id": "events", "Locations": [
      {"Id": "zoo", "GroupLabel": "location_zoo", "LocationTemplate": "locations/hen_yard"},
      {"Id": "cars", "GroupLabel": "location_cars", "LocationTemplate": "locations/hen_yard"},
      {"Id": "wildwest", "GroupLabel": "location_wildwest", "LocationTemplate": "locations/hen_yard",
       "Tasks": [{"Id": "wildwest.a", "IdItem": "a", "CostInStars": 1}]}]})");
    Provide("meta/EventLocationPopupSetups.json", R"({"LocationPopupSetups": [
      {"Id": "zoo", "EmptyImage": "sprites/meta/areas/pond_empty", "FinishedImage": "sprites/meta/areas/pond_finished", "NameKey": "location.hen_yard.name.zovavod"},
      {"Id": "cars", "EmptyImage": "sprites/meta/areas/pond_empty", "FinishedImage": "sprites/meta/areas/pond_finished", "NameKey": "location.orchard.name.zovavod"},
      {"Id": "wildwest", "EmptyImage": "sprites/meta/areas/pond_empty", "FinishedImage": "sprites/meta/areas/pond_finished", "NameKey": "location.pond.name.zovavod"}]})");
    Drive("restart --level 10\nuntil-farm 60");
    for (const char* mode : {"zoo", "cars"}) Resolve<Core::CommonConfig>().NonConsumables.emplace_back().Name = mode;
    // Tests reach these items by index: 0 is zoo, 1 is cars and 2 is wildwest. At level 10, zoo is
    // still out of reach and the other two are open to offer.
    Config().Events.Items = {{.Id = "zoo", .LevelAvailable = 30, .ModesLevelsUnlocked = 3},
                             {.Id = "cars", .LevelAvailable = 5, .ModesLevelsUnlocked = 3},
                             {.Id = "wildwest", .LevelAvailable = 1, .ModesLevelsUnlocked = 3}};
    // With 0 there is no restore lock, until a test sets one.
    Config().UnlockRestoredLevel = 0;
  }
  void TearDown() override {
    // Progress made by a test is emptied before the base class takes the game down, so that it
    // does not stay behind.
    Resolve<TimeLimitedEventsProgress>().Progressions.clear();
    Resolve<TimeLimitedEventsProgress>().CurrentEvent.Set("");
    GameTest::TearDown();
  }

  TimeLimitedEventsConfig& Config() { return Resolve<TimeLimitedEventsConfig>(); }
  TimeLimitedEventsProgress& Progress() { return Resolve<TimeLimitedEventsProgress>(); }
  ModesListInputs Inputs() {
    return {Config(), Progress(), Resolve<Core::CommonProfile>(), Resolve<Core::Wallet>(), Resolve<Core::ILocalizer>()};
  }
  std::vector<AreasPageEventItemData> Records() {
    const auto& provider = Resolve<LocationsConfigProvider>();
    std::vector<AreasPageEventItemData> records;
    // The builder returns records through a base type. The cast to a reference throws if a record
    // is of another kind, and push_back copies the record, so the result outlives the builder's
    // list.
    for (const auto& record :
         BuildModeRecords(Inputs(), *provider.EventsLocationsSource(), *provider.EventsLocationsPopupSource()))
      records.push_back(dynamic_cast<const AreasPageEventItemData&>(*record));
    return records;
  }
  std::vector<std::string> Order() {
    std::vector<std::string> ids;
    for (const AreasPageEventItemData& record : Records()) ids.push_back(record.EventId);
    return ids;
  }
  void SetPassed(const std::string& track, int passed) {
    (*Resolve<Core::CommonProfile>().LevelsInfo)[track].PassedLevels.Set(passed);
  }
  void Own(TimeLimitedEventType mode) { Resolve<Core::Wallet>().SetOwned({{mode, true}}, "test"); }
};

TEST_F(ModesList, ModesFollowTheirGroupsAndInsideAGroupTheConfiguredOrder) {
  // Free levels left first, then the modes not yet reached, whatever the configured order.
  EXPECT_THAT(Order(), ElementsAre("cars", "wildwest", "zoo"));
  const std::vector<AreasPageEventItemData> records = Records();
  // The last record is zoo, whose level 30 lies above the player's 10, so it carries that level
  // and is locked.
  EXPECT_EQ(records[2].UnlockLevel, 30);
  EXPECT_TRUE(records[2].IsLocked);
  EXPECT_EQ(records[0].PreviewLevels, 3);
  EXPECT_TRUE(records[0].HasPreviewLevels);
  EXPECT_EQ(records[0].AreaName, "Orchard");
  EXPECT_EQ(records[0].Preview, "sprites/meta/areas/pond_empty");

  // A limited mode without free levels leads; used-up free levels come after those that are left.
  Config().Events.Items[1].LimitedTimeMode = true;
  // Now cars is limited and offers no free levels, while wildwest has passed all 3 of its own. The
  // order comes out the same as before, but for other reasons.
  Config().Events.Items[1].ModesLevelsUnlocked = 0;
  SetPassed("wildwest", 3);
  EXPECT_THAT(Order(), ElementsAre("cars", "wildwest", "zoo"));
  Config().Events.Items[2].ModesLevelsUnlocked = 5;
  SetPassed("wildwest", 5);
  // The free levels left are 5 - 5 = 0, yet the second flag stays true because the mode still
  // offers free levels in principle. The two together tell used-up levels from none offered.
  EXPECT_EQ(Records()[1].PreviewLevels, 0);
  EXPECT_TRUE(Records()[1].HasPreviewLevels);

  // An open mode comes after every mode still on offer, and a finished one last.
  Progress().AddEventProgress("zoo", Config().Events.Items[0], true);
  // Being open now frees zoo from its level lock of 30, but keeps it behind the two modes still on
  // offer.
  EXPECT_THAT(Order(), ElementsAre("cars", "wildwest", "zoo"));
  EXPECT_FALSE(Records()[2].IsLocked);
  Progress().AddEventProgress("cars", Config().Events.Items[1], true);
  Progress().SetLocationFinished("cars", true);
  // Finished weighs more than open: cars was opened after zoo and now follows it, though the level
  // it needs is lower.
  EXPECT_THAT(Order(), ElementsAre("wildwest", "zoo", "cars"));
  EXPECT_TRUE(Records()[2].IsFinished);
  EXPECT_EQ(Records()[2].Preview, "sprites/meta/areas/pond_finished");
}

TEST_F(ModesList, TheLevelLockStartsOneLevelBeforeTheModeAndTheRestoreLockHoldsBoughtModes) {
  // Returns a copy, since the records live only inside the lambda. A missing mode throws, which
  // gtest reports as a failure, instead of reading past the end.
  const auto cars = [this] {
    const std::vector<AreasPageEventItemData> records = Records();
    const auto found = std::ranges::find(records, std::string("cars"), &AreasPageEventItemData::EventId);
    if (found == records.end()) throw std::runtime_error("cars is not listed");
    return *found;
  };
  // At level 10 a mode of level 10 is offered, one of level 11 is not yet.
  for (const auto& [available, locked] : {std::pair{10, false}, {11, true}}) {
    Config().Events.Items[1].LevelAvailable = available;
    // An unlock level of 0 means that the level does not hold the mode back. For level 11 the
    // record carries 11 and offers no free levels yet.
    EXPECT_EQ(cars().UnlockLevel, locked ? available : 0) << available;
    EXPECT_EQ(cars().HasPreviewLevels, !locked) << available;
  }
  // Bought but below the restore level: locked until then, even with its location finished.
  Config().UnlockRestoredLevel = 20;
  Own(TimeLimitedEventType::Cars);
  // The last argument is false here, unlike in the ordering test, where true opened the mode. This
  // leaves cars bought but not recorded as unlocked.
  Progress().AddEventProgress("cars", Config().Events.Items[1], false);
  Progress().SetLocationFinished("cars", true);
  // The player is at level 10 and the restore level is 20, so the restore lock wins and even the
  // finished state is not shown.
  EXPECT_EQ(cars().RestoreLevel, 20);
  EXPECT_TRUE(cars().IsLocked);
  EXPECT_FALSE(cars().IsFinished);
  // From the restore level on, a bought mode that the unlock has not yet recorded is still locked.
  Config().UnlockRestoredLevel = 0;
  Progress().SetLocationFinished("cars", false);
  EXPECT_TRUE(cars().IsLocked);
  EXPECT_EQ(cars().RestoreLevel, 0);
}

TEST_F(ModesList, AModeThatTheConfigurationNoLongerListsLeavesTheList) {
  Progress().AddEventProgress("zoo", Config().Events.Items[0], true);
  // Zoo still has progress, but the list follows the configuration. Erasing the first item moves
  // the others up, so index 0 below is cars.
  Config().Events.Items.erase(Config().Events.Items.begin());
  EXPECT_THAT(Order(), ElementsAre("cars", "wildwest"));
  // An inactive mode that nobody holds is left out too.
  Config().Events.Items[0].IsActive = false;
  EXPECT_THAT(Order(), ElementsAre("wildwest"));
}

TEST_F(ModesList, TheSpecialOfferNeedsEveryModeReachedAndAtMostOneHeld) {
  // Builds a list of one product that pays out the given modes and some hints. The hints are no
  // mode and must not count against the offer.
  const auto offer = [](std::vector<std::string> modes) {
    std::vector<Core::PayoutDef> payout;
    for (std::string& mode : modes) payout.emplace_back(std::move(mode), 1);
    payout.emplace_back("hint", 3);
    return std::vector{Core::ProductDef("offer", Tovrik::ProductType::NonConsumable, Core::ProductSource::InApp,
                                        std::move(payout), std::nullopt)};
  };
  EXPECT_TRUE(IsSpecialOfferListable(Inputs(), offer({"cars", "wildwest"})));
  // Zoo needs level 30, and one mode out of reach is enough to refuse the whole offer. The next
  // cases refuse a mode that is not configured and an empty product list.
  EXPECT_FALSE(IsSpecialOfferListable(Inputs(), offer({"cars", "zoo"})));
  EXPECT_FALSE(IsSpecialOfferListable(Inputs(), offer({"cars", "halloween"})));
  EXPECT_FALSE(IsSpecialOfferListable(Inputs(), {}));
  Own(TimeLimitedEventType::Cars);
  // One of the two modes is held now, which is still within the limit.
  EXPECT_TRUE(IsSpecialOfferListable(Inputs(), offer({"cars", "wildwest"})));
  // A mode named twice counts twice.
  EXPECT_FALSE(IsSpecialOfferListable(Inputs(), offer({"cars", "cars"})));
}

TEST_F(ModesList, NewModesAreAnnouncedOnceUntilSeen) {
  AreasEventsStateService state(Resolve<LocationsConfigProvider>(), Progress(), Config(),
                                Resolve<Core::CommonProfile>(), Resolve<Core::Wallet>());
  std::vector<int> counts;
  const Disposable watch =
      state.ChangedIds().OnCountChanged().Subscribe([&counts](int count) { counts.push_back(count); });
  // The seen ids are set before Initialize(), which compares the reached modes with them. Wildwest
  // is already known and zoo not reached, so cars alone is new.
  Progress().LastEventIds = {"wildwest"};
  state.Initialize();
  EXPECT_THAT(state.ChangedIds().Items(), ElementsAre("cars"));
  // A remote update that adds a reached mode announces it at once.
  Config().Events.Items[0].LevelAvailable = 10;
  Config().OnConfigUpdated();
  // The new ids follow the configured order and not the order in which they turned up.
  EXPECT_THAT(state.ChangedIds().Items(), ElementsAre("zoo", "cars"));
  state.ResetEventsChanges();
  EXPECT_THAT(state.ChangedIds().Items(), IsEmpty());
  // Resetting appends the announced ids to those already seen. The second reset has nothing to
  // add, so no id is written twice.
  EXPECT_THAT(Progress().LastEventIds, ElementsAre("wildwest", "zoo", "cars"));
  state.ResetEventsChanges();
  EXPECT_THAT(Progress().LastEventIds, ElementsAre("wildwest", "zoo", "cars"));
  Config().OnConfigUpdated();
  EXPECT_THAT(state.ChangedIds().Items(), IsEmpty());
  // The 1 comes from Initialize(). The update empties the list and fills it again, giving 0, 1 and
  // 2, and the reset gives the last 0. The second reset and the second update change no count and
  // so add nothing.
  EXPECT_THAT(counts, ElementsAre(1, 0, 1, 2, 0));
  // A held mode waits for the restore level, and needs an active item and a location.
  Progress().LastEventIds.clear();
  Config().UnlockRestoredLevel = 9;
  Own(TimeLimitedEventType::Zoo);
  // Level 50 would keep zoo out if it were not held; a held mode is judged by the restore level
  // instead.
  Config().Events.Items[0].LevelAvailable = 50;
  state.GetChanges(Config().Events);
  EXPECT_THAT(state.ChangedIds().Items(), ElementsAre("zoo", "cars", "wildwest"));
  Config().UnlockRestoredLevel = 10;
  state.GetChanges(Config().Events);
  // With a restore level of 9 zoo was announced at level 10, with 10 it is not. The other two are
  // not held, so the restore level does not touch them.
  EXPECT_THAT(state.ChangedIds().Items(), ElementsAre("cars", "wildwest"));
  // The configuration notifies this service and outlives it, so the service is disposed before it
  // leaves scope.
  state.Dispose();
}

TEST(AreasPage, TheFirstShowChoosesTheModesFromTheirLevel) {
  // The modes tab opens once passed + 1 reaches the given level: 19 passed gives 20 and is enough,
  // 18 gives 19 and is not. A level of 0 is met from the start.
  for (const auto& [passed, level, tab] :
       {std::tuple{0, 0, AreasTabType::Modes}, {18, 20, AreasTabType::Areas}, {19, 20, AreasTabType::Modes}})
    EXPECT_EQ(UIBaseAreasPage::AutoTab(passed, level), tab) << passed << " " << level;
}

TEST(AreasPage, ANewModeIsSeenOnceItsWholeCellIsInView) {
  const Rect view{{0, 100}, {540, 1000}};
  // The view runs from y 100 to 1000 and both edges count as inside, so cells at 100 to 520 and
  // 580 to 1000 are seen. Sticking out by 20 at either end is enough to be unseen.
  const std::pair<Rect, bool> cases[]{
      {{{20, 100}, {520, 520}}, true},   {{{20, 580}, {520, 1000}}, true},   {{{20, 80}, {520, 500}}, false},
      {{{20, 600}, {520, 1020}}, false}, {{{20, 1100}, {520, 1520}}, false},
  };
  for (const auto& [cell, seen] : cases) EXPECT_EQ(EventsContentController::IsCellSeen(cell, view), seen) << cell.Min.y;
}

TEST(AreasPage, TheCurrentGameIsNamedInItsColour) {
  // Channels are written as two hex digits with alpha last; 0.5 * 255 = 127.5 is rounded up to
  // 128, which is 80.
  EXPECT_EQ(ModeHeaderArgument({1, 0.5f, 0, 1}, "the farm"), "<color=#FF8000FF>the farm</color>");
}

}  // namespace
}  // namespace Kelvane::Zovavod
