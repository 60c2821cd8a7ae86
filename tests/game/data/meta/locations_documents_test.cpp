/*
 * Runs LocationsConfigProvider over a small set of area documents and checks what is left when
 * some are missing, cut short or of the wrong shape. A table gives each case its faults; the
 * documents are written to a temporary folder, loaded, and compared as short summaries, together
 * with the logged errors and the player's saved area. Two more tests call BuildLocations directly
 * to check how prices and blocking tasks are put right, both in the resulting list and in the
 * cache.
 */
#include <map>

#include "engine/assets/assets.hpp"
#include "engine/host/files.hpp"
#include "engine/host/temporary_folder.hpp"
#include "game/data/current/locations_config_provider.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/data/meta/meta_config.hpp"
#include "game/data/meta/meta_locations_cache.hpp"
#include "game/data/meta/meta_progress.hpp"
#include "game/data/space_league/space_league_progress.hpp"
#include "tests/support/host_test.hpp"

namespace Kelvane::Zovavod {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// The farm's documents in small: "default" has A and B, "other" has C and B again.
const std::map<std::string, std::string> Documents{
    {"meta/LocationsConfig.json", R"({"_locationsSources": ["meta/locations/default", "meta/locations/other"],
                                      "_locationsPopupSource": "meta/LocationPopupSetups"})"},
    {"meta/locations/default.json", R"({"Id": "default", "Locations": [
        {"Id": "A", "Tasks": [{"Id": "a1", "CostInStars": 1}]}, {"Id": "B", "Tasks": [{"Id": "b1", "CostInStars": 2}]}]})"},
    {"meta/locations/other.json", R"({"Id": "other", "Locations": [
        {"Id": "C", "Tasks": [{"Id": "c1", "CostInStars": 3}]}, {"Id": "B", "Tasks": [{"Id": "b1", "CostInStars": 4}]}]})"},
    {"meta/LocationPopupSetups.json", R"({"LocationPopupSetups": [{"Id": "A", "NameKey": "area.a"}]})"},
    {"meta/EventLocationsConfig.json", R"({"_locationsSource": "meta/locations/events",
                                           "_locationsPopupSource": "meta/EventLocationPopupSetups"})"},
    {"meta/locations/events.json", R"({"Id": "events", "Locations": [{"Id": "zoo", "Tasks": []}]})"},
    {"meta/EventLocationPopupSetups.json", R"({"LocationPopupSetups": []})"},
};

/// A document as a broken download leaves it.
enum class Fault { Missing, Truncated, Unknown };

// Faults and Replaced are keyed by the paths in Documents. An expected area is written as its id,
// a colon and the stars of its tasks, so "B:9" is area B with one task at 9. The defaults describe
// event areas and names that loaded, so a case states only what differs.
struct DocumentCase {
  std::string Name;
  std::map<std::string, Fault> Faults;
  std::map<std::string, std::string> Replaced;
  std::vector<std::string> Expected;
  std::vector<std::string> ExpectedEvents{"zoo"};
  bool HasNames = true;
  bool HasEventNames = true;
};

/// A player in the middle of B, which was started from "default" at 9 stars a task.
class LocationDocuments : public HostTest {
 protected:
  LocationDocuments() {
    _progress.CurrentLocation = {
        .ConfigId = "default", .Id = "B", .State = LocationState::InProgress, .IsIntroShown = true};
    // The price 9 occurs in no document: "default" asks 2 for b1 and "other" asks 4. A summary of
    // B:9 therefore proves that the area came from the cache.
    _cache.CachedLocationsSource.Setups = {{.Id = "B", .Tasks = {{.Id = "b1", .CostInStars = StarPrice(9)}}}};
  }

  void Write(const DocumentCase& test) {
    for (const auto& [name, text] : Documents) {
      const auto fault = test.Faults.find(name);
      const auto replaced = test.Replaced.find(name);
      std::string content = replaced != test.Replaced.end() ? replaced->second : text;
      // Half of the text ends inside an open object, so it no longer parses.
      if (fault != test.Faults.end() && fault->second == Fault::Truncated) content.resize(content.size() / 2);
      // This does parse, but a number stands where the id's text belongs and a text where the list
      // belongs.
      if (fault != test.Faults.end() && fault->second == Fault::Unknown) content = R"({"Id": 7, "Locations": "A"})";
      // A missing document is simply not written, which works only because the folder is emptied
      // before each case.
      if (fault != test.Faults.end() && fault->second == Fault::Missing) continue;
      std::filesystem::create_directories((_folder.Path() / name).parent_path());
      Files::WriteAtomically(_folder.Path() / name, content);
    }
  }

  TemporaryFolder _folder;
  MetaProgress _progress;
  TimeLimitedEventsProgress _events;
  SpaceLeagueProgress _spaceLeague;
  MetaLocationsCache _cache;
  MetaConfig _config;
};

std::vector<std::string> Summary(const LocationsSource* list) {
  std::vector<std::string> lines;
  // The list may be null, which gives no lines. The conditional makes a copy in both cases, and
  // the loop keeps it alive.
  for (const LocationSetup& location : list ? list->Locations : std::vector<LocationSetup>()) {
    std::string line = location.Id + ":";
    // Prices are joined without a separator: tasks at 1 and 2 would read "12". The documents here
    // have at most one task in an area, so the text stays clear.
    for (const TaskSetup& task : location.Tasks) line += std::to_string(task.CostInStars.Stars());
    lines.push_back(line);
  }
  return lines;
}

TEST_F(LocationDocuments, ThatAreMissingUnknownOrTruncatedCostOnlyThemselvesAndKeepTheSavedProgress) {
  const std::string config = "meta/LocationsConfig.json", source = "meta/locations/default.json",
                    other = "meta/locations/other.json", names = "meta/LocationPopupSetups.json",
                    events = "meta/EventLocationsConfig.json", eventSource = "meta/locations/events.json",
                    eventNames = "meta/EventLocationPopupSetups.json";
  // The current area comes first at its cached price, followed by the rest of its source: B:9,
  // then A:1 from "default", which has B only once. Without "default", B is found in "other", so
  // C:3 follows, and B still costs 9 and not the 4 written there. With no source at all the list
  // is empty even though the cache holds B.
  const std::vector<DocumentCase> cases{
      {.Name = "all there", .Expected = {"B:9", "A:1"}},
      {.Name = "no configuration plays the default source",
       .Faults = {{config, Fault::Missing}},
       .Expected = {"B:9", "A:1"}},
      {.Name = "a truncated configuration too", .Faults = {{config, Fault::Truncated}}, .Expected = {"B:9", "A:1"}},
      {.Name = "and one of an unknown kind", .Faults = {{config, Fault::Unknown}}, .Expected = {"B:9", "A:1"}},
      {.Name = "a configuration whose sources do not load plays the default source",
       .Replaced = {{config, R"({"_locationsSources": ["meta/locations/gone"], "_locationsPopupSource": null})"}},
       .Expected = {"B:9", "A:1"},
       .HasNames = false},
      {.Name = "a missing source is left out", .Faults = {{other, Fault::Missing}}, .Expected = {"B:9", "A:1"}},
      {.Name = "without the default source, the current area is looked up in the others",
       .Faults = {{source, Fault::Truncated}},
       .Expected = {"B:9", "C:3"}},
      {.Name = "and a source of an unknown kind is left out too",
       .Faults = {{source, Fault::Unknown}},
       .Expected = {"B:9", "C:3"}},
      {.Name = "with no source there are no areas, and the saved one waits for them",
       .Faults = {{source, Fault::Missing}, {other, Fault::Truncated}},
       .Expected = {}},
      {.Name = "truncated names leave the areas without",
       .Faults = {{names, Fault::Truncated}},
       .Expected = {"B:9", "A:1"},
       .HasNames = false},
      {.Name = "no event configuration leaves no event areas",
       .Faults = {{events, Fault::Missing}},
       .Expected = {"B:9", "A:1"},
       .ExpectedEvents = {},
       .HasEventNames = false},
      {.Name = "a truncated one too",
       .Faults = {{events, Fault::Truncated}},
       .Expected = {"B:9", "A:1"},
       .ExpectedEvents = {},
       .HasEventNames = false},
      {.Name = "an event source of an unknown kind leaves no event areas",
       .Faults = {{eventSource, Fault::Unknown}},
       .Expected = {"B:9", "A:1"},
       .ExpectedEvents = {}},
      {.Name = "missing event names leave the event areas without",
       .Faults = {{eventNames, Fault::Missing}},
       .Expected = {"B:9", "A:1"},
       .HasEventNames = false},
  };
  // The progress and the cache are shared by all the cases, so a case that damaged them would also
  // upset the ones after it. That is why both are checked at the end of each round.
  for (const DocumentCase& test : cases) {
    SCOPED_TRACE(test.Name);
    std::filesystem::remove_all(_folder.Path() / "meta");
    Write(test);
    // The provider is handed no folder; this object is what ties its reads to the temporary one,
    // so it has to live until the loading is done.
    const Assets assets(_folder.Path());
    LocationsConfigProvider provider(_progress, _events, _spaceLeague, _cache, _config);
    provider.InitializeAsync().Result();

    EXPECT_THAT(Summary(provider.LocationsSource()), ElementsAreArray(test.Expected));
    std::vector<std::string> eventIds;
    // The event list is used without a null check: when its configuration fails it must be an
    // empty list, not a null pointer.
    for (const LocationSetup& location : provider.EventsLocationsSource()->Locations) eventIds.push_back(location.Id);
    EXPECT_THAT(eventIds, ElementsAreArray(test.ExpectedEvents));
    EXPECT_EQ(provider.LocationsPopupSource() != nullptr, test.HasNames);
    EXPECT_EQ(provider.EventsLocationsPopupSource() != nullptr, test.HasEventNames);
    EXPECT_EQ(_progress.CurrentLocation.Id, "B");
    // An assertion and not an expectation, because front() on an empty list is undefined.
    ASSERT_THAT(_cache.CachedLocationsSource.Setups, testing::Not(IsEmpty()));
    EXPECT_EQ(_cache.CachedLocationsSource.Setups.front().Id, "B");
    // Each refused document is named once.
    const std::vector<std::string> errors = TakeErrors();
    // One error for each faulty document and one for a replaced configuration, so two faults need
    // exactly two. A document that is reported twice, or one that is dropped silently, fails here.
    EXPECT_EQ(errors.size(), test.Faults.size() + (test.Replaced.empty() ? 0 : 1)) << testing::PrintToString(errors);
    for (const auto& [name, fault] : test.Faults) {
      // Drops the five characters of ".json", since the errors are searched for the address that
      // the configurations use: "meta/locations/other.json" becomes "meta/locations/other".
      const std::string address = name.substr(0, name.size() - 5);
      EXPECT_TRUE(std::ranges::any_of(errors, [&](const std::string& error) {
        return error.find(address) != std::string::npos;
      })) << address;
    }
  }
}

TEST(LocationsList, GivesNoPriceBelowZeroAndLetsNoTaskWaitForOneThatTheAreaDoesNotHave) {
  // a1 waits for an unknown task and for itself, so neither could ever be met and both must go. a2
  // keeps the real a1 and loses only "gone".
  const auto source = std::make_shared<const LocationsSource>(LocationsSource{
      .Id = "default",
      .Locations = {{.Id = "A",
                     .Tasks = {{.Id = "a1", .CostInStars = StarPrice(-3), .BlockingTasks = {"gone", "a1"}},
                               {.Id = "a2", .CostInStars = StarPrice(2), .BlockingTasks = {"a1", "gone"}}}}}});
  MetaProgress progress;
  CachedLocationsSource cache;
  const LocationsSource list = LocationsConfigProvider::BuildLocations({source}, cache, progress, nullptr);
  ASSERT_EQ(list.Locations.size(), 1U);
  const std::vector<TaskSetup>& tasks = list.Locations.front().Tasks;
  EXPECT_EQ(tasks[0].CostInStars.Stars(), 0);
  EXPECT_THAT(tasks[0].BlockingTasks, IsEmpty());
  EXPECT_THAT(tasks[1].BlockingTasks, ElementsAre("a1"));
  // The cache started empty. It must receive the corrected price, or the -3 would come back from
  // the cache on a later load.
  EXPECT_EQ(cache.Setups.front().Tasks[0].CostInStars.Stars(), 0);
}

TEST(LocationsList, BreaksACycleOfTasksWaitingForEachOtherInTheCacheOrTheDocument) {
  // a1 and a2 wait for each other, b1 to b3 wait in a ring; a3 waits for a1 and so stays behind it.
  const auto source = std::make_shared<const LocationsSource>(
      LocationsSource{.Id = "default",
                      .Locations = {{.Id = "A",
                                     .Tasks = {{.Id = "a1", .BlockingTasks = {"a2"}},
                                               {.Id = "a2", .BlockingTasks = {"a1"}},
                                               {.Id = "a3", .BlockingTasks = {"a1"}},
                                               {.Id = "b1", .BlockingTasks = {"b3"}},
                                               {.Id = "b2", .BlockingTasks = {"b1"}},
                                               {.Id = "b3", .BlockingTasks = {"b2", "a3"}}}}}});
  const auto blockers = [](const LocationsSource& list) {
    std::vector<std::vector<std::string>> result;
    for (const TaskSetup& task : list.Locations.front().Tasks) result.push_back(task.BlockingTasks);
    return result;
  };
  // The result fits taking the links in document order and dropping the one that closes a ring. a1
  // may wait for a2, so a2 loses a1; b1 waits for b3 and b2 for b1, so b3 loses b2 but keeps a3,
  // which is in no ring. Every task can then be reached: a2, a1, a3, b3, b1, b2.
  const std::vector<std::vector<std::string>> expected{{"a2"}, {}, {"a1"}, {"b3"}, {"b1"}, {"a3"}};
  MetaProgress progress;
  CachedLocationsSource cache;
  EXPECT_EQ(blockers(LocationsConfigProvider::BuildLocations({source}, cache, progress, nullptr)), expected);

  // A save whose cache holds the cycle is read the same way.
  progress.CurrentLocation.Id = "A";
  // The first call has already filled the cache with mended tasks. It is overwritten with the raw
  // ones, and area A is made current, so that this time the cycle comes in through the cache.
  cache.Setups = {{.Id = "A"}};
  for (const TaskSetup& task : source->Locations.front().Tasks)
    cache.Setups.front().Tasks.push_back({.Id = task.Id, .BlockingTasks = task.BlockingTasks});
  EXPECT_EQ(blockers(LocationsConfigProvider::BuildLocations({source}, cache, progress, nullptr)), expected);
}

}  // namespace
}  // namespace Kelvane::Zovavod
