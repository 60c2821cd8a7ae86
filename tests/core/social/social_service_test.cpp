/*
 * Plays the rate, support, mail and share flows in a running game through scripted taps and waits.
 * A flow returns a task, and the tests compare its result with the journals of what was handed to
 * the platform and with the analytics events. RateUsAccepted picks the way: while it is false a
 * request shows the review prompt, afterwards the popup, whose close button leads on to the
 * support offer. Social restarts the game first, so the tests set that flag after calling it.
 */
#include "core/social/social_service.hpp"

#include "core/profile/common_profile.hpp"
#include "core/social/social_config.hpp"
#include "engine/async/frame_loop.hpp"
#include "engine/host/files.hpp"
#include "engine/host/host.hpp"
#include "engine/render/bitmap.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Core {
namespace {

using Result = RateReviewShownEvent::Result;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(SocialServiceNames, AShareTargetIsShortenedToItsPackageWithoutTheFirstSegment) {
  const struct {
    // The target is cut at the slash, then loses its first segment: "com.whatsapp.android/..."
    // becomes "com.whatsapp.android" and then "whatsapp.android". A package without a dot stays
    // whole, and so does a target with nothing before the slash.
    std::string Target, Short;
  } cases[] = {{"com.whatsapp.android/com.whatsapp.ContactPicker", "whatsapp.android"},
               {"com.example/.Share", "example"},
               {"clipboard", "clipboard"},
               {"plain/Activity", "plain"},
               {"/Activity", "/Activity"},
               {"", ""}};
  for (const auto& [target, expected] : cases) EXPECT_EQ(SocialService::ShortShareTarget(target), expected) << target;
}

TEST(SocialServiceNames, TheMailLinkEscapesSpacesAsPercentTwentyAndAPlusAsItsCode) {
  // A plus is not read as a space in a mail link, so spaces need %20, and a real plus is escaped
  // to keep the two apart. The line break becomes %0D%0A.
  EXPECT_EQ(SocialService::MailLink("help@example.com", "Two Words", "a+b\r\nc"),
            "mailto:help@example.com?subject=Two%20Words&body=a%2Bb%0D%0Ac");
}

/// A phone on which no mail app takes the support mail.
class NoMailApp final : public IMailClient {
 public:
  void Compose(const std::string& address, std::function<void(bool)> onDone) override {
    Addresses.push_back(address);
    // The answer comes from the frame loop after Compose has returned, so the flow has to wait for
    // it. The callback is captured by value because the parameter is gone by then.
    FrameLoop::Post([onDone] { onDone(false); });
  }
  std::vector<std::string> Addresses;
};

class SocialServiceTest : public GameTest {
 protected:
  // Restarts the game and waits for its Play button before resolving the service. A test that
  // restarts again resolves it anew.
  SocialService& Social() {
    Drive("restart --level 30\nuntil Play");
    return Resolve<SocialService>();
  }
  std::vector<Json> Journal(std::string_view name) {
    return Drive(fmt::format("journal {}", name))["lines"].get<std::vector<Json>>();
  }
  bool Visible(std::string_view name) { return Drive(fmt::format("visible {}", name))["visible"].get<bool>(); }
};

TEST_F(SocialServiceTest, AFirstRateRequestGoesStraightToTheReviewPromptAndLaterOnesToThePopupAndTheStore) {
  SocialService& social = Social();
  auto first = social.OpenRateUsPopup();
  Drive("until ReviewPrompt/Submit");
  EXPECT_FALSE(Visible("RatePopup"));
  // Set as soon as the prompt is up, before anything is submitted, so the next request takes the
  // popup even if the player never answers.
  EXPECT_TRUE(Resolve<CommonProfile>().RateUsAccepted.Value());
  Drive("tap ReviewPrompt/Submit\nwait 1");
  ASSERT_TRUE(first.IsCompleted());
  EXPECT_EQ(first.Result(), Result::StoreOpen);
  EXPECT_THAT(Journal("review-prompt"),
              ElementsAre(Json{{"call", "requestReviewFlow"}}, Json{{"call", "launchReviewFlow"}},
                          Json{{"call", "answer"}, {"detail", "submitted"}}));
  // The prompt also reports StoreOpen, but it opens no store link; only the popup's button does.
  EXPECT_THAT(Journal("links"), testing::IsEmpty());

  auto second = social.OpenRateUsPopup();
  Drive("until RatePopup/Rate\ntap RatePopup/Rate\nwait 1");
  ASSERT_TRUE(second.IsCompleted());
  EXPECT_EQ(second.Result(), Result::StoreOpen);
  EXPECT_THAT(Journal("links"), ElementsAre(Json{{"url", "market://details?id=com.kelvane.zovavod"}}));
  EXPECT_THAT(Events("rate_review_shown"), ElementsAre(Json{{"result", "store_open"}}, Json{{"result", "store_open"}}));
}

TEST_F(SocialServiceTest, TheRatePopupsCloseButtonWaitsForTheDelayAndClosingOffersSupportWhichOpensTheMail) {
  SocialService& social = Social();
  // Skips the review prompt, so that the first request already shows the popup.
  Resolve<CommonProfile>().RateUsAccepted.Set(true);
  auto rating = social.OpenRateUsPopup();
  Drive("until RatePopup/Rate\nwait 2");
  // After 2 seconds the button is still inert, and at 3.5 seconds it can be tapped: the delay ends
  // between these two.
  EXPECT_EQ(Drive("visible RatePopup/Close")["tappable"], false) << "transparent and inert until its time";
  Drive("wait 1.5");
  EXPECT_EQ(Drive("visible RatePopup/Close")["tappable"], true);
  Drive("tap RatePopup/Close\nuntil SupportPopup/Support\ntap SupportPopup/Support\nwait 1");
  ASSERT_TRUE(rating.IsCompleted());
  EXPECT_EQ(rating.Result(), Result::MailOpen);
  EXPECT_THAT(Events("contact_us_tapped"), ElementsAre(Json{{"source", "rate_review"}}));
  const std::vector<Json> links = Journal("links");
  ASSERT_EQ(links.size(), 1u);
  EXPECT_THAT(links[0]["url"].get<std::string>(), testing::StartsWith("mailto:support@kelvane.com?subject=Zovavod"));

  // Like its close button, the back key waits for the delay; then it is a no too, and declining support ends the
  // flow.
  auto again = social.OpenRateUsPopup();
  // The first escape comes at once and must leave the popup open. The second comes after 3.5
  // seconds in all and counts as closing.
  Drive("until RatePopup/Rate\nkey escape\nwait 1");
  EXPECT_TRUE(Visible("RatePopup/Rate"));
  Drive("wait 2.5\nkey escape\nuntil SupportPopup/Cancel\ntap SupportPopup/Cancel\nwait 1");
  ASSERT_TRUE(again.IsCompleted());
  EXPECT_EQ(again.Result(), Result::Closed);
  // One event for each finished flow, with the result that its task gave.
  EXPECT_THAT(Events("rate_review_shown"), ElementsAre(Json{{"result", "mail_open"}}, Json{{"result", "closed"}}));
}

TEST_F(SocialServiceTest, ARequestWhileTheFlowRunsStartsNothingAndTheFlowGoesOn) {
  SocialService& social = Social();
  Resolve<CommonProfile>().RateUsAccepted.Set(true);
  auto rating = social.OpenRateUsPopup();
  Drive("until RatePopup/Rate");
  // The refused request completes at once with Closed, the same result as declining support, and
  // the popup that is already open still answers the first task.
  auto twice = social.OpenRateUsPopup();
  ASSERT_TRUE(twice.IsCompleted());
  EXPECT_EQ(twice.Result(), Result::Closed);
  Drive("tap RatePopup/Rate\nwait 1");
  ASSERT_TRUE(rating.IsCompleted());
  EXPECT_EQ(rating.Result(), Result::StoreOpen);
  // Once the flow has ended, a request starts it again.
  auto later = social.OpenRateUsPopup();
  Drive("until RatePopup/Rate\ntap RatePopup/Rate\nwait 1");
  ASSERT_TRUE(later.IsCompleted());
  EXPECT_EQ(later.Result(), Result::StoreOpen);
}

TEST_F(SocialServiceTest, WithoutAMailAppTheAlertTellsTheAddressAndTheFlowReportsMailNotFound) {
  NoMailApp mail;
  // In place before Social restarts the game and resolves the service.
  Replace<IMailClient>(mail);
  SocialService& social = Social();
  Resolve<CommonProfile>().RateUsAccepted.Set(true);
  auto rating = social.OpenRateUsPopup();
  Drive(
      "until RatePopup/Close 5\ntap RatePopup/Close\nuntil SupportPopup/Support\ntap SupportPopup/Support\nuntil "
      "ContactUsAlert/Ok");
  EXPECT_THAT(Drive("ui")["nodes"].dump(), HasSubstr("Please write to us at support@kelvane.com."));
  // The mail client has already refused, but the result is held back until the player confirms the
  // alert with the address.
  EXPECT_FALSE(rating.IsCompleted()) << "the flow waits for the alert";
  Drive("tap ContactUsAlert/Ok\nwait 1");
  ASSERT_TRUE(rating.IsCompleted());
  EXPECT_EQ(rating.Result(), Result::MailNotFound);
  EXPECT_EQ(mail.Addresses.size(), 1u);
}

TEST_F(SocialServiceTest, AShareIsLoggedWithItsTargetAndARatePopupKeepsItsOwnTitleWithoutATranslation) {
  SocialService& social = Social();
  auto share = social.OpenShareApp();
  Drive("wait 0.1");
  ASSERT_TRUE(share.IsCompleted());
  EXPECT_EQ(share.Result(), ShareResult::Shared);
  // The event carries the shortened target, while the journal holds the text that was shared,
  // taken from the config.
  EXPECT_THAT(Events("sharing_tapped"), ElementsAre(Json{{"result", "clipboard"}, {"source", "settings"}}));
  EXPECT_THAT(Journal("share"), ElementsAre(Json{{"text", Resolve<SocialConfig>().ShareLinkAndroid}, {"file", ""}}));

  Resolve<CommonProfile>().RateUsAccepted.Set(true);
  // This popup asks for a title key that has no translation, so the text from the template has to
  // stay, neither emptied nor replaced by the key. It is provided before the restart and shown by
  // the game that starts after it.
  Provide("templates/system/rate_popup.json",
          R"({"extends": "templates/panels/popup", "name": "RatePopup", "overrides": {"Title": {"text": "Built in"}},
              "components": {"RatePopup": {"_titleKey": "no.such.key", "_titleLabel": "#Title", "_closeButtons": ["#Close"],
                                           "_rateButton": "#Close"}}})");
  Drive("restart --level 30\nuntil Play");
  // Nobody answers this popup, so its task is let go.
  Resolve<SocialService>().OpenRateUsPopup().Forget();
  Drive("until RatePopup/Title");
  EXPECT_THAT(Drive("ui")["nodes"].dump(), HasSubstr("Built in"));
}

TEST_F(SocialServiceTest, APictureOrAFileGoesWithTheShareLink) {
  SocialService& social = Social();
  Bitmap picture({4, 3}, PixelFormat::Rgba, 255);
  const std::filesystem::path file = Host::Current().DataFolder() / "level.json";
  // Three shares start without waiting for each other: a picture, a file and an empty path. The
  // journal lists them in this order.
  const Task<ShareResult> shares[] = {social.OpenShareApp(picture), social.OpenShareApp(file),
                                      social.OpenShareApp(std::filesystem::path())};
  Drive("wait 0.1");
  for (const Task<ShareResult>& share : shares) EXPECT_EQ(share.Result(), ShareResult::Shared);
  const std::vector<Json> journal = Journal("share");
  ASSERT_EQ(journal.size(), 3u);
  // The picture has no file of its own, so the service writes one. Decoding it back to 4 by 3
  // shows that it is a complete image and not just a name.
  const std::filesystem::path image = journal[0]["file"].get<std::string>();
  EXPECT_EQ(image.filename(), "Image.png");
  EXPECT_EQ(Bitmap::Decode(Files::ReadText(image).value_or("")).Size(), IVec2(4, 3));
  EXPECT_EQ(journal[1]["file"], file.string());
  EXPECT_EQ(journal[2]["file"], "") << "an empty path attaches nothing";
  for (const Json& line : journal) EXPECT_EQ(line["text"], Resolve<SocialConfig>().ShareLinkAndroid);
}

}  // namespace
}  // namespace Kelvane::Core
