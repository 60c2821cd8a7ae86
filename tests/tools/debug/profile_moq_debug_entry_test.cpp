/*
 * Draws the profile snapshots page over a small container, with just enough bound to resolve the
 * profile service, and measures where its Save button and search field stand.
 */
#include "tools/debug/pages/profile_moq_debug_entry.hpp"

#include "core/app/bindings.hpp"
#include "core/modules/module_history.hpp"
#include "core/profile/common_profile.hpp"
#include "core/saves/profile_service.hpp"
#include "libs/utilities/prefs.hpp"
#include "tests/support/gui_test.hpp"

namespace Kelvane::Tools {
namespace {

using namespace Core;

TEST_F(GuiTest, TheSnapshotsPageHasASearchLabelAndASaveButtonAHundredWide) {
  Container container;
  container.BindValue(ModuleHistory()).WithBases();
  BindProfileSection<CommonProfile>(container);
  BindService<ProfileService>(container);
  container.Start();
  ProfileMoqDebugEntry page(container.Resolve<ProfileService>());
  Utilities::Prefs prefs("Test");
  _draw = [&] { page.Draw(prefs); };
  const GUITools::DrawnControl save = Find("Save");
  EXPECT_FLOAT_EQ(save.Area.Size().x, 100);
  // The button's left edge serves as the margin: the field begins 100 to the right of it, which is
  // the room its label takes.
  EXPECT_FLOAT_EQ(Find("Search").Area.Min.x - save.Area.Min.x, 100) << "the search field stands after its label";
}

}  // namespace
}  // namespace Kelvane::Tools
