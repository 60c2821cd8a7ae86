/*
 * Shows the system popups inside a running level and checks how they behave and how they close. A
 * test loads a panel or requests its campaign, drives time and taps by script, and then reads the
 * nodes, the result of the showing, the profile or the logged events. Waits stand between an
 * action and its check because the popups change as frames run.
 */
#include "game/offers/system_skins.hpp"

#include "core/ads/ads_countdown_panel.hpp"
#include "core/common/binding_ids.hpp"
#include "core/creatives/email_popup.hpp"
#include "core/marketing/tovrik_config.hpp"
#include "core/panels/error_panel.hpp"
#include "core/panels/panel_interface.hpp"
#include "core/social/social_popups.hpp"
#include "engine/ui/controls/button.hpp"
#include "game/campaigns/tovrik_service_wrapper.hpp"
#include "game/data/offers/lto_profile.hpp"
#include "game/ui/widgets/auto_show_popup_sound_handler.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

using Core::ErrorPanel;
using testing::SizeIs;

class SystemSkinsTest : public GameTest {
 protected:
  void SetUp() override { Drive("until-level"); }

  // Asks by node path. get<bool> throws when the reply holds no boolean, so a bad reply fails the
  // test instead of passing for hidden.
  bool Visible(std::string_view name) { return Drive("visible " + std::string(name))["visible"].get<bool>(); }
};

TEST_F(SystemSkinsTest, TheErrorPopupOffersOkWithoutRetryAndSoundsOnlyForBonusErrors) {
  auto& errors = Resolve<Core::IPanelOf<ErrorPanel>>();
  // The first two models enable no action button, so Ok is expected in place of Retry; the third
  // enables it and expects silence.
  const struct {
    ErrorPanel::ErrorModel Model;
    bool Retry, Sound;
  } cases[] = {
      {{.Type = ErrorPanel::ErrorType::Failed, .DescriptionKey = ErrorPanel::BonusAlreadyClaimedKey}, false, true},
      {{.Type = ErrorPanel::ErrorType::Failed, .DescriptionKey = ErrorPanel::BonusNotAvailableKey}, false, true},
      {{.Type = ErrorPanel::ErrorType::NoInternet,
        .DescriptionKey = ErrorPanel::NoInternetKey,
        .ActionButtonEnabled = true,
        .ActionButtonKey = "retry"},
       true,
       false},
  };
  for (const auto& test : cases) {
    const Ref<ErrorPanel> panel = errors.LoadPanel().Result();
    const Task<ErrorPanel::Result> shown = panel->ShowAndWaitForResult(test.Model);
    Drive("wait 1");
    EXPECT_EQ(Visible("ErrorPanel/Retry"), test.Retry) << test.Model.DescriptionKey;
    EXPECT_EQ(Visible("ErrorPanel/Ok"), !test.Retry) << test.Model.DescriptionKey;
    EXPECT_EQ(panel->GetNode().GetComponent<AutoShowPopupSoundHandler>()->EnableSound, test.Sound);
    // Ok is just another way to close: both taps must give Closed.
    Drive(test.Retry ? "tap ErrorPanel/Close\nwait 1" : "tap ErrorPanel/Ok\nwait 1");
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_EQ(shown.Result(), ErrorPanel::Result::Closed);
  }
}

TEST_F(SystemSkinsTest, TheOkButtonFollowsTheRetryButtonWhileTheErrorShows) {
  const Ref<ErrorPanel> panel = Resolve<Core::IPanelOf<ErrorPanel>>().LoadPanel().Result();
  panel->Show(ErrorPanel::ErrorModel{.DescriptionKey = ErrorPanel::BonusLinkNotUsedKey});
  Drive("wait 1");
  Node& retry = panel->GetActionButton().GetNode();
  EXPECT_TRUE(Visible("ErrorPanel/Ok"));
  // The node is switched directly, with no new model, so Ok has to watch Retry while the panel
  // shows and not just when it opens.
  retry.SetActive(true);
  Drive("wait 0.1");
  EXPECT_FALSE(Visible("ErrorPanel/Ok"));
  retry.SetActive(false);
  Drive("wait 0.1");
  EXPECT_TRUE(Visible("ErrorPanel/Ok"));
}

TEST_F(SystemSkinsTest, TheEmailOfferStaysWhenDeclinedAndGoesWhenTheGameClosesThePopup) {
  Drive(
      R"(campaigns {"campaigns": [{"name": "email_capture", "type": "Bonus", "spots": ["email_spot"], "screen": {"type": "Custom", "id": "email_creative"}, "products": [{"id": "email_bonus", "type": "Bonus", "payout": {"items": []}}]}]})");
  auto& profile = Resolve<LtoProfile>();
  auto& emails = Resolve<Core::IPanelOf<Core::EmailPopup>>(Core::Ids::EmailId);
  // The button and the escape key are the player's ways out; both must leave the offer's flag on.
  for (const char* close : {"tap EmailPopup/Close", "key escape"}) {
    const Task<Core::CampaignResult> request = Resolve<TovrikServiceWrapper>().RequestCampaign("email_spot");
    Drive("until EmailPopup/Send 5\n" + std::string(close) + "\nwait 1");
    EXPECT_TRUE(profile.ShowEmailCollectorLto.Value()) << close;
  }

  const Task<Core::CampaignResult> request = Resolve<TovrikServiceWrapper>().RequestCampaign("email_spot");
  Drive("until EmailPopup/Send 5");
  // The same popup closed from code, without a tap, is what clears the flag. GetPanel is
  // dereferenced, so the until above has to come first.
  emails.GetPanel()->HideWithResult(Core::CreativePanelResult::Closed);
  Drive("wait 1");
  EXPECT_FALSE(profile.ShowEmailCollectorLto.Value());
}

TEST_F(SystemSkinsTest, TheAdCountdownReportsOncePerShowing) {
  auto& countdowns = Resolve<Core::IPanelOf<Core::AdsCountdownPanel>>(Core::TovrikConfig::InterCountdownPanel);
  // Counting from 1 makes the loop variable the expected total: one event after the first showing,
  // two after the second. A report per tick would give more.
  for (int showing = 1; showing <= 2; ++showing) {
    const Ref<Core::AdsCountdownPanel> panel = countdowns.LoadPanel().Result();
    const Task<Core::PlainPopupResult> shown = panel->ShowAndWaitForResult({.Countdown = 2});
    // Longer than the countdown of 2, so the panel ends by itself without a tap.
    Drive("wait 4");
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_THAT(Events("ad_timer_shown"), SizeIs(showing));
  }
}

TEST_F(SystemSkinsTest, TheRatePopupsCloseButtonComesOnlyAfterItsDelay) {
  const Ref<Core::RatePopup> panel = Resolve<Core::IPanelOf<Core::RatePopup>>(Core::Ids::RateId).LoadPanel().Result();
  const Task<Core::RatePopupResult> shown = panel->ShowAndWaitForResult();
  // Index 0 is read below, so an empty list must stop the test here.
  ASSERT_THAT(panel->CloseButtons, SizeIs(1));
  Drive("wait 1");
  // Still there, but clear and inert, so that it can fade in rather than pop up.
  EXPECT_TRUE(panel->CloseButtons[0]->GetNode().IsActive());
  EXPECT_FALSE(panel->CloseButtons[0]->IsInteractable());
  // The button is inert 1 second in and usable after 4, so the delay has to end between the two.
  Drive("wait 3");
  EXPECT_TRUE(panel->CloseButtons[0]->IsInteractable());
  Drive("tap RatePopup/Close\nwait 1");
  ASSERT_TRUE(shown.IsCompleted());
  EXPECT_EQ(shown.Result(), Core::RatePopupResult::Closed);
}

}  // namespace
}  // namespace Kelvane::Zovavod
