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
  /// Loads the template of each popup of the table that `module` has in `look`, and finds no other.
  void ExpectEveryPopupOf(PopupModules module, PopupLooks look = PopupLooks::Regular) {
    auto& container = Resolve<Container>();
    for (const PopupDeclaration& popup : Resolve<PopupsTable>().Popups()) {
      const std::string name = fmt::format("{} {}", NameOf(popup.Key), popup.Id);
      EXPECT_NE(EnumOf<PopupsProviderKeys>().Find(static_cast<int64_t>(popup.Key)), nullptr) << name;
      // The other look's, under an id of their own; or under the same id, which this look's answer.
      if (!Has(popup.Looks, look)) continue;
      auto* loader = container.TryResolve<Core::IPanel>(popup.Id);
      if (!Has(popup.Modules, module)) {
        EXPECT_EQ(loader, nullptr) << name;
        continue;
      }
      ASSERT_NE(loader, nullptr) << name;
      const Task<> preload = loader->PreloadPanel();
      ASSERT_TRUE(RunUntil([&] { return preload.IsCompleted(); })) << name;
      EXPECT_NO_THROW(preload.Result()) << name;
      loader->UnloadPanel();
    }
  }
};

TEST_F(PopupsTableTest, EachModuleHasItsPopupsAndNoOthers) {
  OpenSixPairs();
  ExpectEveryPopupOf(PopupModules::Level);

  Drive("until Pause\ntap Pause\nuntil Home\ntap Home\nuntil Play");
  ExpectEveryPopupOf(PopupModules::Meta);
  const Task<> pause = Resolve<PopupsController>().ShowPause({}, {}, {});
  ASSERT_TRUE(pause.IsCompleted());
  EXPECT_THROW(pause.Result(), NullReferenceError);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("No such type Pause in switch")));
}

TEST_F(PopupsTableTest, ASpaceLevelHasTheSpaceLookAndTheRestartThatOnlyItHas) {
  OpenSixPairs();
  const Task<PopupResult<Core::Popup::Result>> regular = Resolve<PopupsController>().ShowSpaceRestartPopup({});
  ASSERT_TRUE(regular.IsCompleted());
  EXPECT_THROW(regular.Result(), NullReferenceError);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("No such type Restart in switch")));

  Drive("restart --level 30\nuntil Play");
  Resolve<SpaceLeagueProgress>().IsSpaceModeOn.Set(true);
  Drive("tap Play\nuntil-level");
  ExpectEveryPopupOf(PopupModules::Level, PopupLooks::Space);
  EXPECT_EQ(Resolve<Container>().TryResolve<Core::IPanel>(PopupsKeys::Alert), nullptr);
}

TEST_F(PopupsTableTest, AMissingTemplateFailsTheModuleThatHasItNamingThePopup) {
  OpenSixPairs();
  constexpr PopupDeclaration popups[] = {
      Declare<AlertPopup>(PopupsProviderKeys::Win, "Win", "templates/popups/nowhere", Core::PanelParentType::Game,
                          PopupModules::Meta),
  };
  const PopupsTable table(popups);
  Container container;

  table.Bind(container, PopupModules::Level);
  try {
    table.Bind(container, PopupModules::Meta);
    ADD_FAILURE() << "bound a template that is not there";
  } catch (const ArgumentError& error) {
    EXPECT_STREQ(error.what(), "Popup Win: there is no template templates/popups/nowhere");
  }
}

}  // namespace
}  // namespace Kelvane::Zovavod
