/*
 * Checks that with FreeMemoryAlertCount at 0, a memory check finishes without raising its alert
 * and still takes down an error panel that is on screen.
 */
#include "core/device/memory_service.hpp"

#include "core/common/binding_ids.hpp"
#include "core/config/common_config.hpp"
#include "core/panels/error_panel.hpp"
#include "engine/ui/inspection.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Core {
namespace {

using MemoryServiceTest = GameTest;

TEST_F(MemoryServiceTest, WithTheCheckOffAnErrorPanelThatIsUpGoesAndNoAlertComes) {
  Drive("restart --level 2\nuntil Play");
  auto& loader = Resolve<IPanelOf<ErrorPanel>>(Ids::ErrorPanelId);
  loader.LoadPanel().Result()->Show(ErrorPanel::ErrorType::NoInternet);
  Drive("until ErrorPanel/Body 5");

  Resolve<CommonConfig>().FreeMemoryAlertCount = 0;
  // The task is kept and the game driven on before its completion is read, so the check gets
  // frames to close the panel in.
  const Task<> check = Resolve<MemoryService>().CheckFreeMemoryAlert();
  Drive("wait 1");
  EXPECT_TRUE(check.IsCompleted());
  EXPECT_EQ(Inspection::FindVisible("ErrorPanel/Body"), nullptr);
  EXPECT_FALSE(Resolve<MemoryService>().InProgress());
  EXPECT_TRUE(Events("memory_alert_shown").empty());
}

}  // namespace
}  // namespace Kelvane::Core
