#include <filesystem>

#include "engine/base/strings.hpp"
#include "engine/host/files.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

using Pointer = Json::json_pointer;

/// A profile folder as a version of the game wrote it, and what each file says once the game has upgraded it.
struct OldSave {
  std::string Version;
  std::vector<std::tuple<std::string, std::string, Json>> Expected;

  friend void PrintTo(const OldSave& save, std::ostream* out) { *out << save.Version; }
};

// Each folder has the same progress, as far as its version could keep it; the upgrades are to keep all of it.
const std::vector<std::tuple<std::string, std::string, Json>> KeptEverywhere = {
    {"Common", "/Wallet/star/Value", 45},
    {"Common", "/Wallet/hint/Value", 7},
    {"Common", "/Wallet/shuffle/Value", 2},
    {"Common", "/Wallet/revive/Value", 1},
    {"Common", "/NonConsumables/zoo/Value", true},
    {"BoostersProfile", "/RewardRevivesUsedCount/common", 1},
    {"TutorProgress", "/CompletedTutors", Json::array({20, 1260})},
    {"TutorProgress", "/TutorProgresses/TUTOR_ELECTRIC_HIT", 3},
    // The funnel had not been told of the farm, whose first look it reports now.
    {"FtueProfile", "/CompletedEvents",
     Json::array({"ftue_level1_open", "ftue_level1_complete", "ftue_main_screen_show"})},
    // The farm's tutorial is done, with the steps that came after each version.
    {"MetaTutorialProgress", "/Completed", Json::array({1321, 1341, 1380, 1390, 1381, 1382, 1383, 1400, 1401, 1342})},
    // The event that the wallet holds is bought; the other is not.
    {"TimeLimitedEventsProgress", "/Progressions/zoo/IsPurchased", true},
    {"TimeLimitedEventsProgress", "/Progressions/zoo/LevelAttempts", 3},
    {"TimeLimitedEventsProgress", "/Progressions/zoo/CompletedTutorials", Json::array({20})},
    {"TimeLimitedEventsProgress", "/Progressions/cars/IsPurchased", false},
    {"TimeLimitedEventsProgress", "/Progressions/cars/LevelAttempts", 2},
    {"TimeLimitedEventsProgress", "/LastEventIds", Json::array({"cars", "zoo"})},
    // Each upgrade drops the unfinished level, which the new rules may not play alike.
    {"PlayerProgress", "/CurAIHits", 0},
    {"PlayerProgress", "/NewsFeedUnlocked", true},
};

const OldSave OldSaves[] = {
    // Before the boosters were in the wallet and the counts in the player's section had their present names; the
    // levels were numbered afresh in 3.0.0, which kept 20 of them.
    {"2.0.0",
     {{"Common", "/LevelsInfo/common/PassedLevels/Value", 20},
      {"Common", "/LevelsInfo/repeat/PassedLevels/Value", 0},
      {"Common", "/LevelsInfo/repeat/CompletedLevelsCount/Value", 4},
      {"Common", "/Vibrations/Value", false},
      {"BoostersProfile", "/BoosterAmounts", nullptr}}},
    // Before the tracks: the player's section counted the common and the space levels.
    {"3.3.0",
     {{"Common", "/LevelsInfo/common/PassedLevels/Value", 57},
      {"Common", "/LevelsInfo/repeat/PassedLevels/Value", 5},
      {"Common", "/LevelsInfo/repeat/CompletedLevelsCount/Value", 2},
      {"BoostersProfile", "/RewardRevivesUsedCount/repeat", 2},
      {"PlayerProgress", "/AnimalsSwipesCount", 950}}},
    // Tracks, with more repeat levels passed than the track has, and a round of the space league in the player's
    // section.
    {"3.10.0",
     {{"Common", "/LevelsInfo/common/PassedLevels/Value", 140},
      {"Common", "/LevelsInfo/common/CompletedLevelsCount/Value", 150},
      {"Common", "/LevelsInfo/common/LevelAttempts/Value", 2},
      {"Common", "/LevelsInfo/repeat/PassedLevels/Value", 60},
      {"Common", "/LevelsInfo/repeat/CompletedLevelsCount/Value", 3},
      {"Common", "/LevelsInfo/zoo/PassedLevels/Value", 5},
      {"TimeLimitedEventsProgress", "/EventSourceType", 1},
      {"PlayerProgress", "/AnimalsSwipesCount", 4100}}},
};

class OldSavesTest : public GameTest, public testing::WithParamInterface<OldSave> {};

TEST_P(OldSavesTest, AreUpgradedWhole) {
  const OldSave& save = GetParam();
  const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "old_saves" / save.Version;
  std::vector<std::string> sections;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    const Json content = Json::parse(Files::ReadText(file.path()).value());
    ASSERT_EQ(content["Version"], save.Version) << file.path();
    sections.push_back(file.path().stem().string());
    Drive(fmt::format("write profiles/{} {}", file.path().filename().string(), content.dump()));
  }
  ASSERT_EQ(sections.size(), 7);
  // These players are far past the album's level: their welcome to it would cover the farm.
  Drive(CollectionsWelcomed);
  // What an old version kept of the tracks is gone: the upgrades take them afresh.
  Drive(R"(write cloud_levels/common/stale.txt old
           until Play
           focus off
           focus on
           file cloud_levels/common/stale.txt
           expect exists == false)");

  std::map<std::string, Json> saved;
  for (const std::string& section : sections) {
    saved[section] = Drive(fmt::format("file profiles/{}.json", section))["content"];
    EXPECT_EQ(saved[section]["Version"], "5.0.0") << section;
  }
  auto expected = KeptEverywhere;
  expected.insert(expected.end(), save.Expected.begin(), save.Expected.end());
  for (const auto& [section, place, value] : expected) {
    const Json& content = saved.at(section);
    const Pointer pointer(place);
    EXPECT_EQ(content.contains(pointer) ? content[pointer] : Json(), value) << section << place;
  }
  Drive("until Play\ntap Play\nuntil-level");
}

INSTANTIATE_TEST_SUITE_P(Versions, OldSavesTest, testing::ValuesIn(OldSaves),
                         [](const auto& save) { return "From" + Strings::Replace(save.param.Version, ".", ""); });

}  // namespace
}  // namespace Kelvane::Zovavod
