/*
 * Tests the level tools from the single board up to the whole campaign. The solver and the checker
 * work on small levels drawn as rows of text, in which "#" is a wall and a block of equal letters
 * is one piece. The generator is held to its recipe and to the checker, and the packer to the
 * hashes and files it leaves. The last test reads the game's own levels and fails when an edit
 * breaks their schedule.
 */
#include "core/levels/level_packs.hpp"
#include "engine/describe/json.hpp"
#include "engine/host/files.hpp"
#include "tests/support/host_test.hpp"
#include "tests/support/level_sketch.hpp"
#include "tools/levels/generator/generator.hpp"
#include "tools/levels/level_check.hpp"
#include "tools/levels/level_files.hpp"
#include "tools/levels/levels_archive_creator.hpp"
#include "tools/levels/prop_variants.hpp"
#include "tools/levels/solver/solver.hpp"

namespace Kelvane::Tools {
namespace {

using namespace Zovavod;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

std::optional<Solution> SolveSketch(const std::vector<std::string>& rows) {
  return Solve(MakeBoard(SketchLevel(rows)));
}

/// A corridor with one exit, on the left, in which the pieces stand in this order.
std::optional<Solution> SolveQueue(std::string_view pieces) {
  // Each piece becomes a block three cells long and two high, so "aA1" gives the row ".aaaAAA111#"
  // twice between two walls. Nothing can overtake, so the pieces leave from left to right.
  std::string row = ".";
  for (const char piece : pieces) row.append(3, piece);
  row += '#';
  return SolveSketch({std::string(row.size(), '#'), row, row, std::string(row.size(), '#')});
}

TEST(Solver, TheFifthUnmatchedEntryLosesAndACartKeepsItsCell) {
  // The four small letters wait unmatched, which is just allowed, and then each capital finds its
  // partner. With five letters the fifth has no place left.
  EXPECT_EQ(SolveQueue("abcdABCD").value().StackDepth, 4);
  EXPECT_FALSE(SolveQueue("abcdeABCDE"));
  // The cart keeps one place for good, so three waiting animals already make a depth of 4.
  EXPECT_EQ(SolveQueue("1abcABC").value().StackDepth, 4);
  EXPECT_FALSE(SolveQueue("1abcdABCD"));
  // Two moves solve a board of three pieces, so a cart that bars nobody may stay.
  EXPECT_EQ(SolveQueue("aA1").value().Moves.size(), 2);
}

TEST(Solver, SlidesABlockerAsideButNotIntoAShockOrTheFarmersLane) {
  // The animal "b" has no exit, so it is the one that is left when the others have got past it.
  const auto searchWith = [](std::string side, std::string end) {
    return Search(MakeBoard(SketchLevel({"############", "...bbaaaAAA#", "...bbaaaAAA#", "#..bb......#",
                                         side + "........#", side + "........#", end})),
                  {});
  };
  EXPECT_EQ(searchWith("#..", "############").Slides, 1);
  EXPECT_EQ(searchWith("#..", "############").Stuck, 1);
  EXPECT_EQ(searchWith("#..", "####!#######").Stuck, 3);
  EXPECT_EQ(searchWith("#FF", "############").Stuck, 3);
}

TEST(Solver, CarelessPlayLosesOnlyWhereThereIsAWrongChoice) {
  const auto lossOf = [](std::string top, std::string bottom) {
    return CarelessLossRate(MakeBoard(SketchLevel({top, top, bottom, bottom})), 100);
  };
  // Two kinds can never leave more than two animals unmatched, so every order of play wins.
  EXPECT_EQ(lossOf(".aaabbb#", ".BBBAAA#"), 0);
  // The lanes hold the five kinds in opposite orders, so whichever way the first five animals are
  // taken, no two of them match. Every play loses.
  EXPECT_EQ(lossOf(".aaabbbcccdddeee#", ".EEEDDDCCCBBBAAA#"), 1);
  // Emptying one lane after the other needs only three places, while mixing them can bring five
  // different kinds together.
  const float mixed = lossOf(".aaabbbcccAAABBBCCC#", ".dddeeelllDDDEEELLL#");
  EXPECT_GT(mixed, 0);
  EXPECT_LT(mixed, 1);
}

TEST(LevelCheck, NamesEachKindOfFault) {
  const LevelInfo sound = SketchLevel({"########", ".aaaAAA#", ".aaaAAA#", "#FF....#", "#FF....#", "########"}, true);
  // The level has to be sound before it is spoiled, or a fault of its own could pass for the
  // expected one.
  ASSERT_THAT(CheckLevel(sound), IsEmpty());

  const auto move = [](Prop& element, Direction direction, float cells) {
    element.Position += ToVector3(direction) * cells * Grid::CellSize;
  };
  // Each entry pairs a part of the expected message with the change that should cause it.
  const std::pair<std::string, std::function<void(LevelInfo&, std::vector<Prop>&)>> faults[]{
      {"no time", [](auto& level, auto&) { level.WithTimer = true; }},
      {"allows no hits", [](auto& level, auto&) { level.AiHits = 0; }},
      {"There is no Animal",
       [](auto&, auto& elements) {
         // The number of variants, used as an index, is one past the last.
         elements[0].VariantType = static_cast<int>(VariantFootprints(PropType::Animal).size());
       }},
      {"There is no Animal", [](auto&, auto& elements) { elements[0].VariantType = 0; }},
      {"There is no Animal", [](auto&, auto& elements) { elements[0].SkinName = SkinName::Default; }},
      {"odd number", [](auto&, auto& elements) { elements[0].SkinName = SkinName::Skin_2; }},
      {"off the grid", [&](auto&, auto& elements) { move(elements[0], Direction::Down, 0.25f); }},
      {"overlaps", [&](auto&, auto& elements) { move(elements[0], Direction::Left, 1); }},
      {"outside the paddock", [&](auto&, auto& elements) { move(elements[2], Direction::Left, 2); }},
      {"farmer's lane", [&](auto&, auto& elements) { move(elements[0], Direction::Down, 1); }},
      {"off its loop", [&](auto&, auto& elements) { move(elements[3], Direction::Down, 1); }},
      {"No solution",
       [](auto& level, auto&) { level.GridData[GridLayerType::Fence][GridLayerBrushId::Puddle] = {{-1, 4}}; }},
  };
  for (const auto& [message, spoil] : faults) {
    // A fresh copy for each fault, so that they do not add up. One change may cause several
    // messages, hence the search for one among them.
    LevelInfo level = sound;
    spoil(level, level.AllLevelElements);
    EXPECT_THAT(CheckLevel(level), Contains(HasSubstr(message)));
  }
}

TEST(Generator, ARecipeGivesTheSameSoundLevelWithWhatItAsksFor) {
  const Recipe recipe{.Seed = 5,
                      .Width = 12,
                      .Height = 14,
                      .Symmetry = Symmetry::Turn,
                      .Motif = Motif::Corners,
                      .Kinds = 6,
                      .Carts = 1,
                      .Electric = true,
                      .FarmerHits = 3,
                      .Wolf = true};
  const LevelInfo level = GenerateLevel(recipe);
  const std::string document = WriteJson(level, JsonMode::Level);

  // The check runs on the level as read back from its document, so anything lost in writing shows
  // up here.
  EXPECT_THAT(CheckLevel(FromJson<LevelInfo>(document, JsonMode::Level)), IsEmpty());
  // The tags are compared as a whole, so one that the recipe did not ask for, such as a timer,
  // fails too.
  EXPECT_EQ(level.LevelTags(), (LevelTags{.ElectricFence = true, .Cart = true, .AI = true, .Bloodsucker = true}));
  EXPECT_EQ(WriteJson(GenerateLevel(recipe), JsonMode::Level), document);
}

using LevelTools = HostTest;

TEST_F(LevelTools, PacksHaveHashesThatChangeOnlyWithTheirOwnLevels) {
  const auto folder = _host.DataFolder();
  // Packs the folder anew, two levels to a pack, and returns what the manifest then says. Three
  // levels give the packs 1-2 and 3-3.
  const auto pack = [&] {
    LevelsArchiveCreator::GenerateArchives(folder / "out", "zoo", LevelFiles::ListTrack(folder / "in"), 2);
    return Core::CloudLevelsInfo::TryParse(LevelFiles::ReadText(folder / "out/zoo/zoo_hash.txt")).value();
  };
  for (const int number : {1, 2, 3}) Files::WriteAtomically(folder / "in" / Core::LevelPacks::LevelName(number), "a");
  const auto before = pack();
  Files::WriteAtomically(folder / "in/Level_1.json", "b");
  const auto after = pack();

  EXPECT_EQ(after.Count, 3);
  // Level 3 is alone in its pack and is never edited. Its hash is written out, so a change in how
  // hashes are made or spelt fails here.
  EXPECT_EQ(after.HashOf({3, 3}), "0C-C1-75-B9-C0-F1-B6-A8-31-C3-99-E2-69-77-26-61");
  EXPECT_NE(after.HashOf({1, 2}), before.HashOf({1, 2}));
  EXPECT_EQ(Core::LevelPacks::Unpack(LevelFiles::ReadText(folder / "out/zoo/Levels_1-2.zip"), {1, 2}).front().Contents,
            "b");
  // As a pack name, ".." would lead out of the output folder.
  EXPECT_THROW(LevelsArchiveCreator::GenerateArchives(folder / "out", "..", {}, 2), ArgumentError);

  // A pack size or a level that cannot be packed leaves the packs made before as they were.
  const auto track = LevelFiles::ListTrack(folder / "in");
  for (const int size : {0, -1}) {
    EXPECT_THROW(LevelsArchiveCreator::GenerateArchives(folder / "out", "zoo", track, size), ArgumentError) << size;
  }
  std::vector<std::filesystem::path> lost = track;
  // The missing file comes last, in the second pack, so the failure can strike after the first has
  // been prepared. The old packs and their count of 3 must survive even that.
  lost.push_back(folder / "in/Level_4.json");
  EXPECT_ANY_THROW(LevelsArchiveCreator::GenerateArchives(folder / "out", "zoo", lost, 2));
  EXPECT_TRUE(std::filesystem::exists(folder / "out/zoo/Levels_1-2.zip"));
  EXPECT_EQ(Core::CloudLevelsInfo::TryParse(LevelFiles::ReadText(folder / "out/zoo/zoo_hash.txt")).value().Count, 3);
}

TEST_F(LevelTools, TheCampaignKeepsItsSchedule) {
  const std::set<int> earlyTimers{20, 35, 50, 65, 80, 95};
  std::set<std::string> documents;
  std::map<std::string, int> firstSeen;
  int number = 0;
  for (const auto& file : LevelFiles::ListTrack(_host.AssetFolder() / "levels/common")) {
    const LevelInfo level = LevelFiles::Read(file);
    const LevelTags tags = level.LevelTags();
    // Levels are numbered from 1 by their place in the list, so the schedule depends on the order
    // of the track.
    ++number;
    // Up to 100 the set decides. After that every number ending in 5 has a timer, so 105 has one
    // and 110 has none.
    EXPECT_EQ(tags.Timer, earlyTimers.contains(number) || (number > 100 && number % 10 == 5)) << number;
    EXPECT_EQ(tags.Timer, level.LevelType == LevelType::Timer) << number;
    EXPECT_FALSE(tags.Timer && tags.AI) << number;
    // The insertion fails for a text seen before, which catches a level that is in the campaign
    // twice.
    EXPECT_TRUE(documents.insert(LevelFiles::ReadText(file)).second) << number;
    for (const auto& [name, isThere] : {std::pair{"cart", tags.Cart},
                                        {"fence", tags.ElectricFence},
                                        {"farmer", tags.AI},
                                        {"wolf", tags.Bloodsucker}}) {
      // An entry that exists is left alone, so the lowest number stays.
      if (isThere) firstSeen.emplace(name, number);
    }
  }
  const auto packed = Core::CloudLevelsInfo::TryParse(
      Files::ReadText(_host.AssetFolder() / "Levels/common" / Core::LevelPacks::ManifestName("common")).value());
  EXPECT_EQ(number, packed.value().Count) << "The packs hold every level of the folder, and no other";
  EXPECT_EQ(firstSeen, (std::map<std::string, int>{{"cart", 16}, {"fence", 24}, {"farmer", 32}, {"wolf", 43}}));
}

}  // namespace
}  // namespace Kelvane::Tools
