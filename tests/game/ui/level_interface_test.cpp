/*
 * Plays small sketched levels through their interface: the HUD, the stack, the popups and the
 * boosters. Campaign answers are scripted, so a test can make an offer fail, pay, or stay open
 * while it looks at the screen. Most tests open a level, act by keys and taps, and then check that
 * the level is playing again and that nothing is left locked or active. State is read from visible
 * nodes, from the level state, and from the events and errors logged.
 */
#include "core/audio/audio_config.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/host/files.hpp"
#include "engine/host/host.hpp"
#include "engine/input/event_system.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/inspection.hpp"
#include "game/campaigns/request_campaign_helper.hpp"
#include "game/core_game/rules/level_state.hpp"
#include "game/data/rewards/currency_type.hpp"
#include "game/popups/popups_controller.hpp"
#include "tests/support/level_test.hpp"
#include "tests/support/scripted_campaigns.hpp"

namespace Kelvane::Zovavod {
namespace {

using Core::CampaignResult;

class LevelInterfaceTest : public LevelTest {
 protected:
  LevelInterfaceTest() { Replace<Core::ICampaignRunner>(_campaigns); }

  /// Two pairs, all free to leave.
  void OpenPairs(int seconds = 0) {
    LevelInfo level = SketchLevel({"aaa.AAA", "aaa.AAA", "bbb.BBB", "bbb.BBB"});
    // Without seconds the level has no timer, so it cannot run out during a long wait.
    level.WithTimer = seconds > 0;
    level.LevelTime = seconds;
    Open(level);
    Drive("until Pause");
  }

  void Lose() {
    // The loss is declared to the level state directly, so no play is needed to get there, and the
    // helper returns once Revive can be seen.
    Resolve<ILevelState>().OnLevelLost(LevelLostReason::FarmerIndicatorOut);
    Drive("until LoseRevivePopup/Revive");
  }

  Node* Visible(std::string_view name) { return Inspection::FindVisible(name); }
  bool Tappable(std::string_view name) { return Visible(name) && Inspection::IsTappable(*Visible(name)); }

  /// The sprites in the stack's slots, from the left.
  std::vector<std::string> Portraits() {
    // Keyed by the middle of each portrait, so the map's own order gives left to right, whatever
    // the order of the nodes in the tree.
    std::map<float, std::string> byPlace;
    for (const Image* image : Visible("Stack")->GetComponentsInChildren<Image>()) {
      const Node& node = image->GetNode();
      if (node.Name() == "Portrait" && Inspection::IsVisible(node))
        byPlace[Inspection::BoundsOf(node).Center().x] = image->SpriteAddress();
    }
    const auto sprites = std::views::values(byPlace);
    return {sprites.begin(), sprites.end()};
  }

  Core::ScriptedCampaigns _campaigns;
};

TEST_F(LevelInterfaceTest, StackShowsArrivalsAndClosesTheGapOfAMerge) {
  OpenPairs();
  Send({0, 1}, "Right");
  Drive("wait 1");
  const auto both = Portraits();
  ASSERT_EQ(both.size(), 2);
  EXPECT_NE(both[0], both[1]);

  // The third arrival matches the first, so those two merge and leave, and the portrait of the
  // second is the only one still shown.
  Send({2}, "Right");
  Drive("wait 2");
  EXPECT_THAT(Portraits(), testing::ElementsAre(both[1]));
}

TEST_F(LevelInterfaceTest, HudStaysHiddenWhenNoAnimalStandsInThePaddockAsTheLevelBegins) {
  OpenPairs();
  // Asked still holds the spots of the level opened above. Without clearing it, the wait below
  // would end at once on the old levelOpenedTrigger.
  _campaigns.Asked.clear();
  Drive("restart\nuntil Play\ntap Play");
  const auto level = [] {
    // The container has no level state until the new level is set up, so the lambda gives null
    // until then and is polled.
    auto* state = World::Current().ActiveScene().GetContainer()->TryResolve<ILevelState>();
    return state ? state->CurrentLevel() : nullptr;
  };
  ASSERT_TRUE(RunUntil([&] { return level() != nullptr; }));
  const auto setStates = [&](ElementState state) {
    for (const auto& movable : level()->Movables) movable->ElementState.Set(state);
  };
  // All on their way out as the level begins; they are back in the paddock before the HUD's delay is over.
  setStates(ElementState::Waiting);
  ASSERT_TRUE(
      RunUntil([&] { return std::ranges::find(_campaigns.Asked, "levelOpenedTrigger") != _campaigns.Asked.end(); }));
  setStates(ElementState::Idle);
  Drive("wait 3");
  EXPECT_FALSE(Visible("Pause"));
}

// Each names one look of a document that holds several.
TEST_F(LevelInterfaceTest, TheFarmersBarAndTheOffersBuildTheLookThatTheirReferenceNamesInsideADocument) {
  Drive(fmt::format("restart --level {}\nuntil Play", LevelNumber));
  Provide("test/hud_looks.json", R"({"name": "HudLooks", "children": [
    {"extends": "templates/hud/farmer_meter", "name": "ChosenFarmerMeter"},
    {"extends": "templates/hud/offers", "name": "ChosenOffers"}]})");
  const std::string name = "templates/hud/hud.json";
  std::string hud = Files::ReadText(Host::Current().AssetFolder() / name).value();
  const auto repoint = [&hud](std::string_view from, std::string_view to) {
    // The check comes before the replacement because replace throws when it is given npos. A
    // failed ASSERT leaves the lambda here, with the text unchanged.
    ASSERT_NE(hud.find(from), std::string::npos) << from;
    hud.replace(hud.find(from), from.size(), to);
  };
  repoint(R"("_default": "templates/hud/farmer_meter")", R"("_default": "test/hud_looks:ChosenFarmerMeter")");
  repoint(R"("_regularLtos": "templates/hud/offers")", R"("_regularLtos": "test/hud_looks:ChosenOffers")");
  // Provided before the level is opened, so the HUD is built from the changed text.
  Provide(name, hud);
  LevelInfo level = SketchLevel({"aaa.AAA", "aaa.AAA", "FF....."});
  level.AiHits = 3;
  Open(level);
  Drive("until Pause");

  struct Case {
    std::string_view Place, Built;
  };
  for (const Case each : {Case{"FarmerIndicator", "ChosenFarmerMeter"}, Case{"Offers/Strip", "ChosenOffers"}}) {
    SCOPED_TRACE(each.Place);
    const Node* place = Visible(each.Place);
    ASSERT_NE(place, nullptr);
    // One child exactly: the named look alone is built, not the whole document with both looks in
    // it.
    ASSERT_EQ(place->Children().size(), 1u);
    EXPECT_EQ(place->Children().front()->Name(), each.Built);
  }
}

TEST_F(LevelInterfaceTest, BackKeyPausesAndContinuesEvenWhenTheContinueCampaignFails) {
  OpenPairs();
  // The failure is logged, but it must not keep the level paused, and pausing has to work once
  // more afterwards.
  _campaigns.Script("pause_screen_continue", []() -> Task<CampaignResult> { throw Error("The campaign broke"); });
  Drive("key escape\nwait 1");
  EXPECT_EQ(State(), "paused");

  Drive("key escape\nwait 1");
  EXPECT_EQ(State(), "playing");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("The campaign broke")));
  Drive("key escape\nuntil PausePopup 1");
}

TEST_F(LevelInterfaceTest, LinkThatStaysInTheLevelResumesIt) {
  OpenPairs();
  // The link leads nowhere, so the player is still in the level, and it has to go on rather than
  // stay paused behind a closed popup.
  Drive("tap Pause\nuntil PausePopup/Continue\nlink zovavod://nothing_known\nwait 2");

  EXPECT_EQ(State(), "playing");
  Drive("tap Pause\nuntil PausePopup 1");
}

TEST_F(LevelInterfaceTest, APromoThatPaysAfterTheWinIsContinuedAsksForNoOther) {
  // Completed by the test only after Continue has been tapped. The script holds a copy that shares
  // its state.
  const CompletionSource<CampaignResult> promo;
  _campaigns.Script("victory_screen_promo", [promo] { return promo.GetTask(); });
  // Ready for a second asking, should one be made, so the count below is what decides the test.
  _campaigns.Script("victory_screen_promo", CampaignResult::Declined);
  OpenPairs();
  Drive("play\nuntil WinPopup/Continue\ntap WinPopup/Continue");
  promo.TrySetResult(CampaignResult::Applied);
  Drive("until Play");

  EXPECT_EQ(std::ranges::count(_campaigns.Asked, "victory_screen_promo"), 1);
}

TEST_F(LevelInterfaceTest, LosingFocusPausesAndHomeLeavesForTheFarm) {
  OpenPairs();
  // Losing the focus opens the pause popup with no tap on Pause. After Home no popup may still
  // count as active on the farm.
  Drive("focus off\nfocus on\nuntil PausePopup/Home\ntap Home\nuntil Play");

  EXPECT_FALSE(Resolve<PopupsController>().HasAnyActivePopup());
}

TEST_F(LevelInterfaceTest, RestartGoesOnOnceItsSoundHasStarted) {
  OpenPairs();
  Send({0}, "Right");
  // A slow fade-in, so that the wait for the start shows.
  for (auto& category : Resolve<Core::AudioConfig>().CategorySettings)
    for (auto& sound : category.SoundPropertyContainers)
      if (sound.Name == "Restart") sound.Provider.FadeInTime = 1;
  // The fade takes a second. Half a second after the tap the old level still has its animal in the
  // stack, and 1.5 seconds later the level is new and the stack empty.
  Drive("tap Pause\nuntil PausePopup/Restart\nwait 1\ntap Restart\nwait 0.5");
  EXPECT_EQ(Drive("level")["stack"].size(), 1);

  Drive("wait 1.5");
  EXPECT_EQ(State(), "playing");
  EXPECT_EQ(Drive("level")["stack"].size(), 0);
}

TEST_F(LevelInterfaceTest, PopupThatCannotLoadLeavesNothingHeld) {
  // The file is broken before the level opens, so the load fails on the tap on Pause. The input
  // lock and the popup's place must both be given up, and the level goes on playing.
  Provide("templates/popups/pause.json", "{ broken");
  OpenPairs();
  Drive("tap Pause\nwait 1");

  EXPECT_THAT(TakeErrors(), testing::Not(testing::IsEmpty()));
  EXPECT_FALSE(EventSystem::Current().IsLocked());
  EXPECT_FALSE(Resolve<PopupsController>().HasAnyActivePopup());
  EXPECT_EQ(State(), "playing");
}

TEST_F(LevelInterfaceTest, DoubleTapOnReviveSpendsOne) {
  OpenPairs();
  const int revives = Count(BonusType::Revive);
  Lose();
  // The place is worked out before the first tap, since that tap may already take the button away.
  // Both taps then fall on the same spot with no time run in between.
  const Vec2 button = Inspection::BoundsOf(*Visible("Revive")).Center();
  _session.Tap(button);
  _session.Tap(button);
  Drive("until-level");

  EXPECT_EQ(Count(BonusType::Revive), revives - 1);
  EXPECT_EQ(Events("lose_screen_revive").size(), 1);
}

TEST_F(LevelInterfaceTest, ReviveWithNoneLeftComesBackWhenTheOfferIsGivenUp) {
  OpenPairs();
  // With no revives in the wallet, the button shows a plus and tapping it asks the campaign
  // instead of spending one.
  Resolve<Core::Wallet>().Set(CurrencyType::Revive, 0, "default");
  Lose();
  EXPECT_TRUE(Visible("Revive/Plus"));

  const CompletionSource<CampaignResult> offer;
  _campaigns.Script("lose_screen_revive", [offer] { return offer.GetTask(); });
  // The popup steps aside while the offer is open. Once the offer is declined it must return in
  // working order, which the tap on Restart proves.
  Drive("tap Revive\nwait 1");
  EXPECT_FALSE(Visible("LoseRevivePopup"));

  offer.TrySetResult(CampaignResult::Declined);
  Drive("until LoseRevivePopup/Restart 5\nwait 1\ntap Restart\nwait 1\nuntil-level");
  EXPECT_EQ(State(), "playing");
}

TEST_F(LevelInterfaceTest, FailedVideoIsRetriedUntilItPays) {
  OpenPairs();
  // The results are handed out in order: two failures, each followed by a Retry, and then the one
  // that pays.
  for (const auto result : {CampaignResult::Failed, CampaignResult::Failed, CampaignResult::Applied})
    _campaigns.Script("video", result);
  // The task is kept while the popups are driven, and its result is read only when both retries
  // are done.
  const auto result = Resolve<RequestCampaignHelper>().ProcessCampaign("video");
  Drive("repeat 2 until RewardedErrorPopup/Retry; wait 1; tap Retry; wait 1");

  EXPECT_EQ(result.Result(), CampaignResult::Applied);
}

TEST_F(LevelInterfaceTest, PauseWorksAgainAfterATimeOutAndARevive) {
  OpenPairs(8);
  Send({0}, "Right");
  EXPECT_EQ(AwaitLoss(), "TimerOut");
  EXPECT_GT(Inspection::BoundsOf(*Visible("Timer/Fill")).Size().x, 0);
  // Pressed while the level is lost. It must leave nothing behind that would stop the same key
  // from pausing after the revive.
  Drive("key escape");

  Revive();
  Drive("key escape\nuntil PausePopup 1");
}

TEST_F(LevelInterfaceTest, LitLampStaysDisabledAfterAnotherBooster) {
  OpenPairs(100);
  Send({0}, "Right");
  Drive("until Lamp 60\nwait 1\ntap Lamp\nwait 0.5\ntap AddCell\nwait 1");

  EXPECT_FALSE(Visible("AddCell"));
  EXPECT_TRUE(Visible("Lamp"));
  // Using the second booster refreshes the buttons, and the lamp that is already lit must come
  // through that still shown but not tappable.
  EXPECT_FALSE(Tappable("Lamp"));
}

TEST_F(LevelInterfaceTest, NewPopupHidesThoseBelowAndASuccessRestoresOnlyTheTop) {
  OpenPairs();
  auto& popups = Resolve<PopupsController>();
  Drive("tap Pause\nwait 1");
  popups.ShowAlert("Title", "Message", /*smallTitle=*/false).Forget();
  // Three popups are now stacked, with pause at the bottom, the alert above it and the success on
  // top, and only the top one is to be seen.
  const auto success = popups.ShowInAppSuccess("", "", "");
  Drive("wait 1");
  EXPECT_FALSE(Visible("AlertPopup"));

  Drive("key escape\nwait 1");
  EXPECT_EQ(success.Result().Result, Core::Popup::Result::Ok);
  EXPECT_TRUE(Visible("AlertPopup"));
  // Closing the success brings back the alert right below it. The pause popup stays hidden until
  // its own turn comes.
  EXPECT_FALSE(Visible("PausePopup"));
}

}  // namespace
}  // namespace Kelvane::Zovavod
