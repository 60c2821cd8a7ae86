#include "engine/host/files.hpp"
#include "game/rewards_bar/rewards_progress_bar_service.hpp"
#include "tests/support/game_test.hpp"
#include "tools/debug/core_game/debug_profile.hpp"

// Only a Development build has editor runs.
#if ZOVAVOD_DEVELOPMENT

namespace Kelvane::Zovavod {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

/// The game started as in the editor, where the start first checks that every service and section is bound.
class EditorRunTest : public GameTest {
 protected:
  EditorRunTest() { _session.Options().Editor = true; }
};

TEST_F(EditorRunTest, TheShippedGameBindsEverything) {
  // And logs no error.
  Drive("until-level 60");
}

TEST_F(EditorRunTest, StartsOnTheShippedContentWithTheDownloadedOnesCleared) {
  const auto kept = _session.DataFolder() / "content/catalogs/planted.json";
  Files::WriteAtomically(kept, "a catalogue");
  Drive("until-level 60");
  EXPECT_FALSE(std::filesystem::exists(kept));
  TakeErrors();
}

TEST_F(EditorRunTest, AMissingBindingStopsTheStartWithItsName) {
  // One of the game's, and one of the debug tools', which each layer lists for itself.
  const std::vector<std::pair<std::function<void(Container&)>, std::string>> cases = {
      {[](Container& app) { app.Unbind<RewardsProgressBarService>(); },
       "Unable to resolve RewardsProgressBarService in container. Make sure you bind it with Container.BindService"},
      {[](Container& app) { app.Unbind<Tools::DebugProfile>(); },
       "Unable to resolve DebugProfile in container. Make sure you bind it with Container.BindProfileSection"},
  };
  for (const auto& [unbind, error] : cases) {
    _installers = {unbind};
    Drive("wait 2");
    EXPECT_THAT(TakeErrors(), ElementsAre(error, "Can't start app with incorrect bindings (see errors above)"));
    Drive("fails until-level 5");
    _session.Quit();
  }
}

}  // namespace
}  // namespace Kelvane::Zovavod

#endif
