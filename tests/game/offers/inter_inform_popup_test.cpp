/*
 * Loads the notice through its panel loader and samples the angle of its turning node before and
 * after the first show, to check both that it waits and how fast it turns.
 */
#include "game/offers/inter_inform_popup.hpp"

#include <cmath>

#include "core/marketing/tovrik_config.hpp"
#include "core/panels/panel_interface.hpp"
#include "engine/base/math.hpp"
#include "engine/scene/node.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

class InterInformPopupTest : public GameTest {};

TEST_F(InterInformPopupTest, TheNoticeTellsOfTheAdAndTurnsOnceASecondFromItsFirstShow) {
  Drive("until-level");
  auto& loader = Resolve<Core::IPanelOf<Core::Panel>>(Core::TovrikConfig::InterInformPanel);
  Task<Ref<Core::Panel>> loading = loader.LoadPanel();
  Drive("wait 0.1");
  ASSERT_TRUE(loading.IsCompleted());
  const Ref<Core::Panel> popup = loading.Result();
  ASSERT_NE(dynamic_cast<InterInformPopup*>(popup.Get()), nullptr);
  Node* turning = popup->GetNode().Find("Body/Disc/Turning");
  ASSERT_NE(turning, nullptr);
  const auto angle = [turning] { return ToEuler(turning->LocalRotation()).z; };

  Drive("wait 1");
  // The panel has been loaded for a second but not shown, so the angle must still be at its start.
  EXPECT_NEAR(angle(), 0, 0.5) << "It waits for its first show";

  popup->ShowAsync().Forget();
  Drive("until InterInformPopup/Message\nwait 0.25");
  const float quarter = angle();
  Drive("wait 0.25");
  const float half = angle();
  // A quarter of a second at one turn a second is 90 degrees. The remainder undoes the wrap of the
  // angle: from 350 to 80 the difference is -270, which becomes 90. The absolute value accepts
  // either direction, and 8 degrees allow for frame timing.
  EXPECT_NEAR(std::fabs(std::remainder(half - quarter, 360.0f)), 90, 8) << quarter << " then " << half;
  EXPECT_THAT(Drive("ui")["nodes"].dump(), testing::HasSubstr("An ad is coming"));
  popup->HideAsync().Forget();
  Drive("wait 1");
}

}  // namespace
}  // namespace Kelvane::Zovavod
