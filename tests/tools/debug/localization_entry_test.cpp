#include "tools/debug/pages/localization_entry.hpp"

#include "core/localization/string_table_localizer.hpp"
#include "core/localization/string_tables.hpp"
#include "engine/ui/text/font.hpp"
#include "libs/utilities/prefs.hpp"
#include "tests/support/fake_tovrik_platform.hpp"
#include "tests/support/gui_test.hpp"

namespace Kelvane::Tools {
namespace {

// The debug menu is in a development build only.
#if ZOVAVOD_DEVELOPMENT

using testing::Contains;
using testing::ElementsAre;

TEST_F(GuiTest, TheLanguagePageStepsTheLanguageAndOpensTheCheckerOverTheGameUntilItsOwnClose) {
  Tovrik::FakeTovrikPlatform& sdk = Tovrik::FakeTovrikPlatform::Install();
  Core::StringTables tables;
  Core::StringTableLocalizer localizer(tables);
  LocalizationEntry page(tables, localizer, _scene.Root().RequireComponent<ImmediateGui>(), nullptr);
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
  // The SDK takes the locale shown, then updates with it.
  EXPECT_THAT(sdk.Calls, ElementsAre("TweakUserLocale " + page.CurrentLocale(), "ResetAndForceUpdate"));

  results.clear();
  Tap("Open Symbols Checker");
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

TEST_F(GuiTest, TheMissingSymbolsListEachCharacterOnceNewestFirstAfterItsFontsLabel) {
  const auto font = _assets.Load<Font>("fonts/body");
  // Every character drawn: nothing changes, and no label comes.
  EXPECT_EQ(LocalizationEntry::CheckAsset("Hallo Welt", "", "Body: ", *font), "");
  const std::string first = LocalizationEntry::CheckAsset("日本", "", "Body: ", *font);
  EXPECT_EQ(first, "Body: 本 日 ");
  EXPECT_EQ(LocalizationEntry::CheckAsset("日本", first, "Body: ", *font), first);
  // Under a second label only what no label lists yet, and a character of a label standing in the list is never
  // listed.
  EXPECT_EQ(LocalizationEntry::CheckAsset("語日", first, "Display: ", *font), "Body: 本 日 Display: 語 ");
  EXPECT_EQ(LocalizationEntry::CheckAsset("語", "語: ", "語: ", *font), "語: ");
}

TEST_F(GuiTest, TheCheckerTranslatesOnCheckAndItsListGoesOnFromWhatItsFieldHolds) {
  Tovrik::FakeTovrikPlatform::Install();
  Core::StringTables tables;
  Core::StringTableLocalizer localizer(tables);
  LocalizationEntry page(tables, localizer, _scene.Root().RequireComponent<ImmediateGui>(), nullptr);
  Utilities::Prefs prefs("Test");
  _draw = [&] { page.Draw(prefs); };
  Tap("Open Symbols Checker");
  _draw = [] {};
  Type("Key", "button.free.short");
  EXPECT_EQ(page.Translation(), "");
  Tap("Check");
  EXPECT_EQ(page.Translation(), localizer.Translate("button.free.short"));
  Tap("Next Language");
  EXPECT_EQ(page.Translation(), localizer.Translate("button.free.short"));
  // A key without a text shows what the localiser gives for it.
  Type("Key", "");
  Type("Key", "no.such.key");
  Tap("Check");
  EXPECT_EQ(page.Translation(), Core::StringTables::MissingTranslation("no.such.key"));

  // Every language's text of the key is drawn by every font, so the list stays as typed.
  Type("Missing", "日 ");
  Tap("Missing Symbols");
  EXPECT_EQ(page.MissingSymbols(), "日 ");
}

#endif

}  // namespace
}  // namespace Kelvane::Tools
