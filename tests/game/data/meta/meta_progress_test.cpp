#include <filesystem>

#include "engine/host/files.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

namespace fs = std::filesystem;

using MetaProgressTest = GameTest;

TEST_F(MetaProgressTest, ASaveOfTheLayoutBefore492ClearsTheDownloadedContentOnce) {
  // A catalogue kept from an earlier run, which a start alone leaves as it is.
  const fs::path kept = _session.DataFolder() / "content/catalogs/planted.json";
  for (const auto& [version, cleared] : {std::pair("4.9.1", true), std::pair("5.0.0", false)}) {
    SCOPED_TRACE(version);
    Drive("restart --level 24\nuntil Play\nquit");
    Files::WriteAtomically(kept, "a catalogue of the old layout");
    Drive(fmt::format(R"(write profiles/MetaProgress.json {{"Version": "{}"}})", version));
    Drive("restart\nuntil Play");
    EXPECT_EQ(fs::exists(kept), !cleared);
    // Once moved on, the save clears nothing more.
    Drive("quit");
    Files::WriteAtomically(kept, "a catalogue");
    Drive("restart\nuntil Play");
    EXPECT_TRUE(fs::exists(kept));
  }
}

}  // namespace
}  // namespace Kelvane::Zovavod
