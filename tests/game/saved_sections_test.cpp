/*
 * Damages saved profile sections one value at a time and checks that reading them neither throws
 * nor loses more than the damaged value. EverySection lists the sections, each with a factory and
 * some progress. A test fills a section, passes it once through reading and writing to get a valid
 * save, damages a copy of that and reads it into a new section. Besides then takes the damaged
 * place out of both documents, which must be equal in the rest. A second test does this for pairs
 * of counts with numbers out of range.
 */
#include <functional>
#include <memory>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/analytics/analytics_profile.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/describe/json.hpp"
#include "game/analytics/ftue_events_sender.hpp"
#include "game/core_game/tutorials/tutor_progress.hpp"
#include "game/data/boosters/boosters_profile.hpp"
#include "game/data/boosters/game_modules_profile.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/data/levels/player_progress.hpp"
#include "game/data/meta/meta_analytics_progress.hpp"
#include "game/data/meta/meta_locations_cache.hpp"
#include "game/data/meta/meta_progress.hpp"
#include "game/data/space_league/space_league_progress.hpp"
#include "game/data/tutorials/meta_tutorial_progress.hpp"

namespace Kelvane::Zovavod {
namespace {

using Pointer = Json::json_pointer;

/// A saved section, with progress in each of its fields: the defaults, changed, and the records that start empty.
struct SectionCase {
  // Shown in failures, and the key by which the test of the counts finds its case.
  std::string Name;
  // Makes a new section on each call, so that nothing from an earlier read can hide a value lost
  // in this one.
  std::function<std::unique_ptr<Core::ProfileSection>()> Create;
  // A merge patch over the section's written values: it adds or replaces the members it names and
  // leaves the others.
  const char* Progress;
};

// PlayerProgress is built on a reference to a common profile, so one has to outlive every section
// made. All of them share this one.
Core::CommonProfile& SharedCommon() {
  static Core::CommonProfile common;
  return common;
}

/// Its description is what lets a document reach the fields of the section behind the base.
template <class Section>
std::unique_ptr<Core::ProfileSection> Described(std::unique_ptr<Section> section) {
  // Called for its effect alone. It has to happen here, where the type is still known, as the
  // caller gets only the base.
  TypeOf<Section>();
  return section;
}

template <class Section>
SectionCase Case(std::string name, const char* progress = "{}") {
  return {std::move(name), [] { return Described(std::make_unique<Section>()); }, progress};
}

std::vector<SectionCase> EverySection() {
  // Case() makes its section without arguments, and this one needs the common profile.
  const auto player = [] { return Described(std::make_unique<PlayerProgress>(SharedCommon())); };
  return {
      Case<Core::CommonProfile>("Common", R"({
        "LevelsInfo": {"common": {"PassedLevels": {"Value": 57}, "LevelsCount": 300, "RandomLevelsChain": [4, 9],
                                  "CompletedLevelsCount": {"Value": 60}, "LevelAttempts": {"Value": 2}},
                       "repeat": {"PassedLevels": {"Value": 3}, "LevelsCount": 20}},
        "Wallet": {"star": {"Value": 12}, "hint": {"Value": 3}}, "UsedCurrencies": ["star"],
        "RewardedProducts": {"p": {"Value": 2}}, "NonConsumables": {"zoo": {"Value": true}},
        "AdjustRepeatableEventsSent": {"e": 3}, "ViewedNews": ["n1"], "PauseTime": "2024-03-01T10:00:00Z",
        "BundleInfo": {"b": {"Spot": "s", "CurrentStep": 2}}, "DeleteInfo": ["d"]})"),
      Case<Core::AnalyticsProfile>("Analytics", R"({"CompletedUniqueEvents": ["a", "b"]})"),
      {"PlayerProgress", player, "{}"},
      Case<BoostersProfile>("BoostersProfile", R"({"RewardRevivesUsedCount": {"common": 2, "repeat": 1}})"),
      Case<GameModulesProfile>("GameModulesProfile",
                               R"({"UnlockedModules": ["BoosterHint"], "Attempts": {"BoosterLamp": 2}})"),
      Case<MetaProgress>("MetaProgress", R"({"CurrentLocation": {"Id": "farm", "State": "InProgress",
        "CompletedTasks": ["t1"]}, "FinishedLocations": ["yard"], "LastAvailableTaskIds": ["t2"]})"),
      Case<TimeLimitedEventsProgress>("TimeLimitedEventsProgress", R"({"CurrentEvent": {"Value": "zoo"},
        "Progressions": {"zoo": {"IsPurchased": true, "LevelAttempts": 3, "TutorProgresses": {"TUTOR_MOVE_BACKWARDS": 2},
                                 "CompletedTutorials": ["TUTOR_MOVE_BACKWARDS"], "LastAvailableTaskIds": ["t"]}},
        "LastEventIds": ["zoo"], "CurrentTleModeBubbleShown": ["zoo"]})"),
      Case<SpaceLeagueProgress>("SpaceLeagueProgress", R"({"LastLeaderboardPlace": 4})"),
      Case<MetaAnalyticsProgress>("MetaAnalyticsProgress"),
      Case<MetaLocationsCache>("MetaLocationsCache", R"({"CachedLocationsSource": {"Setups": [{"Id": "farm",
        "Tasks": [{"Id": "t1", "BlockingTasks": ["t0"], "CostInStars": 5, "IdItem": "barn"}]}]}})"),
      Case<TutorProgress>("TutorProgress", R"({"CompletedTutors": ["TUTOR_MOVE_BACKWARDS"],
        "TutorProgresses": {"TUTOR_ELECTRIC_HIT": 100}})"),
      Case<FtueProfile>("FtueProfile", R"({"CompletedEvents": ["first_level_open"]})"),
      Case<MetaTutorialProgress>("MetaTutorialProgress",
                                 R"({"Completed": ["TUTOR_HOME_LEVEL_INFO", "TUTOR_HOME_TASKS_INFO"]})"),
  };
}

/// Every value in the document, as a change from its default, so that losing it shows.
void ChangeEveryValue(Json& json) {
  // The checks follow one another without else, which works as no change turns a value into a kind
  // that a later check takes: 7 is still an integer and skips the 2.5. Strings and nulls stay as
  // they are.
  if (json.is_boolean()) json = !json.get<bool>();
  if (json.is_number_integer()) json = 7;
  if (json.is_number_float()) json = 2.5;
  if (json.is_structured()) {
    for (auto& item : json) ChangeEveryValue(item);
  }
}

// Lists a holder before what it holds and leaves out the root, whose pointer is empty. {"a": [5]}
// gives /a and /a/0.
void CollectPlaces(const Json& json, const Pointer& place, std::vector<Pointer>& places) {
  if (!place.empty()) places.push_back(place);
  if (json.is_object()) {
    for (const auto& [key, item] : json.items()) CollectPlaces(item, place / key, places);
  } else if (json.is_array()) {
    for (size_t index = 0; index < json.size(); ++index) CollectPlaces(json[index], place / index, places);
  }
}

void Remove(Json& json, const Pointer& place) {
  // Needed before the access below, since operator[] on a document that can be changed adds what
  // is missing.
  if (!json.contains(place)) return;
  Json& parent = json[place.parent_pointer()];
  if (parent.is_array()) {
    // The later items move down by one, so a pointer to one of them names its neighbor afterwards.
    parent.erase(std::stoul(place.back()));
  } else {
    parent.erase(place.back());
  }
}

/// The document without the one place, where a reader may have kept the default, or dropped the entry or the item that
/// holds it.
Json Besides(Json json, const Pointer& place, const Json& other) {
  // A list of plain values may be a set, whose order follows its items: what differs is what was damaged.
  const Pointer parent = place.parent_pointer();
  // An empty list counts as plain too, which matters when the damaged item was the only one.
  const auto isPlainList = [&](const Json& document) {
    return document.contains(parent) && document[parent].is_array() &&
           std::ranges::all_of(document[parent], &Json::is_primitive);
  };
  // Keeps the items that both lists have. With [1, 7] and [7, 9], the call for either document
  // leaves [7], so the two compare equal whatever the order of damage and repair.
  if (isPlainList(json) && isPlainList(other)) {
    Json& items = json[parent];
    const Json& others = other[parent];
    Json kept = Json::array();
    for (const Json& item : items) {
      if (std::ranges::find(others, item) != others.end()) kept.push_back(item);
    }
    items = std::move(kept);
    return json;
  }
  // Ordered from the outermost holder to the place itself, so that if the reader dropped a whole
  // record, that record is found before the values inside it.
  std::vector<Pointer> prefixes;
  for (Pointer prefix = place; !prefix.empty(); prefix = prefix.parent_pointer())
    prefixes.insert(prefixes.begin(), prefix);
  for (const Pointer& prefix : prefixes) {
    const Pointer parent = prefix.parent_pointer();
    // The other document has one item more, so this one has already lost the item. It stays as it
    // is, and the call with the two swapped removes the item from the other.
    const bool longer = json.contains(parent) && json[parent].is_array() && other.contains(parent) &&
                        other[parent].is_array() && other[parent].size() == json[parent].size() + 1;
    if (longer) return json;
    // Comparing sizes is needed because the index can still exist after a loss: [a, b, c] without
    // /1 is [a, c], where /1 is now c. Removing /1 from the longer list makes the two equal.
    const bool shorter = json.contains(parent) && json[parent].is_array() && other.contains(parent) &&
                         other[parent].is_array() && other[parent].size() + 1 == json[parent].size();
    if (json.contains(prefix) && (!other.contains(prefix) || shorter)) {
      Remove(json, prefix);
      return json;
    }
  }
  // Both documents still have every holder, so just the value itself may differ, and each call
  // takes it out of its own document.
  Remove(json, place);
  return json;
}

// Make gets the value at the place and returns what to put there, or nothing if the place is to be
// removed.
struct Damage {
  const char* What;
  std::function<std::optional<Json>(const Json&)> Make;
};

// Each of these is tried on records and lists as well as on single values. Only the first looks at
// the value, so that the type does change: a string becomes [1] and anything else the string
// "wrong". A null is a value that is present, unlike the missing record.
const Damage Damages[] = {
    {"a wrong type", [](const Json& value) { return value.is_string() ? Json::array({1}) : Json("wrong"); }},
    {"a huge number", [](const Json&) { return Json(2147483647); }},
    {"a number beyond any", [](const Json&) { return Json(1e300); }},
    {"a negative number", [](const Json&) { return Json(-5); }},
    {"a null", [](const Json&) { return Json(); }},
    {"an empty record", [](const Json&) { return Json::object(); }},
    {"a missing record", [](const Json&) { return std::nullopt; }},
    {"an unknown name", [](const Json&) { return Json("NoSuchThing"); }},
};

// Gives the document as the game would save it after loading: what the section cannot hold is
// gone, and what was missing has its default.
std::string ReadAndWrite(const SectionCase& section, const Json& document) {
  const std::unique_ptr<Core::ProfileSection> fresh = section.Create();
  ReadJson(*fresh, document.dump(), JsonMode::SaveReading);
  return WriteJson(*fresh);
}

TEST(SavedSections, EveryDamagedValueCostsOnlyThatValue) {
  for (const SectionCase& section : EverySection()) {
    // A section written with its defaults shows the fields to fill.
    Json progress = Json::parse(WriteJson(*section.Create()));
    ChangeEveryValue(progress);
    // Comes after the change of all values, so that the case's own names and numbers are not
    // turned into 7.
    progress.merge_patch(Json::parse(section.Progress));
    // One pass through the section leaves only what it accepts, and that is the save to compare
    // with. Without it, a value the reader refuses anyway would look like a loss caused by the
    // damage.
    const Json saved = Json::parse(ReadAndWrite(section, progress));
    // The progress is what a section of the game holds, not what the test guessed.
    ASSERT_EQ(Json::parse(ReadAndWrite(section, saved)), saved) << section.Name;
    // Guards against a section that kept almost nothing, for which the loops below would pass
    // without testing much.
    ASSERT_GT(saved.size(), 1) << section.Name;

    std::vector<Pointer> places;
    CollectPlaces(saved, Pointer(), places);
    for (const Pointer& place : places) {
      for (const auto& [what, make] : Damages) {
        // Each damage starts from the whole save again, so the damages never add up.
        Json damaged = saved;
        const std::optional<Json> value = make(saved[place]);
        // The cast to void gives both branches the same type, as Remove returns nothing.
        value ? void(damaged[place] = *value) : Remove(damaged, place);
        Json read;
        ASSERT_NO_THROW(read = Json::parse(ReadAndWrite(section, damaged)))
            << section.Name << " with " << what << " at " << place;
        // Besides is called both ways round, since either document may be the one that lacks an
        // item. Whatever still differs was lost or changed outside the damaged place.
        EXPECT_EQ(Besides(read, place, saved), Besides(saved, place, read))
            << section.Name << " with " << what << " at " << place;
      }
    }
  }
}

/// The counts that games add to keep their range, so that no later sum overflows.
TEST(SavedSections, CountsOutsideTheirRangeKeepTheirDefaults) {
  // Each row names a section and two counts in it, which are damaged together in one document.
  const std::tuple<std::string, const char*, const char*> counts[] = {
      {"Common", "/LevelsInfo/common/PassedLevels/Value", "/LevelsInfo/repeat/PassedLevels/Value"},
      {"Common", "/LevelsInfo/common/CompletedLevelsCount/Value", "/LevelsInfo/common/LevelAttempts/Value"},
      {"Common", "/Wallet/star/Value", "/LevelsInfo/repeat/CompletedLevelsCount/Value"},
      {"PlayerProgress", "/AnimalsSwipesCount", "/BoostersUsedCount"},
      {"PlayerProgress", "/LevelsPassed/Value", "/SpaceLevelsPassed/Value"},
      {"TimeLimitedEventsProgress", "/Progressions/zoo/LevelAttempts", "/Progressions/zoo/AvailableTasksAmount"},
      {"BoostersProfile", "/RewardRevivesUsedCount/common", "/RewardRevivesUsedCount/repeat"},
  };
  // Kept for the whole test, as the loop holds references into it.
  const std::vector<SectionCase> sections = EverySection();
  for (const auto& [name, first, second] : counts) {
    // The result is used without a check, so each name in the table above must be that of a
    // section in the list.
    const SectionCase& section = *std::ranges::find(sections, name, &SectionCase::Name);
    Json progress = Json::parse(WriteJson(*section.Create()));
    progress.merge_patch(Json::parse(section.Progress));
    const Json saved = Json::parse(ReadAndWrite(section, progress));
    Json withoutThem = saved;
    Remove(withoutThem, Pointer(first));
    Remove(withoutThem, Pointer(second));
    // What the section writes when neither count was in its save. A field comes back with its
    // default, while an entry of a map may stay away.
    const Json defaults = Json::parse(ReadAndWrite(section, withoutThem));
    // Too large for a count, below zero, and a floating-point number beyond the range of an int.
    for (const Json& absurd : {Json(2147483647), Json(-5), Json(1e12)}) {
      Json damaged = saved;
      damaged[Pointer(first)] = absurd;
      damaged[Pointer(second)] = absurd;
      const Json read = Json::parse(ReadAndWrite(section, damaged));
      const std::string where = fmt::format("{} with {} at {} and {}", name, absurd.dump(), first, second);
      const Pointer places[] = {Pointer(first), Pointer(second)};
      for (const Pointer& place : places) {
        // A reader may also drop the entry that holds the count. The check for its presence comes
        // first because read is const and cannot be asked for a place it lacks.
        EXPECT_TRUE(!read.contains(place) || read[place] == defaults[place]) << where;
      }
      // The two places are taken out one after the other, in the same order on both sides, and the
      // rest of the section must have survived.
      EXPECT_EQ(Besides(Besides(read, places[0], saved), places[1], saved),
                Besides(Besides(saved, places[0], read), places[1], read))
          << where;
    }
  }
}

}  // namespace
}  // namespace Kelvane::Zovavod
