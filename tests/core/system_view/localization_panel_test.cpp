/*
 * Works the localization panel through script commands, with taps and typed keys, and reads the
 * outcome from the UI dump and from the selected locale in StringTables. SetUp must have opened
 * the panel before a test taps anything.
 */
#include "core/system_view/localization_panel.hpp"

#include "core/localization/string_tables.hpp"
#include "core/panels/panel_interface.hpp"
#include "engine/ui/inspection.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Core {
namespace {

Task<> Open(IPanelOf<LocalizationPanel>* loader) {
  const Ref<LocalizationPanel> panel = co_await loader->LoadPanel();
  panel->Show();
}

class LocalizationPanelTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Drive("restart --level 10\nuntil-farm 60");
    // Nothing awaits this load; the until command on the next line holds the test back until the
    // panel's Check node is there.
    Open(&Resolve<IPanelOf<LocalizationPanel>>()).Forget();
    Drive("until LocalizationPanel/Body/Check");
  }
  // Takes a new dump at each call and returns the text of the first node whose path ends this way.
  // A node that is missing and one without text both read as empty.
  std::string Text(std::string_view path) {
    const Json answer = Drive("ui");
    for (const Json& node : answer["nodes"])
      if (node.value("path", "").ends_with(path)) return node.value("text", "");
    return {};
  }
  const Locale& Selected() { return Resolve<StringTables>().SelectedLocale.Value(); }
};

TEST_F(LocalizationPanelTest, ATypedKeyReadsInCapitalsAndSmallLettersAndTheButtonsStepRoundTheLanguages) {
  const std::vector<Locale>& locales = StringTables::AvailableLocales();
  // With a single locale the first and the last would be the same, and stepping round would prove
  // nothing.
  ASSERT_GE(locales.size(), 2u);
  ASSERT_EQ(Selected(), locales[0]);
  EXPECT_EQ(Text("Body/Languages/Name"), locales[0].DisplayName);
  Drive("tap LocalizationPanel/Body/Key\ntype button.ok\nkey return\ntap LocalizationPanel/Body/Check\nwait 0.1");
  EXPECT_EQ(Text("Body/Upper"), "OK");
  EXPECT_EQ(Text("Body/Lower"), "ok");

  Drive("tap LocalizationPanel/Body/Languages/Previous\nwait 0.1");
  EXPECT_EQ(Selected(), locales.back()) << "the first steps back to the last";
  EXPECT_EQ(Text("Body/Languages/Name"), locales.back().DisplayName);
  Drive("tap LocalizationPanel/Body/Languages/Next\nwait 0.1");
  EXPECT_EQ(Selected(), locales[0]) << "and the last on to the first";

  Drive("tap LocalizationPanel/Body/Close\nwait 1");
  EXPECT_EQ(Drive("visible LocalizationPanel/Body/Check")["visible"], false);
}

}  // namespace
}  // namespace Kelvane::Core
