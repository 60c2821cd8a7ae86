/*
 * Exercises the storage layer on real files in the host's data folder: atomic writes, bounded
 * reads, preferences, journals, zip archives and digests. Writes go through a draft beside the
 * target, named with the prefix "temp_", and several tests put something in the draft's way. Reads
 * answer with an empty optional where a file cannot be used, while writes and unpacking throw
 * IoError.
 */
#include <sys/stat.h>

#include "engine/host/files.hpp"
#include "engine/host/md5.hpp"
#include "engine/host/zip.hpp"
#include "tests/support/host_test.hpp"

namespace Kelvane {
namespace {

using testing::ElementsAre;
using Storage = HostTest;

TEST_F(Storage, AnAtomicWriteReplacesTheFileAndLeavesNoDraft) {
  const auto folder = _host.DataFolder() / "new";
  Files::WriteAtomically(folder / "file", "a longer first text");
  // Shorter than the first text and with a zero byte inside: nothing of the old content may
  // remain, and the length must not be taken from the first zero. The explicit 3 keeps the literal
  // from ending there too.
  Files::WriteAtomically(folder / "file", std::string("a\0b", 3));
  EXPECT_EQ(Files::ReadText(folder / "file"), std::string("a\0b", 3));
  Files::Replace(folder / "file", "replaced without waiting for the disk");
  EXPECT_EQ(Files::ReadText(folder / "file"), "replaced without waiting for the disk");

  EXPECT_THROW(Files::WriteAtomically(folder, "a folder is in the way"), IoError);
  EXPECT_THROW(Files::Replace(folder, "a folder is in the way"), IoError);
  // The failed writes above must not leave their drafts behind either.
  EXPECT_THAT(Files::List(folder), ElementsAre(folder / "file"));
  EXPECT_FALSE(Files::ReadText(folder));
  EXPECT_FALSE(Files::ReadText(folder / "missing"));
}

TEST_F(Storage, OnlyRegularFilesOfBoundedSizeAreReadAndNothingBlocks) {
  const auto pipe = _host.DataFolder() / "pipe";
  // Opening a pipe for reading normally waits for a writer, and none ever comes here, so a plain
  // open would hang the test.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_FALSE(Files::ReadText(pipe));

  const auto endless = _host.DataFolder() / "endless";
  // A link to a device that never ends; reading it to the end would not return.
  std::filesystem::create_symlink("/dev/zero", endless);
  EXPECT_FALSE(Files::ReadText(endless));

  const auto file = _host.DataFolder() / "large";
  Files::WriteAtomically(file, std::string(100, 'x'));
  // The limit is inclusive: 100 bytes are refused at 99 and read at 100.
  EXPECT_FALSE(Files::ReadText(file, 99));
  EXPECT_EQ(Files::ReadText(file, 100), std::string(100, 'x'));
}

TEST_F(Storage, ABlockedDraftIsNamedInTheFailure) {
  const auto folder = _host.DataFolder() / "saves";
  std::filesystem::create_directories(folder / "temp_Common.json");
  EXPECT_THAT([&] { Files::WriteAtomically(folder / "Common.json", "{}"); },
              testing::ThrowsMessage<IoError>(testing::HasSubstr("temp_Common.json")));
}

TEST_F(Storage, ADraftIsANewFileOfItsOwnAndNoLinkPlantedAtItsNameIsFollowed) {
  namespace fs = std::filesystem;
  const auto folder = _host.DataFolder() / "saves";
  const auto outside = _host.DataFolder() / "outside";
  fs::create_directories(folder);
  Files::WriteAtomically(outside, "kept");
  // Writing through this link would overwrite the file "outside".
  fs::create_symlink(outside, folder / "temp_plugin.json");
  // This link leads nowhere; opening it to create a file would make "nowhere" appear.
  fs::create_symlink(_host.DataFolder() / "nowhere", folder / "temp_Common.json");
  Files::WriteAllAtomically(folder, {{"plugin.json", "{}"}, {"Common.json", "[]"}});
  Files::Replace(folder / "plugin.json", "{ }");

  EXPECT_EQ(Files::ReadText(outside), "kept");
  EXPECT_FALSE(fs::exists(_host.DataFolder() / "nowhere"));
  EXPECT_EQ(Files::ReadText(folder / "plugin.json"), "{ }");
  EXPECT_EQ(Files::ReadText(folder / "Common.json"), "[]");
  EXPECT_FALSE(fs::is_symlink(folder / "plugin.json") || fs::is_symlink(folder / "Common.json"));
  EXPECT_THAT(Files::List(folder), testing::UnorderedElementsAre(folder / "plugin.json", folder / "Common.json"));
}

TEST_F(Storage, PreferencesKeepTheirTypesBetweenRunsAndSurviveDamage) {
  const auto file = _host.DataFolder() / "test.json";
  {
    // The scope ends the first store before the second reads the same file, as between two runs.
    PreferenceStore first(file);
    first.SetInt("int", -3);
    first.SetFloat("float", 2);
    first.SetString("text", "grün");
  }
  const PreferenceStore second(file);
  EXPECT_EQ(second.GetInt("int"), -3);
  EXPECT_EQ(second.GetFloat("float"), 2);
  // A number saved as a float is not read as an int: the caller gets the fallback.
  EXPECT_EQ(second.GetInt("float", 9), 9);
  EXPECT_EQ(second.GetString("text"), "grün");

  Files::WriteAtomically(file, "{\"int\": ");
  EXPECT_FALSE(PreferenceStore(file).HasKey("int"));

  // The first two lie one step outside the range of a 32-bit int, 1e300 exceeds a float and a list
  // is no preference. Each is dropped alone, and "kept" survives.
  Files::WriteAtomically(file, R"({"huge": 2147483648, "small": -2147483649, "far": 1e300, "kept": 4, "list": [1]})");
  const PreferenceStore damaged(file);
  for (const char* key : {"huge", "small", "far", "list"}) EXPECT_FALSE(damaged.HasKey(key)) << key;
  EXPECT_EQ(damaged.GetInt("kept"), 4);
}

TEST_F(Storage, AFullJournalIsSetAside) {
  Journal journal(_host.DataFolder() / "small.jsonl", 20);
  for (int line = 0; line < 5; ++line) journal.Write({{"n", line}});
  EXPECT_EQ(Files::ReadText(journal.File()), "{\"n\":4}\n");
  EXPECT_EQ(Files::ReadText(_host.DataFolder() / "small.jsonl.old"), "{\"n\":2}\n{\"n\":3}\n");
}

TEST(Zip, UnpacksWhatItPackedAndRefusesDamageAndBombs) {
  const std::vector<Zip::Entry> entries{{"a.json", std::string(100'000, 'a')}, {"folder/empty", ""}};
  std::string archive = Zip::Pack(entries);
  EXPECT_EQ(Zip::Unpack(archive), entries);

  // One byte less than the entries unpack to, so the cap must stop it.
  EXPECT_THROW(Zip::Unpack(archive, 99'999), IoError);
  EXPECT_THROW(Zip::Unpack(archive.substr(0, archive.size() / 2)), IoError);
  EXPECT_THROW(Zip::Unpack(""), IoError);
  // The archive keeps its length, so the damage has to be noticed in the content.
  archive[45] ^= 0x55;
  EXPECT_THROW(Zip::Unpack(archive), IoError);
}

TEST(Md5, MatchesTheReferenceDigest) { EXPECT_EQ(Md5("abc"), "900150983cd24fb0d6963f7d28e17f72"); }

TEST(Sha256, MatchesTheReferenceDigest) {
  EXPECT_EQ(Sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
}  // namespace Kelvane
