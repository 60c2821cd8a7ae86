/*
 * Drives the running game with scripted commands and checks the campaign spots it asks for, along
 * with the texts, services, wallet and popup that those campaigns rely on. A test first brings the
 * game to a level, then reads the plugin's journal through Asked() or looks at a bound service.
 * Asked() moves a cursor held by the fixture, so what one call has returned is absent from the
 * next. Tests that span two runs of the game in one session depend on this to tell the spots of
 * the later start from those of the first.
 */
#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/campaigns/tovrik_initializer.hpp"
#include "core/campaigns/tovrik_service.hpp"
#include "core/common/user_info.hpp"
#include "core/marketing/campaign_runner.hpp"
#include "core/marketing/tovrik_config.hpp"
#include "core/profile/common_profile.hpp"
#include "core/system_view/system_view.hpp"
#include "core/wallet/wallet.hpp"
#include "core/widgets/canvas_fitting.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"
#include "sdk/presenter/tovrik_presenter.hpp"
#include "sdk/tovrik_manager.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// The game against the desktop's marketing plugin and its shipped campaigns.
class CampaignSpotsTest : public GameTest {
 protected:
  /// Each spot asked of the plugin since the last call, with its parameters, and the campaign that answered.
  std::vector<std::string> Asked() {
    std::vector<std::string> spots;
    // The journal comes back whole each time, so the loop starts at the cursor rather than at
    // zero.
    const Json lines = Drive("journal tovrik-plugin")["lines"];
    for (size_t index = _seen; index < lines.size(); ++index) {
      const Json& line = lines[index];
      // Calls of other methods and requests whose third argument is true are left out of the
      // result.
      if (line["method"] != "provideCampaignFor" || line["args"][2] == true) continue;
      // An entry reads as spot, parameters and, if there was an answer, the campaign:
      // "consent_given {}" or "session_start {...} -> comeback_gift".
      std::string spot = line["args"][0].get<std::string>() + " " + line["args"][1].get<std::string>();
      if (line.contains("answer")) spot += " -> " + line["answer"].get<std::string>();
      spots.push_back(spot);
    }
    // The cursor moves past the skipped lines too, so they are not looked at again.
    _seen = lines.size();
    return spots;
  }

  size_t _seen = 0;
};

TEST_F(CampaignSpotsTest, EveryProductTheStoreSellsHasANameInBothLanguages) {
  const Json campaigns = Drive("asset streaming/Tovrik/campaigns.json")["document"];
  const Json& prices = campaigns["store"]["prices"];
  std::map<std::string, Json> texts;
  for (const char* language : {"en", "de"})
    texts[language] = Drive(fmt::format("asset texts/{}/offers.json", language))["document"];
  int sold = 0;
  for (const Json& campaign : campaigns["campaigns"]) {
    for (const Json& product : campaign.value("products", Json::array())) {
      // A product without a price is not sold by the store and needs no name.
      if (!prices.contains(product["id"].get<std::string>())) continue;
      ++sold;
      const std::string title = product["payout"].value("title", "");
      EXPECT_FALSE(title.empty()) << product["id"] << " of " << campaign["name"];
      for (const auto& [language, document] : texts)
        EXPECT_TRUE(title.empty() || document.contains(title)) << title << " in " << language;
    }
  }
  // Without this count the test would pass on an empty campaign list or on ids that match no
  // price.
  EXPECT_GT(sold, 10);
}

TEST_F(CampaignSpotsTest, AnInstallAsksForConsentOnceAndEveryLaterStartTellsTheTimeAway) {
  Drive("until-level");
  // This call also uses up the spots of the first run; otherwise its consent_given would still be
  // in the list checked after the restart.
  EXPECT_THAT(Asked(), Contains("consent_given {}"));
  EXPECT_TRUE(Resolve<Core::ICampaignRunner>().SessionStarted());

  Drive("focus off\nwait 1\nquit\nclock 30\nuntil-level");
  const std::vector<std::string> asked = Asked();
  EXPECT_THAT(asked, Contains(testing::StartsWith(R"(session_start {"away_time":)")));
  EXPECT_THAT(asked, testing::Not(Contains("consent_given {}")));
  EXPECT_FALSE(Resolve<Core::CommonProfile>().PauseTime);
}

TEST_F(CampaignSpotsTest, TheAppBackInTheForegroundAsksTheHotSessionSpot) {
  Drive("until-level\nfocus off\nclock 30\nfocus on\nwait 0.1");
  EXPECT_THAT(Asked(), Contains(testing::StartsWith(R"(hot_session_start {"away_time":)")));
}

TEST_F(CampaignSpotsTest, TheSplashGoesOnlyOnceTheCampaignRunnerHasLoaded) {
  Drive("until-level");
  const auto& hider = Resolve<Core::StaticLogoHider>();
  const auto* runner = hider.Dependency<Core::TovrikService>();
  // An assertion that stops the test, because the pointer is dereferenced on the next line.
  ASSERT_NE(runner, nullptr);
  EXPECT_FALSE(Core::IsInitializing(runner->State()));
}

TEST_F(CampaignSpotsTest, TheSdkStartsWithTheServicesAndGivesTheUserAndTheSession) {
  Drive("until-level");
  EXPECT_EQ(Resolve<Core::UserInfo>().Id, Tovrik::TovrikManager::ClientId());
  EXPECT_EQ(Resolve<Core::TovrikInitializer>().Session().Value(), Tovrik::TovrikManager::SessionNumber());
  EXPECT_GE(Tovrik::TovrikManager::SessionNumber(), 1);
}

TEST_F(CampaignSpotsTest, TheSdksOverlayTakesTheOrderOfItsSettingsAndTheAppsCanvasSizes) {
  Drive("until-level");
  const Tovrik::TovrikPresenter& presenter = Tovrik::TovrikManager::Presenter();
  ASSERT_TRUE(presenter.Canvas);
  EXPECT_EQ(presenter.Canvas->Order, Resolve<Core::TovrikConfig>().CanvasSortingOrder);
  EXPECT_TRUE(presenter.GetNode().GetComponent<Core::CanvasRefResolutionApplier>());
}

TEST_F(CampaignSpotsTest, APlayerAwayForAWeekIsGivenTheComebackGift) {
  Drive("until-level");
  // Read before the second start, so that the gift is measured as a difference whatever the
  // starting balance is.
  const int hints = Resolve<Core::Wallet>().Currencies.Get("hint").Value();
  // 604800 seconds are 7 * 24 * 3600, exactly one week.
  Drive("focus off\nwait 1\nquit\nclock 604800\nuntil-level");
  // Both matchers must hold for the same entry: the session's start spot itself has to be answered
  // with the gift.
  EXPECT_THAT(Asked(),
              Contains(testing::AllOf(testing::StartsWith("session_start"), testing::EndsWith("-> comeback_gift"))));
  // The two hints are in the wallet before the popup is tapped; the claim below concerns the popup
  // and its event.
  EXPECT_EQ(Resolve<Core::Wallet>().Currencies.Get("hint").Value(), hints + 2);

  // The gift is claimed through the comeback popup, and the claim is reported.
  Drive("until ClaimComebackRewardsPanel 10\nuntil ContinueButtonPopup/Continue 10\ntap ContinueButtonPopup/Continue");
  // The rewards fly off before the popup goes.
  Drive("wait 5");
  EXPECT_EQ(Events("comeback_gift_claimed").size(), 1);
  EXPECT_EQ(Drive("visible ClaimComebackRewardsPanel")["visible"], false);
}

}  // namespace
}  // namespace Kelvane::Zovavod
