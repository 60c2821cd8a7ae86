/*
 * Checks that each module of the game offers the popups which the table declares for it, in the
 * right look, and no others. A test first brings the game to a level or the farm, in regular or
 * space mode, and then the shared helper goes through the table against the container it resolves
 * there. Declared popups are loaded and unloaded; the others must not resolve. Further tests cover
 * showing a popup the module lacks and binding a template that does not exist.
 */
#include "game/popups/popups_table.hpp"

#include "engine/base/errors.hpp"
#include "engine/describe/enum_info.hpp"
#include "game/data/space_league/space_league_progress.hpp"
#include "game/popups/alert_popup.hpp"
#include "game/popups/popups_controller.hpp"
#include "tests/support/level_test.hpp"

namespace Kelvane::Zovavod {
namespace {

using testing::HasSubstr;

class PopupsTableTest : public LevelTest {
 protected:
  /// Loads the template of each popup of the table that `module` has, and finds no other.
  void ExpectEveryPopupOf(PopupModules module) {
    // The helper looks at whatever module is running, so the game must have reached the given
    // module before the call.
    auto& container = Resolve<Container>();
    const auto popups = Resolve<PopupsTable>().Popups();
    for (const PopupDeclaration& popup : popups) {
      const std::string name = fmt::format("{} {}", NameOf(popup.Key), popup.Id);
      // A key without a description in the enum would have no name to be reported by.
      EXPECT_NE(EnumOf<PopupsProviderKeys>().Find(static_cast<int64_t>(popup.Key)), nullptr) << name;
      auto* loader = container.TryResolve<Core::IPanel>(popup.Id);
      if (!Has(popup.Modules, module)) {
        // Another look's under the same id as one of this module's, which answers.
        const bool shared = std::ranges::any_of(
            popups, [&](const PopupDeclaration& other) { return other.Id == popup.Id && Has(other.Modules, module); });
        // Regular and space looks can be declared under one id. A loader found for a popup of
        // another module is then right, as long as this module declares that id too.
        if (!shared) EXPECT_EQ(loader, nullptr) << name;
        continue;
      }
      // A failed ASSERT leaves only this helper; the test that called it goes on.
      ASSERT_NE(loader, nullptr) << name;
      const Task<> preload = loader->PreloadPanel();
      ASSERT_TRUE(RunUntil([&] { return preload.IsCompleted(); })) << name;
      // A load that failed also counts as completed, and Result() is what throws its error.
      EXPECT_NO_THROW(preload.Result()) << name;
      loader->UnloadPanel();
    }
  }
};

TEST_F(PopupsTableTest, EachModuleHasItsPopupsAndNoOthers) {
  OpenSixPairs();
  ExpectEveryPopupOf(PopupModules::Level);

  // Leaves the level through its pause popup, so that the container resolved next is the farm's.
  Drive("until Pause\ntap Pause\nuntil Home\ntap Home\nuntil Play");
  ExpectEveryPopupOf(PopupModules::Meta);
  // Pause belongs to levels. On the farm the call completes at once with an error and leaves a
  // message in the log.
  const Task<> pause = Resolve<PopupsController>().ShowPause({}, {}, {});
  ASSERT_TRUE(pause.IsCompleted());
  EXPECT_THROW(pause.Result(), NullReferenceError);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("No such type Pause in switch")));
}

TEST_F(PopupsTableTest, ASpaceLevelHasTheSpaceLookAndTheRestartThatOnlyItHas) {
  OpenSixPairs();
  // The regular level lacks the space restart popup, so this fails the same way as Pause does on
  // the farm.
  const Task<PopupResult<Core::Popup::Result>> regular = Resolve<PopupsController>().ShowSpaceRestartPopup({});
  ASSERT_TRUE(regular.IsCompleted());
  EXPECT_THROW(regular.Result(), NullReferenceError);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("No such type Restart in switch")));

  Drive("restart --level 30\nuntil Play");
  // Set on the farm, before Play is tapped, so that the level is entered in space mode.
  Resolve<SpaceLeagueProgress>().IsSpaceModeOn.Set(true);
  Drive("tap Play\nuntil-level");
  ExpectEveryPopupOf(PopupModules::SpaceLevel);
  // The space look of the alert has an id of its own, so the regular id finds nothing here.
  EXPECT_EQ(Resolve<Container>().TryResolve<Core::IPanel>(PopupsKeys::Alert), nullptr);
}

TEST_F(PopupsTableTest, TheSpaceLeaguesFarmHasTheSpaceLookOfItsPopupsAndOfTheBoardsChest) {
  // The save is written between quit and restart, while no game is running, and the restart reads
  // it.
  Drive(R"(restart --level 30
           until Play
           quit
           write profiles/SpaceLeagueProgress.json {"Version": "5.0.0", "IsSpaceModeOn": {"Value": true}}
           restart
           until RankPlate)");
  ExpectEveryPopupOf(PopupModules::SpaceMeta);
  auto& container = Resolve<Container>();
  EXPECT_NE(container.TryResolve<Core::IPanel>(SpacePopupsKeys::ColoredChest), nullptr);
  EXPECT_EQ(container.TryResolve<Core::IPanel>("ColoredChest"), nullptr) << "the farm's chest is not the league's";
}

TEST_F(PopupsTableTest, ALevelOfAnEventModeHasTheRegularLookAlsoInSpaceMode) {
  // Both a current event and space mode are in the saves, and the level then has to follow the
  // event.
  Drive(R"(restart --level 30
           until Play
           quit
           write profiles/TimeLimitedEventsProgress.json {"Version": "5.0.0", "CurrentEvent": {"Value": "christmas"}, "Progressions": {"christmas": {"ConfigItemData": {"Id": "christmas", "CurrencyType": 7, "ModesLevelsUnlocked": 3}}}}
           write profiles/SpaceLeagueProgress.json {"Version": "5.0.0", "IsSpaceModeOn": {"Value": true}}
           restart
           until Play
           tap Play
           until-level)");
  ExpectEveryPopupOf(PopupModules::Level);
  EXPECT_EQ(Resolve<Container>().TryResolve<Core::IPanel>(SpacePopupsKeys::Alert), nullptr);
}

TEST_F(PopupsTableTest, AMissingTemplateFailsTheModuleThatHasItNamingThePopup) {
  OpenSixPairs();
  // Declared for the farm alone, with a path at which there is no template.
  constexpr PopupDeclaration popups[] = {
      Declare<AlertPopup>(PopupsProviderKeys::Win, "Win", "templates/popups/nowhere", Core::PanelParentType::Game,
                          PopupModules::Meta),
  };
  const PopupsTable table(popups);
  Container container;

  // Passes although the template is missing: the declaration is for another module, so its path is
  // not looked up here.
  table.Bind(container, PopupModules::Level);
  try {
    table.Bind(container, PopupModules::Meta);
    // Reached only when Bind did not throw.
    ADD_FAILURE() << "bound a template that is not there";
  } catch (const ArgumentError& error) {
    EXPECT_STREQ(error.what(), "Popup Win: there is no template templates/popups/nowhere");
  }
}

}  // namespace
}  // namespace Kelvane::Zovavod
