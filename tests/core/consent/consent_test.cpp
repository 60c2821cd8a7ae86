/*
 * Plays the consent flow in a running game through script commands and checks the stored answer,
 * the opened links and the reported events. The first tests cover the game's own popup, where
 * accepting waits for the click sound before the panel closes. Another swaps in the native dialog,
 * and the last two cover the Google form and how its outcome is reported.
 */
#include "core/common/binding_ids.hpp"
#include "core/consent/consent_platform.hpp"
#include "core/consent/gdpr_panel.hpp"
#include "core/consent/google_consent.hpp"
#include "core/profile/common_profile.hpp"
#include "core/social/social_config.hpp"
#include "engine/assets/assets.hpp"
#include "engine/async/time.hpp"
#include "engine/host/host.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Core {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ConsentTest : public GameTest {
 protected:
  // Waits until the popup is there before resolving its panel, and must be called again after a
  // quit to get the new session's panel.
  GdprPanelBase& ShownConsent() {
    Drive("consent ask\nuntil GdprPopup");
    return *Resolve<IPanelOf<GdprPanelBase>>(Ids::GdprId).GetPanel();
  }

  std::vector<Json> Journal(std::string_view name) {
    return Drive(fmt::format("journal {}", name))["lines"].get<std::vector<Json>>();
  }
};

TEST_F(ConsentTest, AcceptingClosesTheGamesPopupWithAppliedAtOnce) {
  ShownConsent().Accept();
  Drive("wait 1");
  EXPECT_EQ(Resolve<CommonProfile>().Gdpr.Value(), GdprState::Applied);
  EXPECT_FALSE(Drive("visible GdprPopup")["visible"].get<bool>());
}

// With a click that fades in over a second, the popup stays up and unanswered until the click's play has come to its
// end: the end of the fade for a clip that lasts longer, the clip's own end for the shipped click, which is shorter.
TEST_F(ConsentTest, AcceptingClosesTheGamesPopupOnceTheClickHasPlayed) {
  const struct {
    std::string Clip;
    double Seconds;
  } cases[] = {{"sounds/ui/wheel", 1.0}, {"sounds/ui/click", 0.09}};
  for (const auto& [clip, seconds] : cases) {
    // The installer runs at the next start, after this statement, so it holds its own copy of the
    // clip name. It must be added before the quit below to take part in that start.
    _installers.push_back([clip](Container&) {
      std::string config(Assets::Current().ReadFile("Configs/AudioConfig.json"));
      const std::string click = R"({"Name": "Click", "Sound": "sounds/ui/click", )";
      // The search text has to match the shipped config exactly; if it isn't found, replace throws
      // and the test fails instead of running with the unchanged click.
      config.replace(config.find(click), click.size(),
                     R"({"Name": "Click", "Provider": {"FadeInTime": 1}, "Sound": ")" + clip + R"(", )");
      Assets::Current().Provide("Configs/AudioConfig.json", config);
    });
    // Each case is a first start.
    Drive(R"(quit
write profiles/Common.json {"Version": "5.0.0"})");
    GdprPanelBase& popup = ShownConsent();
    // Being visible isn't enough: timing starts only once the panel has fully reached Show.
    ASSERT_TRUE(_session.RunUntil([&popup] { return popup.State().Value() == PanelState::Show; }, 3)) << clip;
    const double accepted = Time::UnscaledNow();
    popup.Accept();
    ASSERT_TRUE(_session.RunUntil([&popup] { return popup.State().Value() != PanelState::Show; }, 3)) << clip;
    const double closing = Time::UnscaledNow() - accepted;
    // For the long clip the popup must begin to close between 0.99 and 1.05 seconds after the
    // accept, for the shipped click between 0.08 and 0.14.
    EXPECT_GT(closing, seconds - 0.01) << clip;
    EXPECT_LT(closing, seconds + 0.05) << clip;
    // The answer isn't stored yet when closing begins; it is Applied once the panel has had time
    // to close.
    EXPECT_EQ(Resolve<CommonProfile>().Gdpr.Value(), GdprState::NotAsked) << clip;
    Drive("wait 1");
    EXPECT_EQ(Resolve<CommonProfile>().Gdpr.Value(), GdprState::Applied) << clip;
    EXPECT_FALSE(Drive("visible GdprPopup")["visible"].get<bool>()) << clip;
    // Removed so that the next case patches the shipped config alone, without this case's
    // replacement in front of it.
    _installers.pop_back();
  }
}

TEST_F(ConsentTest, ALinkOpensItsPageBehindAFrameOfLockedInputAndThePopupStays) {
  GdprPanelBase& popup = ShownConsent();
  Drive("wait 1");
  popup.OpenLink("terms");
  // Any link name other than "terms" leads to the privacy policy, which is why it is the second
  // page in the journal.
  popup.OpenLink("anything else");
  Drive("wait 0.2");
  const auto& social = Resolve<SocialConfig>();
  EXPECT_THAT(Journal("links"),
              ElementsAre(Json{{"url", social.TermsOfUseLinkAndroid}}, Json{{"url", social.PrivacyPolicyLinkAndroid}}));
  EXPECT_TRUE(Drive("visible GdprPopup/Agree")["visible"].get<bool>());
  EXPECT_EQ(Resolve<CommonProfile>().Gdpr.Value(), GdprState::NotAsked);
}

TEST_F(ConsentTest, TheNativeDialogGetsAnchoredLinksAndItsAcceptAnswersApplied) {
  // Replaces the popup's template, so the same request ends in the native dialog, with no call to
  // Accept in the test.
  Provide("templates/popups/gdpr.json", R"({"name": "GdprPopup", "components": {"NativeGdprPanel": {}}})");
  Drive("consent ask\nwait 3");
  EXPECT_EQ(Resolve<CommonProfile>().Gdpr.Value(), GdprState::Applied);
  const std::vector<Json> calls = Journal("java");
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front()["method"], "showPopup");
  EXPECT_THAT(calls.front()["detail"].get<std::string>(),
              HasSubstr(R"(<a href="terms">terms of use</a> and our <a href="privacy">privacy policy</a>)"));
}

TEST_F(ConsentTest, TheOutcomeCountsConsentFromElevenGrantedPurposes) {
  Drive("until-level");
  PreferenceStore& preferences = Host::Current().Preferences();
  const struct {
    std::string Purposes;
    std::string Outcome;
    // The number of purposes granted, as text: the second case has ten ones and a final zero,
    // which gives "10" and falls one short of consent.
    std::string Tech;
  } cases[] = {{"11111111111", "consent", "11"}, {"11111111110", "unknown", "10"}, {"", "unknown", "0"}};
  for (const auto& [purposes, outcome, tech] : cases) {
    // Clears the keys left by the previous case; the empty case relies on this, as it tests a key
    // that is absent and not one that holds an empty text.
    for (const std::string_view key : TcfKeys::All) preferences.DeleteKey(DesktopConsentPlatform::PreferenceKey(key));
    if (!purposes.empty()) {
      preferences.SetString(DesktopConsentPlatform::PreferenceKey(TcfKeys::PurposeConsents), purposes);
    }
    Resolve<GoogleConsent>().OnConsentShown(GoogleConsentShownEvent::SourceType::Settings);
    Drive("wait 0.1");
    EXPECT_EQ(Events("cmp_show").back(), (Json{{"outcome", outcome}, {"outcome_tech", tech}, {"source", "settings"}}))
        << purposes;
  }
}

TEST_F(ConsentTest, ASettingsRequestThatCannotLoadAFormShowsTheErrorAndALaterOneLoadsAFreshForm) {
  Drive("until-level\noffline on");
  auto& consent = Resolve<GoogleConsent>();
  consent.ShowPrivacyOptionsForm().Forget();
  // Ends shortly before the time-out, so the panel must still be hidden here and then appear
  // within the wait that follows.
  Drive("wait 9");
  EXPECT_FALSE(Drive("visible ErrorPanel")["visible"].get<bool>()) << "the spinner waits for the time-out";
  Drive("until ErrorPanel/Message 2");
  EXPECT_THAT(Drive("ui")["nodes"].dump(), HasSubstr("Something went wrong."));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Consent Information Updated with error: No network connection.")));

  Drive("tap ErrorPanel/Close\nwait 1\noffline off");
  // The failed request must not block this one or leave it with a stale form: back online, it has
  // to load a form that can be accepted.
  consent.ShowPrivacyOptionsForm().Forget();
  Drive("until ConsentForm/Accept\ntap ConsentForm/Accept\nwait 1");
  EXPECT_EQ(Events("cmp_show").back(), (Json{{"outcome", "consent"}, {"outcome_tech", "64"}, {"source", "settings"}}));
}

}  // namespace
}  // namespace Kelvane::Core
