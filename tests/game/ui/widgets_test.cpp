/*
 * Tests small interface pieces of the game, from pure decisions to animated widgets. The plain
 * tests call static functions with values made by hand. The fixture's tests build a node tree from
 * JSON, then tap it or advance the time in chosen amounts and read back positions, scales and
 * tints. Those amounts matter, because several expectations hold only in the middle of an
 * animation.
 */
#include "core/marketing/campaign_runner.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/ui/components.hpp"
#include "game/ui/tutorials/tutor_bubble.hpp"
#include "game/ui/widgets/booster_badge.hpp"
#include "game/ui/widgets/button_shake_animation.hpp"
#include "game/ui/widgets/switch_toggle.hpp"
#include "game/ui/widgets/ui_pointer_targets.hpp"
#include "tests/support/interface_test.hpp"

namespace Kelvane::Zovavod {
namespace {

class GameWidgetsTest : public InterfaceTest {
 protected:
  // The component names in the JSON trees are looked up in this registry, so the game's own have
  // to be registered before a test shows its tree.
  GameWidgetsTest() { RegisterUiComponents(_world.Registry()); }
};

TEST(BoosterBadge, AVideoWithNoScreenOfItsOwnIsTakenForOneOfEitherKind) {
  const auto video = [](Tovrik::CampaignType type, Tovrik::ScreenType screen) {
    auto campaign = std::make_shared<Tovrik::RewardedVideoCampaign>();
    campaign->Type = type;
    campaign->Screen.Type = screen;
    return std::optional(Core::CampaignHandle{.Placement = "lose_screen_revive", .Campaign = campaign});
  };
  using enum Tovrik::CampaignType;
  EXPECT_TRUE(IsRewardedCampaignWithNoUI(video(RewardedVideo, Tovrik::ScreenType::NoUI)));
  EXPECT_TRUE(IsRewardedCampaignWithNoUI(video(LtoRewardedVideo, Tovrik::ScreenType::NoUI))) << "an offer's";
  EXPECT_FALSE(IsRewardedCampaignWithNoUI(video(RewardedVideo, Tovrik::ScreenType::Custom)));
  EXPECT_FALSE(IsRewardedCampaignWithNoUI(std::nullopt));
  // A screen type of NoUI is not enough: the campaign must also be a rewarded video, and this one
  // is a bonus.
  auto bonus = std::make_shared<Tovrik::BonusCampaign>();
  bonus->Screen.Type = Tovrik::ScreenType::NoUI;
  EXPECT_FALSE(IsRewardedCampaignWithNoUI(Core::CampaignHandle{.Campaign = bonus}));
}

TEST(UiPointerTargets, RewardsWithoutAButtonOfTheirOwnFlyToTheStack) {
  using enum BonusType;
  // Wild cards have a target of their own, while the others, including a value given as a bare
  // number, are expected to share the stack.
  const std::pair<BonusType, UiPointerTargetType> cases[] = {
      {CollectionWildCard, UiPointerTargetType::Collections},
      {Revive, UiPointerTargetType::AnimalsStack},
      {Coins, UiPointerTargetType::AnimalsStack},
      {NoAds, UiPointerTargetType::AnimalsStack},
      {BonusType(9), UiPointerTargetType::AnimalsStack},
  };
  for (const auto& [bonus, target] : cases)
    EXPECT_EQ(UiPointerTargets::GetBonusTargetType(bonus), target) << static_cast<int>(bonus);
}

TEST(TutorBubble, SlidesTheShortestWayClearOfWhatItWouldCover) {
  const Rect screen{{0, 0}, {1000, 1000}};
  const Rect bubble{{100, 200}, {900, 300}};
  const Rect stack{{50, 250}, {950, 350}};
  const Rect boosters{{300, 50}, {700, 150}};
  struct Case {
    const char* What;
    std::vector<Rect> Obstacles;
    // Zero means that the bubble can stay where it is, and an empty value that no free place
    // exists on the screen.
    std::optional<float> Slide;
  };
  // The bubble spans 200 to 300 in height and must keep 10 clear. Below the stack its top goes to
  // 240, a slide of -60. That puts its foot at 140, inside the boosters, so with both present it
  // goes above the stack to 360, a slide of 160. In the last case the gaps between the obstacles
  // are just 10 high, too small for a bubble of 100.
  const Case cases[] = {
      {"nothing in the way", {boosters}, 0.f},
      {"below the stack when that is free", {stack}, -60.f},
      {"above the stack when the boosters are below it", {stack, boosters}, 160.f},
      {"what is beside it", {{{920, 200}, {990, 300}}}, 0.f},
      {"a backdrop", {{{0, 0}, {1000, 900}}}, 0.f},
      {"off the screen", {{{0, 260}, {1000, 760}}, {{0, 0}, {1000, 250}}, {{0, 770}, {1000, 1000}}}, std::nullopt},
  };
  for (const Case& each : cases)
    EXPECT_EQ(TutorBubble::ClearingSlide(bubble, screen, each.Obstacles, 10), each.Slide) << each.What;
}

TEST_F(GameWidgetsTest, TutorBubbleLeavesInViewTheControlsAndMarkedPartsItWouldCover) {
  // The bar is marked to be kept clear, while the offer counts as a control through its button.
  // The offer starts inactive so that the bubble first settles without it.
  Node& screen = Show(R"({"anchor": "fill", "children": [
      {"name": "Bar", "anchor": "bottom", "at": [0, 300], "size": [1000, 200], "components": {"TutorKeepClear": {}}},
      {"name": "Offer", "anchor": "bottom", "at": [400, 620], "size": [160, 160], "active": false,
       "components": {"HitArea": {}, "Button": {}}},
      {"name": "Anchor", "anchor": "bottom", "at": [0, 250], "children": [
        {"name": "Bubble", "size": [900, 220], "components": {
          "CanvasGroup": {}, "TutorBubble": {"_message": "#Words", "_group": "#", "_background": "#"}},
         "children": [{"name": "Words", "anchor": "fill", "font": "body", "font-size": 48}]}]}]})");
  auto& bubble = screen.Find("Bubble")->RequireComponent<TutorBubble>();
  // Reads the bounds afresh on each call, because the bubble moves between the checks.
  const auto bounds = [&](std::string_view name) {
    return screen.Find(name)->RequireComponent<RectTransform>().ScreenBounds();
  };
  bubble.Show("Swipe an animal", /*atTop=*/false);
  // The words fade in once the bubble is there.
  const auto& words = screen.Find("Words")->RequireComponent<Text>();
  const auto& group = screen.Find("Bubble")->RequireComponent<CanvasGroup>();
  // At 0.41 seconds the bubble is fully opaque and its words have barely begun to fade in; 0.2
  // seconds later they are complete.
  RunSeconds(0.41f);
  EXPECT_EQ(group.Alpha, 1);
  EXPECT_LT(words.Tint.A, 0.2f);
  RunSeconds(0.2f);
  EXPECT_EQ(words.Tint.A, 1);
  RunSeconds(1);
  EXPECT_FALSE(bounds("Bubble").Overlaps(bounds("Bar")));
  EXPECT_GT(bounds("Bubble").Min.y, bounds("Bar").Max.y);
  // A control that comes in where it stands sends it on, to the nearest free place.
  screen.Find("Offer")->SetActive(true);
  RunSeconds(1);
  EXPECT_FALSE(bounds("Bubble").Overlaps(bounds("Offer")));
  EXPECT_FALSE(bounds("Bubble").Overlaps(bounds("Bar")));
}

TEST_F(GameWidgetsTest, AShakeOnTopOfAnotherShakesOnAndBothEndAtTheScaleTheButtonStartedWith) {
  Node& button = Show(R"({"name": "Play", "size": 200, "components": {"ButtonShakeAnimation": {"_duration": 0.5}}})");
  auto& shake = button.RequireComponent<ButtonShakeAnimation>();
  // As a press's own scale would leave it when the shake begins.
  button.SetLocalScale(Vec3(0.9f));
  // The first shake runs from 0 to 0.5 seconds and the second from 0.2 to 0.7. The check at 0.6
  // therefore sees the second alone, and at 0.8 both are over. The scale must then be 1, as the
  // button was built, and not the 0.9 found when the shake began.
  shake.Play();
  RunSeconds(0.2f);
  shake.Play();
  RunSeconds(0.4f);
  EXPECT_NE(button.LocalScale(), Vec3(1)) << "the second shake runs on after the first has ended";
  RunSeconds(0.2f);
  EXPECT_EQ(button.LocalScale(), Vec3(1));
}

TEST_F(GameWidgetsTest, SwitchToggleTakesNoTapWhileItSlides) {
  auto& toggle = Show(R"({"size": [200, 100], "image": "sprites/ui/glow",
      "components": {"HitArea": {}, "SwitchToggle": {"_onImage": "#On", "_offImage": "#Off", "_onText": "#OnText", "_offText": "#OffText"}},
      "children": [{"name": "On", "at": [50, 0], "size": 100, "image": "sprites/ui/glow"},
                   {"name": "Off", "at": [-50, 0], "size": 100, "image": "sprites/ui/glow"},
                   {"name": "OnText", "text": "On"}, {"name": "OffText", "text": "Off"}]})")
                     .RequireComponent<SwitchToggle>();
  // Declared before the subscription that writes to it, so it outlives that subscription at the
  // end of the test.
  std::vector<bool> told;
  const Disposable watch = toggle.OnValueChanged().Subscribe([&](bool isOn) { told.push_back(isOn); });
  // The first tap switches on and starts the slide. The second comes while it is still moving and
  // must be dropped, leaving one report.
  Tap("Off");
  Tap("Off");
  EXPECT_THAT(told, testing::ElementsAre(true));

  // Long enough for the slide to end, after which a tap counts again.
  RunSeconds(0.5f);
  Tap("On");
  EXPECT_THAT(told, testing::ElementsAre(true, false));
  EXPECT_FALSE(toggle.IsOn());
}

TEST_F(GameWidgetsTest, ASwitchToggleWithoutOneOfItsGraphicsLeavesItsLookAlone) {
  auto& toggle = Show(R"({"size": [200, 100], "image": "sprites/ui/glow",
      "components": {"HitArea": {}, "SwitchToggle": {"_onImage": "#On", "_offImage": "#Off", "_onText": "#OnText"}},
      "children": [{"name": "On", "at": [50, 0], "size": 100, "image": "sprites/ui/glow"},
                   {"name": "Off", "at": [-50, 0], "size": 100, "image": "sprites/ui/glow"},
                   {"name": "OnText", "text": "On"}]})")
                     .RequireComponent<SwitchToggle>();
  // The toggle has no _offText here. Its image is followed through a change by call and another by
  // tap, and must neither move nor fade in either.
  const Node& on = *toggle.GetNode().Find("On");
  const Vec2 rest = on.RequireComponent<RectTransform>().AnchoredPosition();
  toggle.SetOn(true);
  Tap("Off");
  RunSeconds(0.5f);
  EXPECT_EQ(on.RequireComponent<RectTransform>().AnchoredPosition(), rest);
  EXPECT_FLOAT_EQ(on.RequireComponent<Graphic>().Tint.A, 1);
}

}  // namespace
}  // namespace Kelvane::Zovavod
