/*
 * Plays refill campaigns in a running level and checks what their popups show and how their
 * requests end. The fixture loads a plan of three campaigns, a test starts one by its spot, and
 * scripted commands move the game on until the popup can be read, tapped and closed. A request
 * lasts as long as its popup, so its result is read after the closing tap. The last test leaves
 * campaigns aside and sets up two promo views built from JSON.
 */
#include <nlohmann/json.hpp>

#include "core/localization/localizer.hpp"
#include "core/panels/panel_interface.hpp"
#include "core/services/service.hpp"
#include "engine/animation/skeleton_animation.hpp"
#include "engine/scene/template.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"
#include "game/campaigns/tovrik_service_wrapper.hpp"
#include "game/offers/boosters_promo_views.hpp"
#include "game/offers/free_arrow.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

using Core::CampaignResult;
using testing::Contains;
using testing::HasSubstr;

/// A store refill, a video refill with the arrow, and a refill that pays no booster.
constexpr std::string_view Plan = R"({"campaigns": [
  {"name": "pack", "type": "InApp", "spots": ["pack_spot"], "screen": {"type": "Custom", "id": "inapp_screen"},
   "products": [{"id": "pack", "type": "Consumable", "payout": {"items": [{"bonus": "hint", "count": 3}]}}]},
  {"name": "free", "type": "RewardedVideo", "spots": ["free_spot"], "screen": {"type": "Custom", "id": "free_arrow_reward_screen"},
   "products": [{"id": "free", "type": "Rewarded", "count": 1, "payout": {"items": [{"bonus": "shuffle", "count": 1}]}}]},
  {"name": "odd", "type": "InApp", "spots": ["odd_spot"], "screen": {"type": "Custom", "id": "inapp_screen"},
   "products": [{"id": "odd", "type": "Consumable", "payout": {"items": [{"bonus": "pebbles", "count": 3}]}}]}
], "offers": [], "store": {"currency": "EUR", "prices": {"pack": "0.99", "odd": "0.99"}}})";

/// Keeps the last value of each crash key.
struct CrashKeys final : Core::ICrashHandler {
  void HandleException(const std::exception_ptr&, const std::string&) override {}
  void SetCustomKey(const std::string& key, const std::string& value) override { Keys[key] = value; }
  std::map<std::string, std::string> Keys;
};

class RefillPopupsTest : public GameTest {
 protected:
  // The replacement goes in from the constructor, which GoogleTest runs before SetUp, so keys
  // written while the level loads land here too.
  RefillPopupsTest() { Replace<Core::ICrashHandler>(_crashKeys); }

  void SetUp() override {
    Drive("until-level");
    // Commands in a script are split by line breaks, so the plan is parsed and dumped to get it
    // onto one line.
    Drive("campaigns " + Json::parse(Plan).dump());
  }

  // Hands back the running task without waiting for it; the tests drive the game on before they
  // look at its result.
  Task<CampaignResult> Request(const std::string& spot) {
    return Resolve<TovrikServiceWrapper>().RequestCampaign(spot);
  }

  template <class T>
  T& Shown(std::string_view id) {
    // The panel is dereferenced unchecked, so call this once the popup is up, as after an until
    // command.
    return *Resolve<Core::IPanelOf<T>>(id).GetPanel();
  }

  CrashKeys _crashKeys;
};

TEST_F(RefillPopupsTest, AStoreRefillShowsItsBoosterAndAmountTheSameEveryTime) {
  // Empty on the first showing, which has nothing to compare with; the second must match the
  // first. An offset added anew at each showing would move the header by one more offset.
  std::optional<Vec3> position;
  for (int showing = 0; showing < 2; ++showing) {
    const Task<CampaignResult> request = Request("pack_spot");
    Drive("until RefillInAppPopup/Body/Take 5\nwait 1");
    auto& popup = Shown<SingleBoosterRefillPopup>("inapp_screen");
    EXPECT_EQ(popup.CurrentBonusType, BonusType::Hint);
    // The popup read its products through the wrapper, which leaves its step in the crash keys.
    EXPECT_EQ(_crashKeys.Keys[std::string(TovrikServiceWrapper::CrashKey)], "GetProductsDefsFor;pack;InApp;;");
    // The pack pays hint with count 3, so the title carries hint's localized name and x3.
    EXPECT_EQ(popup.Title()->GetText(), "Saucer <color=#FFD700><size= 100>x3</size></color>");
    EXPECT_EQ(Drive("visible RefillInAppPopup/Body/Header/Figure/Hint")["visible"], true);
    EXPECT_EQ(Drive("visible RefillInAppPopup/Body/Header/Figure/Shuffle")["visible"], false);
    // The saucer's header stands off its place by its offset, once however often the kept popup shows.
    const Vec3 now = popup.GetNode().Find("Header")->LocalPosition();
    if (position) EXPECT_EQ(now, *position);
    position = now;
    Drive("tap RefillInAppPopup/Body/Close\nwait 1");
    ASSERT_TRUE(request.IsCompleted());
    EXPECT_EQ(request.Result(), CampaignResult::Declined);
  }
}

TEST_F(RefillPopupsTest, ARefillThatPaysNoBoosterIsNotShown) {
  // The odd campaign uses the same screen as the pack but pays pebbles, so the request ends as
  // Failed with no tap, unlike the Declined of a popup closed by the player.
  const Task<CampaignResult> request = Request("odd_spot");
  Drive("wait 1");
  ASSERT_TRUE(request.IsCompleted());
  EXPECT_EQ(request.Result(), CampaignResult::Failed);
  EXPECT_EQ(Drive("visible RefillInAppPopup")["visible"], false);
  TakeErrors();
}

TEST_F(RefillPopupsTest, TheArrowFliesInHidesAtATapAndGoesWithThePopup) {
  // With no ad to serve, Take does not finish the request, and the popup is still there for the
  // Close tap at the end.
  Drive("ads no-fill");
  const Task<CampaignResult> request = Request("free_spot");
  Drive("until RefillFreeArrowPopup/Body/Take 5\nwait 2");
  Node& arrow = *Shown<SingleBoosterRefillWithFreePopup>("free_arrow_reward_screen").GetNode().Find("Arrow");
  ASSERT_TRUE(arrow.IsActive());
  const Vec3 settled = arrow.LocalPosition();

  // The tap hides it; the step that starts at once brings it back from its start.
  Drive("tap RefillFreeArrowPopup/Body/Take");
  EXPECT_TRUE(arrow.IsActive());
  EXPECT_GT(arrow.LocalPosition().x, settled.x + 100);

  Drive("wait 12\nforget-errors\nads fill\ntap RefillFreeArrowPopup/Body/Close\nwait 1");
  EXPECT_FALSE(arrow.IsActive());
  TakeErrors();
}

TEST_F(RefillPopupsTest, PromoViewsNameTheirBoostersOrOfferThemFree) {
  const Json document = Json::parse(R"({"name": "Views", "children": [
    {"name": "One", "components": {"OneBoosterPromoView": {"_boosterIcon": "#OneIcon", "_boosterText": "#OneText"}},
     "children": [{"name": "OneIcon", "image": "icons/gift"}, {"name": "OneText", "text": ""}]},
    {"name": "Two", "components": {"TwoBoostersPromoView": {"_boosterIcon1": "#Icon1", "_boosterIcon2": "#Icon2", "_boostersText": "#TwoText"}},
     "children": [{"name": "Icon1", "image": "icons/gift"}, {"name": "Icon2", "image": "icons/gift"}, {"name": "TwoText", "text": ""}]}
  ]})");
  Node& views = Instantiate(*Template::Parse(document, "views"), World::Current().ActiveScene().Root());
  auto& one = *views.Find("One")->GetComponent<Boosters::OneBoosterPromoView>();
  auto& two = *views.Find("Two")->GetComponent<Boosters::TwoBoostersPromoView>();
  Text& oneText = *views.Find("OneText")->GetComponent<Text>();
  Text& twoText = *views.Find("TwoText")->GetComponent<Text>();
  const auto& localizer = Resolve<Core::ILocalizer>();
  one.SetLocalizer(localizer);
  two.SetLocalizer(localizer);
  const Asset<BoostersSetup> setup("offers/boosters_setup");
  using enum BonusType;

  // Types and counts pair up by position: Hint with 2 and Shuffle with 5 give the two lines.
  two.Setup(*setup, {Hint, Shuffle}, {2, 5}, /*isAd=*/false);
  EXPECT_EQ(twoText.GetText(), "2 Saucer\n5 Tornado");
  EXPECT_EQ(twoText.Alignment.x, 0);
  // The same boosters and counts as before: isAd alone swaps the list for the free text and
  // centres it.
  two.Setup(*setup, {Hint, Shuffle}, {2, 5}, /*isAd=*/true);
  EXPECT_EQ(twoText.GetText(), "Free boosters");
  EXPECT_EQ(twoText.Alignment.x, 0.5f);

  // Set by the test so that a change would show: the single view's ad text must leave the
  // alignment alone, while its named text resets it to 0.
  oneText.Alignment.x = 1;
  one.Setup(*setup, {NightLamp}, {3}, /*isAd=*/true);
  EXPECT_EQ(oneText.GetText(), "Free boosters");
  EXPECT_EQ(oneText.Alignment.x, 1);
  one.Setup(*setup, {NightLamp}, {3}, /*isAd=*/false);
  EXPECT_EQ(oneText.GetText(), "Get Lamp x3");
  EXPECT_EQ(oneText.Alignment.x, 0);
  EXPECT_EQ(views.Find("OneIcon")->GetComponent<Image>()->SpriteAddress(), "icons/booster_lamp");

  // This view needs two boosters; one type with one count is refused with an exception.
  EXPECT_THROW(two.Setup(*setup, {Hint}, {2}, false), ArgumentError);
}

}  // namespace
}  // namespace Kelvane::Zovavod
