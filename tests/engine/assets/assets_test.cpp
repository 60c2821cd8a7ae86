#include "engine/assets/assets.hpp"

#include <fstream>

#include <gmock/gmock.h>

#include "engine/host/temporary_folder.hpp"

namespace Kelvane {
namespace {

using testing::ElementsAre;

/// An asset that counts how often it is read.
struct Note {
  static std::shared_ptr<Note> Load(Assets& assets, const std::string& address) {
    ++Reads;
    return std::make_shared<Note>(Note{assets.ReadFile(address + ".txt")});
  }
  static inline int Reads = 0;

  std::string Text;
};

class AssetsTest : public testing::Test {
 protected:
  AssetsTest() {
    Note::Reads = 0;
    for (const char* name : {"sounds/b.txt", "sounds/animals/a.txt", "sounds/animals/c.txt", "texts/d.txt"}) {
      std::filesystem::create_directories((Root() / name).parent_path());
      std::ofstream(Root() / name) << name;
    }
    std::ofstream(_folder.Path() / "secret.txt") << "not an asset";
  }

  std::filesystem::path Root() const { return _folder.Path() / "assets"; }

  TemporaryFolder _folder;
  Assets _assets{Root()};
};

TEST_F(AssetsTest, ALabelListsItsAddressesAtAnyDepthSorted) {
  _assets.Provide("sounds/animals/made.txt", "");
  EXPECT_THAT(_assets.List("sounds"),
              ElementsAre("sounds/animals/a", "sounds/animals/c", "sounds/animals/made", "sounds/b"));
  EXPECT_TRUE(_assets.Exists("sounds/b"));
  EXPECT_FALSE(_assets.Exists("sounds/animals"));
}

TEST_F(AssetsTest, OneCopyIsSharedAndDroppedOnlyLongAfterItsLastHandle) {
  auto held = _assets.Load<Note>("sounds/b");
  EXPECT_EQ(_assets.Load<Note>("sounds/b"), held);
  EXPECT_EQ(held->Text, "sounds/b.txt");

  for (int sweep = 0; sweep < 20; ++sweep) _assets.ReleaseUnused();
  EXPECT_EQ(_assets.Load<Note>("sounds/b"), held);
  held.reset();
  _assets.ReleaseUnused();
  _assets.Load<Note>("sounds/b");
  EXPECT_EQ(Note::Reads, 1) << "asked for again within its grace";

  for (int sweep = 0; sweep < 20; ++sweep) _assets.ReleaseUnused();
  _assets.Load<Note>("sounds/b");
  EXPECT_EQ(Note::Reads, 2);
}

TEST_F(AssetsTest, NothingOutsideTheFolderCanBeNamed) {
  const std::string outside = (_folder.Path() / "secret.txt").string();
  for (const std::string& name : {std::string("../secret.txt"), std::string("sounds/../../secret.txt"), outside}) {
    EXPECT_FALSE(_assets.HasFile(name)) << name;
    EXPECT_THROW(_assets.ReadFile(name), AssetError) << name;
  }
  EXPECT_FALSE(_assets.Exists("../secret"));
  EXPECT_THROW(_assets.Load<Note>("../secret"), AssetError);
  EXPECT_THROW(_assets.Load<Note>("sounds/none"), AssetError);
}

}  // namespace
}  // namespace Kelvane
