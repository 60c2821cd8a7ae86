/*
 * Checks how names become files: which folder answers, which links are followed, and how long a
 * loaded asset is kept. A fixture writes a small asset folder into a temporary one, with a secret
 * file beside it that must stay out of reach. Files are named with their extension, addresses
 * without it. Tests change the disk while `_assets` lives, so its answers must keep up with files
 * and links that come later.
 */
#include "engine/assets/assets.hpp"

#include <fstream>
#include <tuple>

#include <gmock/gmock.h>

#include "engine/host/temporary_folder.hpp"

namespace Kelvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// An asset that counts how often it is read.
struct Note {
  // An address has no extension, so the loader adds it. The count goes up before the read, so a
  // read that throws is counted too.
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
    // The count is static and would otherwise carry over from the test before.
    Note::Reads = 0;
    // Each file holds its own name, so a text that is read tells which file it came from.
    for (const char* name : {"sounds/b.txt", "sounds/animals/a.txt", "sounds/animals/c.txt", "texts/d.txt"}) {
      std::filesystem::create_directories((Root() / name).parent_path());
      std::ofstream(Root() / name) << name;
    }
    std::ofstream(_folder.Path() / "secret.txt") << "not an asset";
  }

  std::filesystem::path Root() const { return _folder.Path() / "assets"; }

  TemporaryFolder _folder;
  // Declared after `_folder`, whose path Root() needs. It is made before the constructor's body
  // writes the files.
  Assets _assets{Root()};
};

TEST_F(AssetsTest, ALabelListsItsAddressesAtAnyDepthSorted) {
  _assets.Provide("sounds/animals/made.txt", "");
  EXPECT_THAT(_assets.List("sounds"),
              ElementsAre("sounds/animals/a", "sounds/animals/c", "sounds/animals/made", "sounds/b"));
  EXPECT_TRUE(_assets.Exists("sounds/b"));
  EXPECT_FALSE(_assets.Exists("sounds/animals"));
}

TEST_F(AssetsTest, AnAddressMissingOnceIsFoundWhenItsFileComes) {
  // This miss must not be remembered, or the file written next would stay unseen.
  EXPECT_FALSE(_assets.Exists("texts/e"));
  std::ofstream(Root() / "texts/e.json") << "{}";
  EXPECT_TRUE(_assets.Exists("texts/e"));
  EXPECT_TRUE(_assets.Exists("texts/e"));
  EXPECT_FALSE(_assets.Exists("texts"));
}

TEST_F(AssetsTest, OneCopyIsSharedAndDroppedOnlyLongAfterItsLastHandle) {
  auto held = _assets.Load<Note>("sounds/b");
  EXPECT_EQ(_assets.Load<Note>("sounds/b"), held);
  EXPECT_EQ(held->Text, "sounds/b.txt");

  for (int sweep = 0; sweep < 20; ++sweep) _assets.ReleaseUnused();
  EXPECT_EQ(_assets.Load<Note>("sounds/b"), held);
  // With no handle left, one sweep does not drop the copy and the next load finds it. The twenty
  // sweeps further down do drop it, so that load reads the file a second time.
  held.reset();
  _assets.ReleaseUnused();
  _assets.Load<Note>("sounds/b");
  EXPECT_EQ(Note::Reads, 1) << "asked for again within its grace";

  for (int sweep = 0; sweep < 20; ++sweep) _assets.ReleaseUnused();
  _assets.Load<Note>("sounds/b");
  EXPECT_EQ(Note::Reads, 2);
}

TEST_F(AssetsTest, NothingOutsideTheFolderCanBeNamed) {
  namespace fs = std::filesystem;
  fs::create_directory_symlink(_folder.Path(), Root() / "sounds/away");
  fs::create_symlink(_folder.Path() / "secret.txt", Root() / "sounds/out.txt");
  const std::string outside = (_folder.Path() / "secret.txt").string();
  // A file that is provided is not on disk, so only its name can lead out.
  const std::pair<std::string, bool> cases[] = {
      {"../secret.txt", true}, {"sounds/../../secret.txt", true}, {outside, true},
      {"/etc/hostname", true}, {"sounds/away/secret.txt", false}, {"sounds/out.txt", false},
  };
  for (const auto& [name, byName] : cases) {
    // One case gives both forms: "../secret.txt" as a file name and "../secret" as an address.
    const std::string address = fs::path(name).replace_extension().string();
    EXPECT_FALSE(_assets.HasFile(name)) << name;
    EXPECT_FALSE(_assets.Exists(address)) << address;
    EXPECT_THAT([&] { _assets.ReadFile(name); }, ThrowsMessage<AssetError>(HasSubstr(name)));
    EXPECT_THAT([&] { _assets.Load<Note>(address); }, ThrowsMessage<AssetError>(HasSubstr(address)));
    if (byName) EXPECT_THAT([&] { _assets.Provide(name, ""); }, ThrowsMessage<AssetError>(HasSubstr(name)));
  }
  // The two links out, `away` and `out.txt`, add nothing to the list.
  EXPECT_THAT(_assets.List("sounds"), ElementsAre("sounds/animals/a", "sounds/animals/c", "sounds/b"));
  // Refused although it leads back to the asset folder itself: the name climbs out on its way.
  EXPECT_THROW(_assets.List("../assets"), AssetError);
  EXPECT_THROW(_assets.Load<Note>("sounds/none"), AssetError);
}

TEST_F(AssetsTest, ALinkOutThatComesAfterItsFolderWasAskedAboutIsRefused) {
  namespace fs = std::filesystem;
  // Asked before the links exist, so that an answer kept from this time would show as a fault
  // below.
  EXPECT_FALSE(_assets.HasFile("sounds/later/secret.txt"));
  EXPECT_TRUE(_assets.HasFile("sounds/b.txt"));
  fs::create_directory_symlink(_folder.Path(), Root() / "sounds/later");
  fs::create_symlink(_folder.Path() / "secret.txt", Root() / "sounds/out.txt");
  for (const char* name : {"sounds/later/secret.txt", "sounds/out.txt"}) {
    EXPECT_FALSE(_assets.HasFile(name)) << name;
    EXPECT_THROW(_assets.ReadFile(name), AssetError) << name;
  }
}

TEST_F(AssetsTest, LinksThatStayInsideAreFollowed) {
  namespace fs = std::filesystem;
  // The build links each authored folder into the asset folder.
  fs::create_directories(_folder.Path() / "authored/music");
  std::ofstream(_folder.Path() / "authored/music/e.txt") << "authored";
  // This link lies directly in the asset folder and may lead out of it, unlike `sounds/away` in
  // the test above, which lies deeper.
  fs::create_directory_symlink(_folder.Path() / "authored/music", Root() / "music");
  fs::create_directory_symlink(Root() / "sounds/animals", Root() / "sounds/kinds");
  fs::create_directory_symlink(Root() / "texts", Root() / "sounds/words");

  EXPECT_EQ(_assets.Load<Note>("music/e")->Text, "authored");
  EXPECT_EQ(_assets.Load<Note>("sounds/kinds/a")->Text, "sounds/animals/a.txt");
  EXPECT_EQ(_assets.Load<Note>("sounds/words/d")->Text, "texts/d.txt");
  EXPECT_THAT(_assets.List("music"), ElementsAre("music/e"));
}

TEST_F(AssetsTest, ADownloadedFolderIsReadBeforeTheShippedOneAndStaysInsideItself) {
  TemporaryFolder first, second;
  for (const auto& [folder, name, text] : std::vector<std::tuple<std::filesystem::path, std::string, std::string>>{
           {first.Path(), "texts/d.txt", "first"},
           {second.Path(), "texts/d.txt", "second"},
           {second.Path(), "sounds/e.txt", "new"}}) {
    std::filesystem::create_directories((folder / name).parent_path());
    std::ofstream(folder / name) << text;
  }
  // Even directly in a downloaded folder, a link may not lead out. `secret.txt` does exist behind
  // this one, so the refusal below is not just a missing file.
  std::filesystem::create_directory_symlink(_folder.Path(), first.Path() / "out");
  _assets.SetDownloadedFolders({first.Path(), second.Path()});
  EXPECT_EQ(_assets.ReadFile("texts/d.txt"), "first");
  // The first folder lacks this file, so the second answers. For `texts/d.txt`, which both have,
  // the first wins.
  EXPECT_EQ(_assets.PathOf("sounds/e.txt"), second.Path() / "sounds/e.txt");
  EXPECT_TRUE(_assets.Exists("sounds/e"));
  EXPECT_THAT(_assets.List("sounds"), ElementsAre("sounds/animals/a", "sounds/animals/c", "sounds/b", "sounds/e"));
  EXPECT_EQ(_assets.ReadFile("sounds/b.txt"), "sounds/b.txt");
  EXPECT_FALSE(_assets.HasFile("out/secret.txt"));

  _assets.SetDownloadedFolders({});
  EXPECT_EQ(_assets.ReadFile("texts/d.txt"), "texts/d.txt");
  EXPECT_FALSE(_assets.Exists("sounds/e"));
}

}  // namespace
}  // namespace Kelvane
