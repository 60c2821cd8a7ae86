/*
 * Checks the natural-order comparer, then the manager of a folder of levels, on real files in a
 * temporary folder. The fixture writes and reads files past the manager, so what a test finds on
 * disk does not depend on the manager's own view. A test fills the folder, makes a manager, calls
 * it and compares the names and texts that are left. Some tests also put a file outside the
 * folder, with a link to it inside, to show that the manager leaves it as it was.
 */
#include "engine/host/files.hpp"
#include "engine/host/temporary_folder.hpp"
#include "tests/support/host_test.hpp"
#include "tools/level_editor/level_files_manager.hpp"
#include "tools/level_editor/lexicographic_string_comparer.hpp"

namespace Kelvane::Tools {
namespace {

namespace fs = std::filesystem;

// Keeps only the direction of a comparison, so the cases need not know its size: 7 becomes 1 and
// -3 becomes -1.
int Sign(int value) { return (value > 0) - (value < 0); }

// A run of digits counts by its value, so 2 comes before 10 although the character '1' sorts
// before '2'. Letter case makes no difference, and of two equal values the one with more leading
// zeros comes first. The larger number after "x" does not fit in 64 bits, so digits cannot simply
// be parsed into an integer.
TEST(LexicographicStringComparer, OrdersNamesNaturally) {
  const struct {
    std::string_view X, Y;
    int Order;
  } cases[]{
      {"Level_2.json", "Level_10.json", -1},
      {"level_3.json", "Level_2.json", 1},
      {"level_3.json", "Level_10.json", -1},
      {"Level_007.json", "Level_7.json", -1},
      {"a1b", "a1c", -1},
      {"Level 1", "Level1", -1},
      {"Level_", "Level_1", -1},
      {"", "a", -1},
      {"abc", "ABC", 0},
      {"x99999999999999999999", "x100000000000000000000", -1},
      {"same", "same", 0},
  };
  // Comparing both ways round shows that swapping the names flips the sign, which sorting relies
  // on. Equal names stay at 0.
  for (const auto& [x, y, order] : cases) {
    EXPECT_EQ(Sign(LexicographicStringComparer::Comparison(x, y)), order) << x << " against " << y;
    EXPECT_EQ(Sign(LexicographicStringComparer::Comparison(y, x)), -order) << y << " against " << x;
  }
}

/// A level document that says which it is by its time.
std::string Level(int time) { return fmt::format(R"({{"LevelTime": {}}})", time); }

class LevelFiles : public HostTest {
 protected:
  // The levels lie one step below the temporary folder, which leaves room beside them for files
  // that the manager must not reach.
  fs::path Folder() const { return _folder.Path() / "levels"; }
  // No test creates the levels folder first, so the write has to make the missing folder too.
  void Write(std::string_view name, std::string_view text) { Files::WriteAtomically(Folder() / name, text); }
  // A file that cannot be read gives a text that equals no level, so the comparison fails with a
  // clear message.
  std::string Read(std::string_view name) const { return Files::ReadText(Folder() / name).value_or("(missing)"); }
  // Every call makes a new manager, so a test that goes on with an open file keeps one in a
  // variable.
  LevelFilesManager Manager() { return LevelFilesManager(_host.Preferences(), Folder()); }

  // Links and folders are listed too. The iterator promises no order, hence the sort, which is by
  // plain characters and not the natural one.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Folder())) names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
  }

  TemporaryFolder _folder;
};

TEST_F(LevelFiles, RenumberingKeepsEveryLevelInNaturalOrderAndTouchesNothingElse) {
  Write("Level_1.json", Level(1));
  Write("Level_3.json", Level(3));
  Write("Level_10.json", Level(10));
  Write("notes.json", "{ not a level");
  Write("readme.txt", "levels");
  Files::WriteAtomically(_folder.Path() / "outside.json", Level(99));
  // The link's name sorts before Level_1.json, so counting it as a level would shift every number
  // by one.
  fs::create_symlink(_folder.Path() / "outside.json", Folder() / "Level_0.json");
  fs::create_directory(Folder() / "old.json");

  LevelFilesManager manager = Manager();
  // The index counts from 0 in natural order. By plain characters Level_10.json would stand before
  // Level_3.json, and index 2 would open the wrong file.
  manager.LoadFileWithIndex(2);
  EXPECT_EQ(manager.LastFileName(), "Level_10.json");
  manager.RenameFilesAccordingToPattern();

  EXPECT_EQ(Read("Level_1.json"), Level(1));
  EXPECT_EQ(Read("Level_2.json"), Level(3));
  // Level 10 takes the name that level 3 held before, so no rename may overwrite a file that has
  // yet to move.
  EXPECT_EQ(Read("Level_3.json"), Level(10));
  EXPECT_EQ(Names(), (std::vector<std::string>{"Level_0.json", "Level_1.json", "Level_2.json", "Level_3.json",
                                               "notes.json", "old.json", "readme.txt"}));
  EXPECT_TRUE(fs::is_symlink(Folder() / "Level_0.json"));
  EXPECT_EQ(Files::ReadText(_folder.Path() / "outside.json"), Level(99));
  EXPECT_EQ(manager.LastFileName(), "Level_3.json") << "the open file is followed to its new name";
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

// The levels are 1 and 5, so 5 would have to become Level_2.json, which a file that is no level
// already holds. The renumbering is refused as a whole.
TEST_F(LevelFiles, RenumberingOntoANameThatIsNoLevelRenamesNothing) {
  Write("Level_1.json", Level(1));
  Write("Level_2.json", "no level");
  Write("Level_5.json", Level(5));

  EXPECT_THROW(Manager().RenameFilesAccordingToPattern(), IoError);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Level_1.json", "Level_2.json", "Level_5.json"}));
  EXPECT_EQ(Read("Level_5.json"), Level(5));
}

TEST_F(LevelFiles, PreviousAndNextWrapAround) {
  for (const int number : {1, 2, 10}) Write(fmt::format("Level_{}.json", number), Level(number));
  LevelFilesManager manager = Manager();
  // The index is -1 until a file is opened. The first step forward then lands on 0, and a step
  // back from there wraps to 2, the last.
  EXPECT_EQ(manager.GetIndexAndTotalNumberOfFiles(), std::pair(-1, 3));
  EXPECT_EQ(manager.GetNextFileInFolder(), Level(1));
  EXPECT_EQ(manager.GetPrevFileInFolder(), Level(10));
  EXPECT_EQ(manager.GetNextFileInFolder(), Level(1));
  EXPECT_EQ(manager.GetNextFileInFolder(), Level(2));
  EXPECT_EQ(manager.GetIndexAndTotalNumberOfFiles(), std::pair(1, 3));
  EXPECT_THROW(manager.LoadFileWithIndex(3), ArgumentError);
}

TEST_F(LevelFiles, RefusesNamesAndFilesFromOutsideTheFolder) {
  Write("Level_1.json", Level(1));
  // One byte over the limit, under an acceptable name, so the refusal comes from the file and is
  // an IoError.
  Write("Huge.json", std::string(LevelFilesManager::MostLevelBytes + 1, ' '));
  Files::WriteAtomically(_folder.Path() / "secret.json", Level(7));
  fs::create_symlink(_folder.Path() / "secret.json", Folder() / "Link.json");
  LevelFilesManager manager = Manager();

  // These names are refused for their form alone. An absolute path matters because joining it to a
  // folder with "/" drops the folder.
  for (const std::string_view name : {"../secret.json", "sub/Level_1.json", "Level_1.txt", "", "/etc/passwd.json"})
    EXPECT_THROW(manager.OpenLevelFile(name), ArgumentError) << name;
  EXPECT_THROW(manager.OpenLevelFile("Huge.json"), IoError);
  EXPECT_THROW(manager.OpenLevelFile("Link.json"), IoError);
  EXPECT_THROW(manager.SaveLevelFile("../secret.json", Level(2)), ArgumentError);
  // Hidden files are none of the folder's levels, so a level is never saved as one.
  for (const std::string_view name : {".json", ".hidden.json"}) {
    EXPECT_THROW(manager.SaveLevelFile(name, Level(2)), ArgumentError) << name;
    EXPECT_FALSE(fs::exists(Folder() / name)) << name;
  }
  EXPECT_THROW(manager.SaveLevelFile("Link.json", Level(2)), IoError);
  EXPECT_EQ(Files::ReadText(_folder.Path() / "secret.json"), Level(7));
  // Level_1.json and Huge.json: a file too large to open is still listed.
  EXPECT_EQ(manager.GetSortedFilesInDirectory().size(), 2) << "the link is no file of the folder";
}

TEST_F(LevelFiles, SavingReplacesOnlyTheOpenFile) {
  Write("Level_1.json", Level(1));
  Write("Level_2.json", Level(2));
  LevelFilesManager manager = Manager();

  // An existing file can be saved over only once it has been opened. A name that is still free
  // needs no opening, and becomes the open file.
  EXPECT_THROW(manager.SaveLevelFile("Level_2.json", Level(3)), IoError);
  EXPECT_EQ(Read("Level_2.json"), Level(2));
  manager.OpenLevelFile("Level_2.json");
  manager.SaveLevelFile("Level_2.json", Level(3));
  EXPECT_EQ(Read("Level_2.json"), Level(3) + "\n");
  manager.SaveLevelFile("Level_3.json", Level(4));
  EXPECT_EQ(manager.LastFileName(), "Level_3.json");
}

TEST_F(LevelFiles, ANewFileNeverReplacesOneAndLeavesNoDraft) {
  Write("scene.json", "mine");
  LevelFilesManager manager = Manager();

  EXPECT_THROW(manager.WriteNewFile("scene.json", "tiles"), IoError);
  EXPECT_THROW(manager.WriteNewFile("../scene.json", "tiles"), ArgumentError);
  EXPECT_EQ(Read("scene.json"), "mine");
  manager.WriteNewFile("tiles.json", "tiles");
  EXPECT_EQ(manager.ReadFile("tiles.json", 100), "tiles");
  // The second argument is the most bytes to read: "tiles" has 5, so 100 is enough and 2 is
  // refused.
  EXPECT_THROW(manager.ReadFile("tiles.json", 2), IoError);
  // A draft left behind by a write or by a refusal would be a third file.
  EXPECT_EQ(Files::List(Folder()).size(), 2u);
}

TEST_F(LevelFiles, PacksAndPicturesFollowTheNaturalOrderOfTheLevels) {
  Write("Level_10.json", Level(10));
  Write("Level_2.json", Level(2));
  Write("notes.json", "{ not a level");
  LevelFilesManager manager = Manager();

  const auto requests = manager.ScreenshotRequests();
  ASSERT_EQ(requests.size(), 2);
  EXPECT_EQ(requests[0].ScreenshotPath, (Folder() / "screenshots" / "Level_2.png").string());
  EXPECT_EQ(requests[1].Json, Level(10));

  manager.GenerateArchives("common", 10);
  EXPECT_TRUE(fs::exists(Folder() / "Archives" / "common"));
  fs::remove_all(Folder() / "Archives");
  fs::create_directory(_folder.Path() / "elsewhere");
  Files::WriteAtomically(_folder.Path() / "elsewhere" / "common" / "keep.txt", "kept");
  // Archives now leads to a folder outside that already has a "common" in it. Packing through the
  // link would write there, so it must fail before it touches keep.txt.
  fs::create_directory_symlink(_folder.Path() / "elsewhere", Folder() / "Archives");
  EXPECT_THROW(manager.GenerateArchives("common", 10), IoError);
  EXPECT_EQ(Files::ReadText(_folder.Path() / "elsewhere" / "common" / "keep.txt"), "kept");
}

}  // namespace
}  // namespace Kelvane::Tools
