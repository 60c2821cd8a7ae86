/*
 * Runs LocationsConfigProvider over small hand-made sources and compares the list it builds as
 * short lines of text. A case supplies the player's progress, a cache and perhaps a remote config;
 * the build returns the list and also rewrites the cache handed to it, so both are checked after a
 * single call. The price of a task tells where it came from, because source, cache and remote are
 * mostly given different numbers. The last three tests leave the list alone and check
 * MetaProgress, MetaConfig and GetChestColor directly.
 */
#include <gmock/gmock.h>

#include "game/data/current/locations_config_provider.hpp"
#include "game/data/meta/meta_config.hpp"
#include "game/data/meta/meta_locations_cache.hpp"
#include "game/data/meta/meta_progress.hpp"
#include "game/data/rewards/reward_records.hpp"

namespace Kelvane::Zovavod {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// The item and the hint key are derived from the id, so "b1" gets "b1_item" and "b1.hint". A test
// can therefore tell from a hint key alone which task of a source an entry was filled from.
TaskSetup Task(std::string id, int cost, std::vector<std::string> blocking = {}) {
  return {.Id = id,
          .IdItem = id + "_item",
          .CostInStars = StarPrice(cost),
          .HintKey = id + ".hint",
          .BlockingTasks = blocking};
}

LocationSetup Location(std::string id, std::vector<TaskSetup> tasks) {
  return {.Id = id, .Tasks = std::move(tasks), .GroupLabel = "location_" + id, .LocationTemplate = {}};
}

/// "default" has A, B and C; "other" has B with a task more, and "renamed" has B with its first task renamed.
LocationsConfigProvider::Sources Sources() {
  const auto source = [](std::string id, std::vector<LocationSetup> locations) {
    return std::make_shared<const LocationsSource>(LocationsSource{.Id = id, .Locations = std::move(locations)});
  };
  // The prices of "other" are ten times those of "default", so "B:30,40,50" can only have been
  // built from "other". "renamed" keeps the prices 3 and 4, and differs from B in "default" by the
  // id "b0" alone.
  return {
      source("default", {Location("A", {Task("a1", 1), Task("a2", 2, {"a1"})}),
                         Location("B", {Task("b1", 3), Task("b2", 4)}), Location("C", {Task("c1", 5)})}),
      source("other", {Location("B", {Task("b1", 30), Task("b2", 40), Task("b3", 50)})}),
      source("renamed", {Location("B", {Task("b0", 3), Task("b2", 4)})}),
  };
}

/// Each location as "id:cost,cost".
std::vector<std::string> Summary(const LocationsSource& list) {
  std::vector<std::string> lines;
  for (const LocationSetup& location : list.Locations) {
    // The line ends in a colon only until the first cost is added, which is how the loop knows to
    // leave out the first comma. Costs 3 and 4 in B give "B:3,4", and a location without tasks
    // stays "B:".
    std::string line = location.Id + ":";
    for (const TaskSetup& task : location.Tasks)
      line += (line.back() == ':' ? "" : ",") + std::to_string(task.CostInStars.Stars());
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> CachedIds(const CachedLocationsSource& cache) {
  std::vector<std::string> ids;
  for (const CachedLocationSetup& setup : cache.Setups) ids.push_back(setup.Id);
  return ids;
}

// Sets no hint key, so a hint key seen in a built list must have come from a source. The tasks
// keep the order given here, which matters because the cached order is expected to survive in the
// list.
CachedLocationSetup Cached(std::string id, std::vector<std::pair<std::string, int>> tasks) {
  CachedLocationSetup setup{.Id = id};
  for (const auto& [task, cost] : tasks)
    setup.Tasks.push_back({.Id = task, .CostInStars = StarPrice(cost), .IdItem = task + "_item"});
  return setup;
}

// A field that a case leaves out stays empty and means no current location, nothing finished, no
// cache or no remote. The expectations are compared even then: the cases with a current location
// name no ExpectedId and so require the list's id to be empty.
struct ListCase {
  std::string Name;
  std::string Current;
  std::string ConfigId;
  std::vector<std::string> Finished;
  std::vector<CachedLocationSetup> Cache;
  std::optional<RemoteLocationsConfig> Remote;
  std::vector<std::string> Expected;
  std::vector<std::string> ExpectedCache;
  std::string ExpectedId;
};

RemoteLocationsConfig Remote(std::string id, std::vector<RemoteLocation> locations = {}) {
  return {.Id = std::move(id), .Locations = std::move(locations)};
}

// The list has three runs: finished locations in the order they were finished, the current one,
// then the rest, with those the remote names first and the others in source order. A location
// appears once, so A, B and A finished with B current gives A, B, C. The rewritten cache starts at
// the current location and leaves the finished ones out. It keeps a current location that no
// source knows, although the list skips it.
TEST(LocationsList, IsTheFinishedThenTheCurrentAsCachedThenTheRestInRemoteOrder) {
  // In the first case the remote names C, A and Q. Q is dropped because no source has it, and B
  // follows because the remote does not name it. In A the remote sets a2 to 7, a1 keeps its source
  // price of 1 and the unknown "zz" is ignored, hence "A:1,7". Where B is current with b2 cached
  // at 8 and b1 at 9, the remote price of 1 for b1 is not applied and the cached order stays,
  // hence "B:8,9", while C, still to come, takes the remote 6.
  const std::vector<ListCase> cases{
      {.Name = "fresh, in remote order and at remote prices",
       .Remote = Remote("default", {{"C", {}}, {"A", {{"a2", StarPrice(7)}, {"zz", StarPrice(9)}}}, {"Q", {}}}),
       .Expected = {"C:5", "A:1,7", "B:3,4"},
       .ExpectedCache = {"C", "A", "B"},
       .ExpectedId = "default"},
      {.Name = "fresh without first_areas",
       .Expected = {"A:1,2", "B:3,4", "C:5"},
       .ExpectedCache = {"A", "B", "C"},
       .ExpectedId = "default"},
      {.Name = "fresh with a source that does not exist",
       .Remote = Remote("nope", {{"B", {}}}),
       .Expected = {"B:3,4", "A:1,2", "C:5"},
       .ExpectedCache = {"B", "A", "C"},
       .ExpectedId = "default"},
      {.Name = "fresh from another source",
       .Remote = Remote("other"),
       .Expected = {"B:30,40,50"},
       .ExpectedCache = {"B"},
       .ExpectedId = "other"},
      {.Name = "the current keeps its cached prices, later ones take the remote",
       .Current = "B",
       .Finished = {"A"},
       .Cache = {Cached("A", {{"a1", 1}, {"a2", 2}}), Cached("B", {{"b2", 8}, {"b1", 9}})},
       .Remote = Remote("default", {{"B", {{"b1", StarPrice(1)}}}, {"C", {{"c1", StarPrice(6)}}}}),
       .Expected = {"A:1,2", "B:8,9", "C:6"},
       .ExpectedCache = {"B", "C"}},
      {.Name = "the current without a cache entry starts at remote prices",
       .Current = "C",
       .Remote = Remote("default", {{"C", {{"c1", StarPrice(2)}}}}),
       .Expected = {"C:2", "A:1,2", "B:3,4"},
       .ExpectedCache = {"C", "A", "B"}},
      {.Name = "finished ones come first, in the order they were finished",
       .Current = "A",
       .Finished = {"C", "B"},
       .Remote = Remote("default", {{"A", {}}, {"B", {}}, {"C", {}}}),
       .Expected = {"C:5", "B:3,4", "A:1,2"},
       .ExpectedCache = {"A"}},
      {.Name = "a built current location is listed once, where the current one stands",
       .Current = "B",
       .Finished = {"A", "B", "A"},
       .Cache = {Cached("B", {{"b1", 3}, {"b2", 4}})},
       .Expected = {"A:1,2", "B:3,4", "C:5"},
       .ExpectedCache = {"B", "C"}},
      {.Name = "a config id that no source has looks the location up elsewhere",
       .Current = "B",
       .ConfigId = "gone",
       .Cache = {Cached("B", {{"b1", 9}, {"b2", 9}})},
       .Expected = {"B:9,9", "A:1,2", "C:5"},
       .ExpectedCache = {"B", "A", "C"}},
      {.Name = "a current location that no source has keeps its cache and costs nothing else",
       .Current = "Z",
       .Finished = {"A"},
       .Cache = {Cached("Z", {{"z1", 4}})},
       .Expected = {"A:1,2", "B:3,4", "C:5"},
       .ExpectedCache = {"Z", "B", "C"}},
      {.Name = "a finished location that no source has is left out",
       .Current = "A",
       .Finished = {"Q", "B"},
       .Expected = {"B:3,4", "A:1,2", "C:5"},
       .ExpectedCache = {"A", "C"}},
      {.Name = "a cache with a task twice, a price below 0 and no id is read soundly",
       .Current = "B",
       .Cache = {Cached("B", {{"b1", -4}, {"b1", 6}, {"", 2}, {"b2", 5}})},
       .Expected = {"B:0,5", "A:1,2", "C:5"},
       .ExpectedCache = {"B", "A", "C"}},
      {.Name = "a remote price below 0 is free",
       .Remote = Remote("default", {{"C", {{"c1", StarPrice(-5)}}}}),
       .Expected = {"C:0", "A:1,2", "B:3,4"},
       .ExpectedCache = {"C", "A", "B"},
       .ExpectedId = "default"},
  };
  for (const ListCase& test : cases) {
    // The cases share the expectations below, so a failure can be told apart only by this name.
    SCOPED_TRACE(test.Name);
    MetaProgress progress;
    // The fresh cases are InProgress as well; it is the empty Id that makes them fresh.
    progress.CurrentLocation = {.ConfigId = test.ConfigId, .Id = test.Current, .State = LocationState::InProgress};
    progress.FinishedLocations = test.Finished;
    // The build changes the cache in place, so each case works on its own copy and the table stays
    // as written.
    CachedLocationsSource cache{.Setups = test.Cache};
    // A case without a remote config passes a null pointer, which the provider takes as plain
    // source order and source prices.
    const LocationsSource list =
        LocationsConfigProvider::BuildLocations(Sources(), cache, progress, test.Remote ? &*test.Remote : nullptr);
    EXPECT_THAT(Summary(list), ElementsAreArray(test.Expected));
    EXPECT_THAT(CachedIds(cache), ElementsAreArray(test.ExpectedCache));
    EXPECT_EQ(list.Id, test.ExpectedId);
  }
}

// The cached B holds b0 and b2, while B in "default" has b1 and b2. "renamed" is the source whose
// B has the same task ids, so the hint keys come from there and the prices 7 and 8 stay those of
// the cache.
TEST(LocationsList, ACachedListThatNoLongerFitsTakesPicturesFromTheFirstSourceThatItFits) {
  MetaProgress progress;
  progress.CurrentLocation = {.Id = "B", .State = LocationState::InProgress};
  CachedLocationsSource cache{.Setups = {Cached("B", {{"b0", 7}, {"b2", 8}})}};

  const LocationsSource list = LocationsConfigProvider::BuildLocations(Sources(), cache, progress, nullptr);
  // Nothing is finished in this progress, so the current location is at the front.
  const LocationSetup& current = list.Locations.front();
  // Stops the test here if the size is wrong, since the lines below index both tasks.
  ASSERT_EQ(current.Tasks.size(), 2U);
  EXPECT_EQ(current.Tasks[0].HintKey, "b0.hint");
  EXPECT_EQ(current.Tasks[0].CostInStars.Stars(), 7);
  EXPECT_EQ(current.Tasks[1].CostInStars.Stars(), 8);

  // Where no source fits, the cached tasks stay, with what their own location has of them.
  cache = {.Setups = {Cached("B", {{"gone", 7}, {"b2", 8}})}};
  // The cache was filled anew just before, because the first build had it to rewrite. Now "gone"
  // is in no source: it keeps its cached price of 7 with no hint key, while b2 finds its hint key
  // in B as the sources have it.
  const LocationsSource unmatched = LocationsConfigProvider::BuildLocations(Sources(), cache, progress, nullptr);
  EXPECT_THAT(Summary(unmatched).front(), "B:7,8");
  EXPECT_THAT(unmatched.Locations.front().Tasks[0].HintKey, IsEmpty());
  EXPECT_EQ(unmatched.Locations.front().Tasks[1].HintKey, "b2.hint");
}

// The predicate is asked by location id whether the mode is open. "zoo" is open, so its cached 9
// wins over the 2 of the source. "cars" is not, so it shows the source's 3, and its cache entry is
// brought from 9 down to 3 to match.
TEST(LocationsList, EventLocationsTakeTheCacheOnlyOnceTheModeIsOpen) {
  const LocationsSource events{.Id = "events",
                               .Locations = {Location("zoo", {Task("z1", 2)}), Location("cars", {Task("k1", 3)})}};
  CachedLocationsSource cache{.Setups = {Cached("zoo", {{"z1", 9}}), Cached("cars", {{"k1", 9}})}};
  const LocationsSource list =
      LocationsConfigProvider::BuildEventLocations(events, cache, [](const std::string& id) { return id == "zoo"; });
  EXPECT_THAT(Summary(list), ElementsAre("zoo:9", "cars:3"));
  EXPECT_EQ(cache.Setups[1].Tasks[0].CostInStars.Stars(), 3);
}

TEST(MetaProgressModel, CopiesOwnTheirTasksAndAFinishedLocationIsListedOnce) {
  MetaProgress progress;
  EXPECT_TRUE(progress.IsNewAreaNotification);
  EXPECT_FALSE(progress.IsEarnStarsShown || progress.IsTasksReopened);
  LocationProgressModel model{.Id = "A", .CompletedTasks = {"a1"}};
  progress.SetLocationProgress(model);
  // Changes the caller's model after it was handed over; the progress must still show "a1" alone,
  // which proves that it holds a copy of the tasks.
  model.CompletedTasks.push_back("a2");
  EXPECT_THAT(progress.CurrentLocation.CompletedTasks, ElementsAre("a1"));

  progress.SetLocationFinished("A");
  progress.SetLocationFinished("A");
  EXPECT_THAT(progress.FinishedLocations, ElementsAre("A"));
}

// A loaded count of 0 ends up as at least 1. The count that is valid at OnConfigLoaded is the one
// OnConfigUpdated goes back to, so the load has to come before the update.
TEST(MetaConfigValues, AWildCardCountBelowOneGivesWayToTheShippedOne) {
  MetaConfig config;
  config.ProgressbarWildCardCount = 0;
  config.OnConfigLoaded();
  EXPECT_GE(config.ProgressbarWildCardCount, 1);

  // Loading again makes 7 the shipped count, so the updates to 0 and to -3 must both end at 7.
  config.ProgressbarWildCardCount = 7;
  config.OnConfigLoaded();
  for (const int remote : {0, -3}) {
    config.ProgressbarWildCardCount = remote;
    config.OnConfigUpdated();
    EXPECT_EQ(config.ProgressbarWildCardCount, 7);
  }
}

// "RED" and "brown" match whatever their case. An empty name and the unknown "pink" both give Blue
// rather than an error.
TEST(ChestColors, AreReadByNameInAnyCaseAndAreBlueOtherwise) {
  for (const auto& [name, color] : std::vector<std::pair<std::string, ChestColor>>{
           {"RED", ChestColor::Red}, {"brown", ChestColor::Brown}, {"", ChestColor::Blue}, {"pink", ChestColor::Blue}})
    EXPECT_EQ(GetChestColor(name), color) << name;
}

}  // namespace
}  // namespace Kelvane::Zovavod
