/*
 * Loads four panels of the app under different settings of the space mode flag and the current
 * event, and tells their look from one or two nodes or components in each. The helpers get a
 * panel's loader from the container, load the panel, read it and unload it, so that a reading is
 * never taken from a panel left over by the helper before it. The flags live in resolved progress
 * objects, and the tests change them between readings. The last test drives the exit popup by key
 * and tap instead, to see what a flag does to a popup that is already up.
 */
#include "core/common/binding_ids.hpp"
#include "core/panels/panel_helper.hpp"
#include "core/panels/panel_interface.hpp"
#include "core/system_view/exit_popup.hpp"
#include "engine/ui/graphics/box.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/inspection.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/data/space_league/space_league_progress.hpp"
#include "game/offers/promo_panels.hpp"
#include "game/offers/system_skins.hpp"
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
    // The panel is loaded without being shown, so the picture can be read with no popup on screen.
    const Ref<Core::ExitPopup> popup = loader.LoadPanel().Result();
    // The address is copied into a string here because the node that it is read from belongs to
    // the panel, which is unloaded next.
    const std::string picture = popup->GetNode().Find("Picture/Icon")->RequireComponent<Image>().SpriteAddress();
    loader.UnloadPanel();
    return picture;
  }
  /// The error panel and the rate popup are the game's: the error's OK button and the rate popup's fading close.
  bool HaveTheGamesSkin() {
    auto& errors = Resolve<Core::IPanel>(Core::Ids::ErrorPanelId);
    auto& rate = Resolve<Core::IPanel>(Core::Ids::RateId);
    const Ref<Core::Panel> error = errors.LoadAnyPanel().Result();
    const Ref<Core::Panel> request = rate.LoadAnyPanel().Result();
    // All three signs must hold. They are reduced to one bool while both panels are still loaded,
    // since the nodes are not to be touched after the unloading below.
    const bool skinned = error->GetNode().GetComponent<Error::CustomErrorPanel>() && error->GetNode().Find("Body/Ok") &&
                         request->GetNode().GetComponent<Rate::ZovavodRatePopup>();
    errors.UnloadPanel();
    rate.UnloadPanel();
    return skinned;
  }
  bool IsSpacePromo() {
    auto& loader = Resolve<Core::IPanelOf<PromoNoAdsPanel>>("no_ads_screen_promo");
    const Ref<PromoNoAdsPanel> promo = loader.LoadPanel().Result();
    // The style of the box named Sign tells the two looks apart: "night_well" counts as space, and
    // any other style as the farm.
    const bool space = promo->GetNode().Find("Sign")->RequireComponent<Box>().StyleName() == "night_well";
    loader.UnloadPanel();
    return space;
  }
};

TEST_F(SystemPopupsLookTest, TheSystemPopupsAndPromosTakeTheSpaceLookInSpaceOutsideAnEventMode) {
  auto& space = Resolve<SpaceLeagueProgress>();
  auto& events = Resolve<TimeLimitedEventsProgress>();
  EXPECT_EQ(ExitPicture(), "sprites/figures/pig");
  EXPECT_FALSE(IsSpacePromo());

  // The flag stays on through the event changes below, so it is the event alone that brings the
  // pig back and the alien again.
  space.IsSpaceModeOn.Set(true);
  EXPECT_EQ(ExitPicture(), "icons/alien");
  EXPECT_TRUE(IsSpacePromo());
  // An event mode has its own look, and leaving it brings the space league's back.
  events.CurrentEvent.Set("wildwest");
  EXPECT_EQ(ExitPicture(), "sprites/figures/pig");
  // One event follows another with no gap between, which must not let the alien through.
  events.CurrentEvent.Set("christmas");
  EXPECT_EQ(ExitPicture(), "sprites/figures/pig");
  events.CurrentEvent.Set("");
  EXPECT_EQ(ExitPicture(), "icons/alien");

  space.IsSpaceModeOn.Set(false);
  EXPECT_EQ(ExitPicture(), "sprites/figures/pig");
  EXPECT_FALSE(IsSpacePromo());
}

TEST_F(SystemPopupsLookTest, TheErrorPanelAndTheRatePopupKeepTheGamesSkinInEitherLook) {
  auto& space = Resolve<SpaceLeagueProgress>();
  EXPECT_TRUE(HaveTheGamesSkin());
  space.IsSpaceModeOn.Set(true);
  EXPECT_TRUE(HaveTheGamesSkin()) << "in the space league";
  space.IsSpaceModeOn.Set(false);
  EXPECT_TRUE(HaveTheGamesSkin()) << "back from it";
}

TEST_F(SystemPopupsLookTest, APopupThatIsUpStaysInItsLookUntilItHides) {
  // Gives an empty string while the popup is hidden, so one comparison can check both the look and
  // the absence of the popup.
  const auto shownPicture = [] {
    const Node* icon = Inspection::FindVisible("ExitPopup/Picture/Icon");
    return icon ? icon->RequireComponent<Image>().SpriteAddress() : "";
  };
  auto& panels = Resolve<Core::PanelHelper>();
  Drive("key escape\nuntil ExitPopup/Cancel 10");
  // The flag changes under an open popup: the pig must stay, and the alien comes only with the
  // next opening, after Cancel has hidden this one.
  Resolve<SpaceLeagueProgress>().IsSpaceModeOn.Set(true);
  Drive("wait 1");
  EXPECT_EQ(shownPicture(), "sprites/figures/pig");
  EXPECT_TRUE(panels.IsAnyPopupShown());

  Drive("tap ExitPopup/Cancel\nwait 1");
  EXPECT_EQ(shownPicture(), "");
  EXPECT_FALSE(panels.IsAnyPopupShown());
  EXPECT_EQ(Events("exit_popup_shown").at(0)["result"], "cancel");
  Drive("key escape\nuntil ExitPopup/Cancel 10");
  EXPECT_EQ(shownPicture(), "icons/alien");
}

}  // namespace
}  // namespace Kelvane::Zovavod
