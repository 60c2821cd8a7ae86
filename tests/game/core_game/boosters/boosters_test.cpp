/*
 * Plays the boosters through a running level: taps their buttons, cuts them short with a pause, a
 * quit, a loss or a restart, then checks field, stack, unit counts and announcements. Scripted
 * campaigns stand in for the real runner and decide what a spot answers or pays. In the level of
 * six pairs, animals 0 to 5 leave to the right and their partners 6 to 11 to the left. Five
 * unmatched animals fill the stack, which is how several tests bring about a loss.
 */
#include "core/marketing/purchase_handler.hpp"
#include "core/profile/common_profile.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/animation/tweens.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/inspection.hpp"
#include "game/core_game/booster_views/ufo.hpp"
#include "game/core_game/boosters/booster_activator.hpp"
#include "game/core_game/hud/booster_visual.hpp"
#include "game/core_game/hud/level_stack_view.hpp"
#include "game/core_game/lighting/shader_light_controller.hpp"
#include "game/core_game/rules/level_state.hpp"
#include "game/data/boosters/boosters_profile.hpp"
#include "game/data/levels/balance_config.hpp"
#include "game/data/rewards/currency_type.hpp"
#include "game/ui/widgets/ui_pointer_targets.hpp"
#include "tests/support/level_test.hpp"
#include "tests/support/scripted_campaigns.hpp"

namespace Kelvane::Zovavod {
namespace {

using Core::CampaignResult;
using testing::ElementsAre;

class Boosters : public LevelTest {
 protected:
  void SetUp() override {
    // Comes before the level opens, so that whatever looks up the runner during opening already
    // gets the scripted one.
    Replace<Core::ICampaignRunner>(_campaigns);
    OpenSixPairs();
    for (const auto booster : {BonusType::Hint, BonusType::Shuffle, BonusType::AdditionalCell}) SetCount(booster, 3);
    SetCount(BonusType::Revive, 9);
  }

  void SetCount(BonusType booster, int count) { Resolve<Core::Wallet>().Set(ToCurrency(booster), count, "test"); }
  // Waits for the button before tapping it, so a tap may directly follow a step that is still
  // bringing up its popup.
  void Tap(std::string_view button) { Drive(fmt::format("until {0}\ntap {0}", button)); }
  // The assertion ends only this helper; a test that calls it runs on after a timeout, with the
  // failure recorded.
  void AwaitBoosters() {
    ASSERT_TRUE(RunUntil([&] { return !Resolve<BoosterActivator>().AnyBoosterActive(); }));
  }
  void PauseAndContinue() {
    Drive("key escape\nwait 3");
    Tap("PausePopup/Continue");
  }

  /// Has a spot pay one unit.
  void Pay(const std::string& spot, BonusType booster) {
    // The unit is added when the spot is asked, not when the script is set up, so the count shows
    // whether the spot was reached.
    _campaigns.Script(spot, [this, booster] {
      SetCount(booster, Count(booster) + 1);
      return FromResult(CampaignResult::Applied);
    });
  }

  // Checks what must hold after any interruption: field and stack together have exactly two of
  // each skin, and no two animals share a cell. It waits for rest first, since animals on the move
  // may pass through cells of others.
  void ExpectSoundField() {
    Drive("wait 1\nuntil-rest");
    std::map<SkinName, int> counts;
    for (const auto& entry : Stack()) ++counts[entry->SkinName];
    for (const auto& animal : Field()) {
      ++counts[animal->SkinName];
      // An animal always overlaps itself, so the expected count is one, not zero.
      const auto overlaps = [&](const auto& other) { return other->Cells().Overlaps(animal->Cells()); };
      EXPECT_EQ(std::ranges::count_if(Field(), overlaps), 1);
    }
    for (const auto& [skin, count] : counts) EXPECT_EQ(count, 2) << NameOf(skin);
  }

  Core::ScriptedCampaigns _campaigns;
};

TEST_F(Boosters, TheHintFetchesAPairOrTheMissingPartner) {
  Tap("Hint");
  AwaitBoosters();
  EXPECT_EQ(Field().size(), 10);
  // Animal 3 goes to the stack and leaves nine on the field. The next hint then needs only its
  // partner, which gives eight and an empty stack.
  Send({3}, "Right");
  Tap("Hint");
  AwaitBoosters();
  EXPECT_EQ(Field().size(), 8);
  EXPECT_TRUE(Stack().empty());
  EXPECT_EQ(Count(BonusType::Hint), 1);
  EXPECT_EQ(Events("booster_used").size(), 2);
  ExpectWinnable();
}

TEST_F(Boosters, AHintThatIsCutShortStillDeliversItsPair) {
  // The two waits interrupt the flight at an early and a late stage. Losing focus brings up the
  // pause popup, which has to be continued before the hint can end.
  for (const char* flight : {"wait 0.5", "wait 2.2"}) {
    const size_t before = Field().size();
    Tap("Hint");
    Drive(fmt::format("{}\nfocus off\nfocus on", flight));
    Tap("PausePopup/Continue");
    AwaitBoosters();
    EXPECT_EQ(Field().size(), before - 2);
  }
  Tap("Hint");
  Drive("wait 3");
  // The third hint is cut off by leaving the level altogether. Its pair must still be gone after
  // the resume: 12 animals less three pairs is 6, and all three units are spent.
  QuitAndResume();
  EXPECT_EQ(Field().size(), 6);
  EXPECT_EQ(Count(BonusType::Hint), 0);
  ExpectSoundField();
  ExpectWinnable();
}

TEST_F(Boosters, AQuitWhileTheHintFetchesTheLastPairWinsTheLevel) {
  // The order keeps the stack from filling: four wait in it, their partners clear them, and only
  // then do 4 and 10 go. Just 5 and 11 remain for the hint.
  Send({0, 1, 2, 3}, "Right");
  Send({6, 7, 8, 9}, "Left");
  Send({4}, "Right");
  Send({10}, "Left");
  Tap("Hint");
  Drive("wait 0.5");
  QuitAndResume();
  // The quit came before the pair was delivered, yet the level counts as passed and the resume
  // opens the next one.
  EXPECT_EQ(Resolve<Core::CommonProfile>().LevelsInfo->at("common").PassedLevels.Value(), LevelNumber);
  EXPECT_EQ(Drive("level")["number"], LevelNumber + 1);
}

TEST_F(Boosters, AHintWhoseTargetWalksIntoTheStackFinishes) {
  Send({0, 1, 2, 3}, "Right");
  Send({6, 7, 8, 9, 10}, "Left");
  // Animal 4 clears 10 from the stack and 5 takes its place, so the hint's only possible target is
  // 11, the partner of 5.
  Send({4, 5}, "Right");
  Drive("move 11 Left");
  // Stops once 11 is on the last stretch of its path, so it reaches the stack by itself while the
  // hint is after it.
  ASSERT_TRUE(RunUntil([&] { return Piece(11)->Path && !Piece(11)->Path->HasNextPoint(); }));
  Resolve<BoosterActivator>().TryActivate(BonusType::Hint).Forget();
  AwaitBoosters();
  EXPECT_EQ(State(), "won");
}

TEST_F(Boosters, AHintThatAFullStackInterruptsIsUndoneAndRefunded) {
  Send({0, 1, 2, 3}, "Right");
  // Waiting for the button first keeps the timing exact: animal 4 gets a head start of 1.2 seconds
  // and fills the fifth cell while the hint is still running.
  Drive("until Hint\nmove 4 Right\nwait 1.2\ntap Hint");
  EXPECT_EQ(AwaitLoss(), "StackFilled");
  Revive();
  // All three units are there again, so the interrupted hint has cost nothing.
  EXPECT_EQ(Count(BonusType::Hint), 3);
  EXPECT_FALSE(Resolve<BoosterActivator>().AnyBoosterActive());
  ExpectSoundField();
  ExpectWinnable();
}

TEST_F(Boosters, TheHintLightsTheWholeFieldUntilItEndsAndANewLevelPutsTheLightOut) {
  // Reads the radius from the camera, where the light arrives with a frame; hence the short waits
  // before most of the checks.
  const auto pointLight = [] { return Camera::Main()->Light.PointLight.Radius; };
  Drive("until Hint");
  ASSERT_EQ(pointLight(), 0);

  // A loss that cuts the hint short, and the revive after it.
  Send({0, 1, 2, 3}, "Right");
  Drive("until Hint\nmove 4 Right\nwait 1.2\ntap Hint\nwait 0.1");
  EXPECT_EQ(pointLight(), 1000);
  EXPECT_EQ(AwaitLoss(), "StackFilled");
  Revive();
  EXPECT_EQ(pointLight(), 0);

  Tap("Hint");
  Drive("wait 0.5");
  EXPECT_EQ(pointLight(), 1000);
  AwaitBoosters();
  Drive("wait 0.1");
  EXPECT_EQ(pointLight(), 0);

  Tap("Hint");
  // A restart from the pause popup drops the hint in mid-flight, without the normal end that would
  // put out the light.
  Drive("wait 0.5\nkey escape\nuntil PausePopup/Restart\ntap PausePopup/Restart\nuntil-level\nwait 0.1");
  EXPECT_EQ(pointLight(), 0);

  // Whatever it was left at, a level that is set up starts in the dark.
  auto& light = Resolve<ShaderLightController>();
  light.SetPointLightReach(1000);
  light.SetLevelInfo(*Resolve<ILevelState>().CurrentLevel());
  Drive("wait 0.1");
  EXPECT_EQ(pointLight(), 0);
}

TEST_F(Boosters, ASaucerThatFliesOutOfSightWithItsLoadEndsItsLegThere) {
  Tap("Hint");
  // An animal taken aboard still belongs to the field and keeps its Hinted state, but is no longer
  // active. Two such animals mean that the whole pair is loaded.
  const auto isAboard = [](const auto& animal) { return animal->State() == ElementState::Hinted && !animal->IsActive; };
  ASSERT_TRUE(RunUntil([&] { return std::ranges::count_if(Field(), isAboard) == 2; }));
  Drive("wait 0.3");
  ASSERT_TRUE(Resolve<Ufo>().IsFlying());
  // On its way to the stack, the view turns away from it.
  Node& camera = Camera::Main()->GetNode();
  camera.SetPosition(camera.Position() + Vec3(1000, 0, 0));
  // Less than half a second is enough only if the leg ends on leaving the view.
  Drive("wait 0.4");
  EXPECT_FALSE(Resolve<Ufo>().IsFlying());
}

TEST_F(Boosters, TheShuffleSurvivesAPauseAndAQuit) {
  const Json before = Drive("level")["movables"];
  Tap("Shuffle");
  Drive("wait 0.7");
  PauseAndContinue();
  AwaitBoosters();
  ExpectSoundField();
  // A sound field alone would also pass if the shuffle had done nothing, so the saved pieces must
  // differ as well.
  EXPECT_NE(Drive("level")["movables"], before);

  Tap("Shuffle");
  Drive("wait 0.7");
  QuitAndResume();
  // Two of three units are spent: unlike a loss during a hint, a quit during a shuffle gives
  // nothing back.
  EXPECT_EQ(Count(BonusType::Shuffle), 1);
  ExpectSoundField();
  ExpectWinnable();
}

TEST_F(Boosters, AShuffleThatALossInterruptsFinishesWithTheRevive) {
  Send({0, 1, 2, 3}, "Right");
  Drive("until Shuffle\nmove 4 Right\nwait 1.2\ntap Shuffle");
  // The same loss as for the hint, but the shuffle is not undone: it is still to be waited for
  // after the revive.
  EXPECT_EQ(AwaitLoss(), "StackFilled");
  Revive();
  AwaitBoosters();
  ExpectSoundField();
  ExpectWinnable();
}

TEST_F(Boosters, EveryReviveAfterAShuffleKeepsAnimalsOffEachOther) {
  Open({"########", ".aaaAAA.", ".aaaAAA.", ".bbbBBB.", ".bbbBBB.", "#dddccc.", "#dddccc.", "#CCC....", "#CCC....",
        "#DDD....", "#DDD....", ".eeeEEE.", ".eeeEEE.", "########"});
  // The place of the third in the stack is taken, as by an animal that slid there, and the shuffle fixes it so.
  const Vec3 place = Piece(7)->StartPosition;
  Send({0, 1, 7}, "Right");
  Tap("Shuffle");
  AwaitBoosters();
  Drive("wait 1");
  Piece(8)->StartPosition = place;

  // The first revive returns nobody from the stack. It must not make the second forget the shuffle.
  Resolve<ILevelState>().OnLevelLost(LevelLostReason::WolfAteAnimal);
  Revive();
  Resolve<ILevelState>().OnLevelLost(LevelLostReason::StackFilled);
  Revive();
  EXPECT_EQ(Field().size() + Stack().size(), 8);
  ExpectSoundField();
}

TEST_F(Boosters, TheExtraCellIsAddedOnceAndOutlastsAQuit) {
  Tap("AddCell");
  QuitAndResume();
  EXPECT_EQ(Count(BonusType::AdditionalCell), 2);
  // Five unlike animals would fill the normal stack and lose; with the sixth cell the level goes
  // on.
  Send({0, 1, 2, 3, 4}, "Right");
  EXPECT_EQ(State(), "playing");
  EXPECT_EQ(Events("booster_used").back()["type"], "cell_stack");
}

TEST_F(Boosters, TheExtraCellMovesItsLandingsToTheBarWithoutShakingIt) {
  auto& stackView = *World::Current().ActiveScene().Root().GetComponentInChildren<LevelStackView>();
  auto& targets = Resolve<UiPointerTargets>();
  EXPECT_NE(targets.GetTargetPoint(UiPointerTargetType::AdditionalCellButton), &stackView.CenterPoint());
  Tap("AddCell");
  // One frame is too short for a tween started by the tap to have run out, so a shake would still
  // be seen here.
  _session.RunFrames(1);
  EXPECT_FALSE(Tweens::IsTweening(stackView.CenterPoint().GetNode()));
  EXPECT_EQ(targets.GetTargetPoint(UiPointerTargetType::AdditionalCellButton), &stackView.CenterPoint());
}

TEST_F(Boosters, TheLastUnitIsFollowedByAnOfferAndItsSecondChance) {
  SetCount(BonusType::Shuffle, 1);
  _campaigns.Script("shuffleEmpty", CampaignResult::Declined);
  Pay("shufflePromoClosed", BonusType::Shuffle);
  Tap("Shuffle");
  AwaitBoosters();
  // The single unit is used up, the first offer is declined, and the spot asked after it pays one:
  // 1 - 1 + 1 = 1.
  EXPECT_EQ(Count(BonusType::Shuffle), 1);
}

TEST_F(Boosters, WithNoUnitATapOnlyFetchesOneButALosePopupUsesItAtOnce) {
  auto& activator = Resolve<BoosterActivator>();
  for (const auto booster : {BonusType::Hint, BonusType::AdditionalCell}) SetCount(booster, 0);
  // Forgets the spots asked while the level was opening, so that the list below holds only what
  // the tap causes.
  _campaigns.Asked.clear();
  Pay("hintPromoClosed", BonusType::Hint);
  activator.TryActivate(BonusType::Hint).Forget();
  EXPECT_THAT(_campaigns.Asked, ElementsAre("hintTapped", "hintPromoClosed"));
  EXPECT_EQ(Count(BonusType::Hint), 1);
  EXPECT_FALSE(activator.AnyBoosterActive());

  // No campaign pays yet, so there is no unit to use. Once the spot pays one, the same call spends
  // it at once: the capacity rises to 6 and the count is back at 0.
  EXPECT_EQ(activator.TryActivateAutoActivatingBooster(BonusType::AdditionalCell, {}).Result(),
            CampaignResult::Aborted);
  Pay("additional_cell", BonusType::AdditionalCell);
  EXPECT_EQ(activator.TryActivateAutoActivatingBooster(BonusType::AdditionalCell, {}).Result(),
            CampaignResult::Applied);
  EXPECT_EQ(Drive("level")["capacity"], 6);
  EXPECT_EQ(Count(BonusType::AdditionalCell), 0);
}

TEST_F(Boosters, AnotherKindIsAnnouncedUnnamedAndEveryFinishIsAnnouncedActiveOrNot) {
  auto& activator = Resolve<BoosterActivator>();
  std::vector<BonusType> activated, finished;
  std::vector<std::string> names;
  // Declared after the lists, so the subscriptions end before the lists that their callbacks write
  // to are destroyed.
  const Disposable watch[] = {
      activator.BoosterActivated().Subscribe([&](BonusType type) { activated.push_back(type); }),
      activator.BoosterFinished().Subscribe([&](BonusType type) { finished.push_back(type); }),
      activator.BoosterActivatedString().Subscribe([&](std::string name) { names.push_back(name); })};
  const size_t used = Events("booster_used").size();
  activator.ActivateBooster(BonusType::Coins, false);
  EXPECT_THAT(activated, ElementsAre(BonusType::Coins));
  EXPECT_THAT(names, ElementsAre(""));
  EXPECT_FALSE(activator.AnyBoosterActive());
  EXPECT_EQ(Events("booster_used").size(), used);

  // No hint was started, so this finish has nothing to end; it is announced all the same.
  activator.FinishBooster(BonusType::Hint);
  Drive("wait 0.1");
  EXPECT_THAT(finished, ElementsAre(BonusType::Hint));
  EXPECT_EQ(Count(BonusType::Hint), 3) << "a finish uses nothing";
}

TEST_F(Boosters, AnAnimalsChangeOfStateBringsTheBarUpToDate) {
  Drive("until AddCell");
  const BoosterVisual& addCell = Inspection::FindVisible("AddCellPlace")->RequireComponent<BoosterVisual>();
  ASSERT_EQ(addCell.State(), BoosterVisual::BoosterUIState::HasBooster);
  // The extra cell is no longer offered at this level, which nothing announces.
  Resolve<BalanceConfig>().ShowCellFromLevel = LevelNumber + 1;
  Drive("wait 1");
  ASSERT_EQ(addCell.State(), BoosterVisual::BoosterUIState::HasBooster);

  // No frame runs before the check, so the bar must react within the change of state itself.
  Piece(0)->ElementState.Set(ElementState::Dizzy);
  EXPECT_EQ(addCell.State(), BoosterVisual::BoosterUIState::Hidden);
}

TEST_F(Boosters, TheBarCountsAgainOnceAClaimHasEnded) {
  Drive("until AddCell");
  const BoosterVisual& addCell = Inspection::FindVisible("AddCellPlace")->RequireComponent<BoosterVisual>();
  // A change from this source waits to be shown until a reward lands or a claim ends.
  SetCount(BonusType::AdditionalCell, 0);
  Drive("wait 1");
  ASSERT_EQ(addCell.State(), BoosterVisual::BoosterUIState::HasBooster);

  // The wallet already holds zero; the claim only has to end for the bar to read that count again.
  const Core::ProductDef nothing("nothing", Tovrik::ProductType::Consumable, Core::ProductSource::Bonus, {}, {});
  Resolve<Core::PurchaseHandler>().ApplyPurchase({nothing, "test", "test", nullptr});
  Drive("wait 1");
  EXPECT_NE(addCell.State(), BoosterVisual::BoosterUIState::HasBooster);
}

TEST_F(Boosters, ALevelWithoutTheExtraCellHasNoTappedSpotForIt) {
  EXPECT_EQ(BoosterActivator::TappedCampaignNoCell(BonusType::Hint), "hintTapped");
  // The extra cell is refused with an error, so a caller has to rule it out before asking.
  EXPECT_THROW(BoosterActivator::TappedCampaignNoCell(BonusType::AdditionalCell), ArgumentError);
}

TEST_F(Boosters, ACampaignHoldsTheLevelWhileItRunsAndTheEndingsAskTheirSpots) {
  Send({0, 1, 2, 3, 4}, "Right");
  // Keeps the campaign open until the test completes it, which makes the time in between
  // observable.
  const CompletionSource<CampaignResult> video;
  _campaigns.Script("lose_screen_restart", [video] { return video.GetTask(); });
  Tap("Restart");
  Drive("wait 5");
  EXPECT_EQ(State(), "paused");
  // Only now does the restart go on; until here the level had to stay paused, even after five
  // seconds.
  video.TrySetResult(CampaignResult::Showed);

  ExpectWinnable();
  Tap("WinPopup/Continue");
  Drive("until Play\nwait 3");
  // Other spots may be asked on the way, so the list need only contain these two.
  EXPECT_THAT(_campaigns.Asked, testing::IsSupersetOf({"level_won", "victoryMainScreenOpened"}));
}

}  // namespace
}  // namespace Kelvane::Zovavod
