/*
 * Runs the snapshot repository on real folders, one for profiles and one for snapshots, both
 * inside the test host's data folder. Each test starts from a profile with a single file and
 * checks the files left on either side after a copy, a failed copy or a refused name.
 */
#include "tools/debug/profile_moq_repository.hpp"

#include "engine/host/files.hpp"
#include "tests/support/host_test.hpp"

namespace Kelvane::Tools {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ProfileSnapshots : public HostTest {
 protected:
  ProfileSnapshots() { Files::WriteAtomically(_profiles / "A.json", "first"); }

  const std::filesystem::path _profiles = _host.DataFolder() / "profiles";
  const std::filesystem::path _snapshots = _host.DataFolder() / "snapshots";
  // Built from the two paths, which therefore have to be declared above it.
  ProfileMoqRepository _repository{_snapshots, _profiles};
};

TEST_F(ProfileSnapshots, LoadingBringsBackExactlyWhatWasLastSaved) {
  Files::WriteAtomically(_profiles / "Gone.json", "");
  _repository.CreateFromProfile("before_level_5");
  std::filesystem::remove(_profiles / "Gone.json");
  // Saving under the same name again replaces the whole snapshot, so Gone.json must not survive
  // from the first save.
  _repository.CreateFromProfile("before_level_5");
  EXPECT_THAT(_repository.SearchMoq("LEVEL"), ElementsAre("before_level_5"));

  Files::WriteAtomically(_profiles / "A.json", "second");
  Files::WriteAtomically(_profiles / "B.json", "");
  _repository.LoadToProfile("before_level_5");
  // Loading also removes what the snapshot lacks: B.json came after the save and has to go.
  EXPECT_THAT(Files::List(_profiles), ElementsAre(_profiles / "A.json"));
  EXPECT_EQ(Files::ReadText(_profiles / "A.json"), "first");
}

TEST_F(ProfileSnapshots, AFailedCopyDestroysNeitherSide) {
  _repository.CreateFromProfile("kept");
  // A folder with a file's name makes the copy fail partway; the earlier snapshot must still be
  // whole afterwards.
  std::filesystem::create_directory(_profiles / "Unreadable.json");
  EXPECT_ANY_THROW(_repository.CreateFromProfile("kept"));
  EXPECT_EQ(Files::ReadText(_snapshots / "kept/A.json"), "first");

  std::filesystem::remove_all(_snapshots / "kept");
  EXPECT_ANY_THROW(_repository.LoadToProfile("kept"));
  EXPECT_EQ(Files::ReadText(_profiles / "A.json"), "first");
}

TEST_F(ProfileSnapshots, RefusesNamesThatLeadOutOfTheFolder) {
  // The last name would lead from the snapshots to the profile folder beside them.
  for (const char* name : {"", " ", ".", "..", "a/b", "../profiles"})
    EXPECT_FALSE(_repository.CreateFromProfile(name)) << name;
  EXPECT_THAT(_repository.SearchMoq(""), IsEmpty());
  // Creating answers a bad name with false, while deleting throws.
  EXPECT_THROW(_repository.Delete(".."), ArgumentError);
}

}  // namespace
}  // namespace Kelvane::Tools
