#include "core/common/binding_ids.hpp"
#include "core/panels/panel_interface.hpp"
#include "core/system_view/exit_popup.hpp"
#include "engine/ui/graphics/image.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/data/space_league/space_league_progress.hpp"
#include "game/starter/popups_installer.hpp"
#include "tests/support/level_test.hpp"

namespace Kelvane::Zovavod {
namespace {

/// The app's exit popup, which shows a pig on the farm and an alien in space.
class SystemPopupsLookTest : public LevelTest {
 protected:
  void SetUp() override { Drive("restart --level 24\nuntil Play"); }

  std::string ExitPicture() {
    auto& loader = Resolve<Core::IPanelOf<Core::ExitPopup>>(Core::Ids::ExitId);
    const Ref<Core::ExitPopup> popup = loader.LoadPanel().Result();
    const std::string picture = popup->GetNode().Find("Picture/Icon")->RequireComponent<Image>().SpriteAddress();
    loader.UnloadPanel();
    return picture;
  }
};

TEST_F(SystemPopupsLookTest, TheSystemPopupsTakeTheSpaceLookInSpaceOutsideAnEventMode) {
  auto& space = Resolve<SpaceLeagueProgress>();
  auto& events = Resolve<TimeLimitedEventsProgress>();
  EXPECT_EQ(ExitPicture(), "sprites/figures/pig");

  space.IsSpaceModeOn.Set(true);
  EXPECT_EQ(ExitPicture(), "icons/alien");
  // An event mode has its own look, and leaving it brings the space league's back.
  events.CurrentEvent.Set("wildwest");
  EXPECT_EQ(ExitPicture(), "sprites/figures/pig");
  events.CurrentEvent.Set("christmas");
  EXPECT_EQ(ExitPicture(), "sprites/figures/pig");
  events.CurrentEvent.Set("");
  EXPECT_EQ(ExitPicture(), "icons/alien");

  space.IsSpaceModeOn.Set(false);
  EXPECT_EQ(ExitPicture(), "sprites/figures/pig");
}

}  // namespace
}  // namespace Kelvane::Zovavod
