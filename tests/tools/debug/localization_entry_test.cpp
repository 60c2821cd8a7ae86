#include "tools/debug/pages/localization_entry.hpp"

#include "core/localization/string_table_localizer.hpp"
#include "core/localization/string_tables.hpp"
#include "libs/utilities/prefs.hpp"
#include "tests/support/fake_tovrik_platform.hpp"
#include "tests/support/gui_test.hpp"

namespace Kelvane::Tools {
namespace {

// The debug menu is in a development build only.
#if ZOVAVOD_DEVELOPMENT

using testing::Contains;

TEST_F(GuiTest, TheLanguagePageStepsTheLanguageAndOpensTheCheckerOverTheGameUntilItsOwnClose) {
  Tovrik::FakeTovrikPlatform::Install();
  Core::StringTables tables;
  Core::StringTableLocalizer localizer(tables);
  LocalizationEntry page(tables, localizer, _scene.Root().RequireComponent<ImmediateGui>());
  Utilities::Prefs prefs("Test");
  std::vector<DebugEntryResult> results;
  _draw = [&] { results.push_back(page.Draw(prefs)); };

  const std::string first = tables.SelectedLocale.Value().Code;
  RunFrames(2);
  EXPECT_EQ(page.CurrentLocale(), first);
  Tap("Next Locale");
  EXPECT_NE(page.CurrentLocale(), first);
  EXPECT_EQ(page.CurrentLocale(), tables.SelectedLocale.Value().Code);
  results.clear();
  Tap("Tweak User Locale");
  EXPECT_THAT(results, Contains(DebugEntryResult::Close));

  results.clear();
  Tap("Open Localization Checker");
  EXPECT_THAT(results, Contains(DebugEntryResult::Close));
  // The menu has closed; the checker stays until its own button closes it.
  _draw = [] {};
  EXPECT_TRUE(page.IsCheckerOpen());
  Tap("Previous Language");
  EXPECT_EQ(tables.SelectedLocale.Value().Code, first);
  Tap("Close");
  EXPECT_FALSE(page.IsCheckerOpen());
  EXPECT_TRUE(All("Check").empty());
}

#endif

}  // namespace
}  // namespace Kelvane::Tools
