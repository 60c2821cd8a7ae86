/*
 * Checks the rules of a level from opening to win or loss: pay, revives, restarts, pauses, and
 * what a quit keeps. Most tests start from six pairs, twelve animals in all, where pieces 0 to 5
 * leave to the right and their partners 6 to 11 to the left. They drive the game by script and
 * then compare the field, the stack, the profile and the events sent. A stack has five cells until
 * a sixth is added.
 */
#include "core/levels/track_load.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/host/files.hpp"
#include "game/core_game/boosters/booster_activator.hpp"
#include "game/core_game/rules/level_stack.hpp"
#include "game/core_game/rules/level_state.hpp"
#include "game/data/levels/balance_config.hpp"
#include "game/data/levels/player_progress.hpp"
#include "game/data/meta/meta_currency.hpp"
#include "game/data/rewards_bar/rewards_progress_bar_profile.hpp"
#include "tests/support/level_sketch.hpp"
#include "tests/support/level_test.hpp"
#include "tools/levels/level_files.hpp"

namespace Kelvane::Zovavod {
namespace {

class LevelRules : public LevelTest {
 protected:
  void SetUp() override { OpenSixPairs(); }

  // Five animals without a partner among them fill the five cells, which loses the level.
  void FillStack() { Send({0, 1, 2, 3, 4}, "Right"); }
  Core::LevelsInfo& Track() { return Resolve<Core::CommonProfile>().LevelsInfo->at("common"); }
};

TEST_F(LevelRules, AWinPaysAStarCountsTheLevelAndLeavesNothingSaved) {
  const int stars = Resolve<MetaCurrency>().StarsAmount().Value();
  Drive("play 3\nfocus off\nfocus on\nuntil PausePopup/Continue\ntap PausePopup/Continue");
  ExpectWinnable();
  Drive("until WinPopup/Continue");

  EXPECT_EQ(Resolve<MetaCurrency>().StarsAmount().Value(), stars + 1);
  EXPECT_THAT(Drive("ui").dump(), testing::HasSubstr("Level 60 complete"));
  EXPECT_EQ(Events("level_completed").back()["level_number"], "60");
  // The restart makes the checks read what was saved and not what was still in memory.
  Drive("restart\nuntil Play");
  EXPECT_EQ(Track().PassedLevels.Value(), LevelNumber);
  EXPECT_FALSE(Resolve<PlayerProgress>().HasLevel());
}

TEST_F(LevelRules, ATriedOutLevelIsWonWithoutPayingOrCountingAnything) {
  const auto file = _session.DataFolder() / "tried.json";
  Tools::LevelFiles::Write(file, SketchLevel({"########", ".aaaAAA.", ".aaaAAA.", "########"}));
  // A level opened from a file belongs to no track, so the counters are noted after it opens and
  // must be the same after the win.
  Drive(fmt::format("restart --level-file {}\nuntil-level", file.string()));
  const int stars = Resolve<MetaCurrency>().StarsAmount().Value();
  const int passed = Track().PassedLevels.Value();
  const size_t completed = Events("level_completed").size();
  auto& bar = Resolve<RewardsProgressBarProfile>();
  // Without a running bar, the later check that it has nothing to add would hold for any level.
  ASSERT_TRUE(bar.CurrentProgressBarStage) << "the bar runs, and would count a level of the player's";
  const int chestPoints = Resolve<Core::CommonProfile>().ProgressChestPoints.Value();

  Drive("play\nuntil WinPopup/Continue");
  EXPECT_EQ(Resolve<MetaCurrency>().StarsAmount().Value(), stars);
  EXPECT_EQ(Track().PassedLevels.Value(), passed);
  EXPECT_EQ(Events("level_completed").size(), completed);
  EXPECT_FALSE(bar.HasAmountToAdd());
  EXPECT_EQ(Resolve<Core::CommonProfile>().ProgressChestPoints.Value(), chestPoints);
  Drive("tap WinPopup/Continue\nuntil-level");
  EXPECT_EQ(Field().size(), 2) << "the same level is tried again";
}

TEST_F(LevelRules, FiveUnmatchedAnimalsLoseAndAReviveReturnsThree) {
  // The cells are copied before the animal walks, to compare with where the revive puts it back.
  const CellBounds start = Piece(4)->Cells();
  const auto last = Piece(4);
  const int revives = Count(BonusType::Revive);
  FillStack();
  EXPECT_EQ(AwaitLoss(), "StackFilled");

  Revive();
  EXPECT_EQ(Stack().size(), 2);
  // Of twelve animals five left and three came back: 12 - 5 + 3 = 10 on the field, and two stay in
  // the stack.
  EXPECT_EQ(Field().size(), 10);
  EXPECT_EQ(last->Cells(), start);
  EXPECT_EQ(Count(BonusType::Revive), revives - 1);
  EXPECT_EQ(Track().LevelAttempts.Value(), 2);
  ExpectWinnable();
}

TEST_F(LevelRules, AnArrivalAtAFullStackIsKeptAcrossAQuitAndReturnedByARevive) {
  Send({0, 1, 2, 3}, "Right");
  Drive("quit");
  // Two that the hint sets down together can fill the stack with one left over; here the save says so.
  const auto file = _session.DataFolder() / "profiles/PlayerProgress.json";
  Json saved = Json::parse(Files::ReadText(file).value());
  for (int count = 0; count < 2; ++count) {
    // The first animal is copied to the stack before it is erased. The erase moves the next one to
    // the front, so the second pass takes a different animal.
    saved["StackAnimals"].push_back(saved["OnFieldAnimals"][0]);
    saved["OnFieldAnimals"].erase(0);
  }
  Files::WriteAtomically(file, saved.dump());

  // The first resume reads the edited save and the second reads one the game wrote itself, so the
  // sixth animal must survive both.
  QuitAndResume();
  QuitAndResume();
  Revive();
  // Six were in a stack of five, so this revive returns four, one more than usual: 6 - 4 = 2 stay,
  // and 12 - 6 + 4 = 10 are on the field.
  EXPECT_EQ(Stack().size(), 2);
  EXPECT_EQ(Field().size(), 10);
  ExpectWinnable();
}

TEST_F(LevelRules, PlayingOnAddsTheSixthCellAndTheNextLossOffersARevive) {
  // With unlimited revives off, the first loss offers to play on and the next one a revive.
  Resolve<BalanceConfig>().UnlimitedRevives = false;
  const int cells = Count(BonusType::AdditionalCell);
  FillStack();
  Drive("until LosePlayOnPopup");
  Revive();
  EXPECT_EQ(Drive("level")["capacity"], 6);
  // Playing on returns nobody: the five stay and the new cell gives room for one more, which piece
  // 5 then fills.
  EXPECT_EQ(Stack().size(), 5);
  EXPECT_EQ(Count(BonusType::AdditionalCell), cells - 1);

  Send({5}, "Right");
  Drive("until LoseRevivePopup");
}

TEST_F(LevelRules, ARestartAfterALossBeginsAfresh) {
  FillStack();
  Drive("until Restart\ntap Restart\nwait 1\nuntil-level\nwait 1");
  EXPECT_EQ(Field().size(), 12);
  EXPECT_TRUE(Stack().empty());
  // A restart counts as a new opening, unlike a resume after a quit, which adds none.
  EXPECT_EQ(Events("level_open").size(), 2);
}

TEST_F(LevelRules, AQuitRestoresTheFieldTheStackAndWhoeverWasOnTheRoad) {
  // Pieces 0 and 6 are a pair and leave the stack together, so piece 1 stands there alone when
  // piece 8 sets off.
  Send({0}, "Right");
  Send({6}, "Left");
  Send({1}, "Right");
  Resolve<BoosterActivator>().TryActivate(BonusType::AdditionalCell).Forget();
  Drive("move 8 Left\nwait 0.6");
  // The quit has to catch the animal on the road, past the field and short of the stack.
  ASSERT_EQ(Piece(8)->State(), ElementState::OnRoad);
  const Json standing = Drive("level")["movables"][0]["cells"];

  QuitAndResume();
  Drive("until-level\nuntil-rest");
  const Json level = Drive("level");
  EXPECT_EQ(level["capacity"], 6);
  // Piece 8 finishes its walk after the resume and joins piece 1: two in the stack, and 12 - 4 = 8
  // on the field.
  EXPECT_EQ(level["stack"].size(), 2);
  EXPECT_EQ(level["movables"].size(), 8);
  EXPECT_EQ(level["movables"][0]["cells"], standing);
  EXPECT_EQ(Events("level_open").size(), 1);
  ExpectWinnable();
}

TEST_F(LevelRules, QuittingDoesNotUndoALoss) {
  FillStack();
  QuitAndResume();
  EXPECT_EQ(AwaitLoss(), "StackFilled");
  Revive();
  ExpectWinnable();
}

TEST_F(LevelRules, EscapePausesAndNothingWalksUntilItIsOver) {
  Drive("move 0 Right\nwait 0.3\nkey escape\nuntil PausePopup/Continue");
  // The position is taken by value in mid-walk, 0.3 seconds after the move, and three seconds of
  // pause must not change it.
  const Vec3 position = Piece(0)->Position;
  Drive("wait 3");
  EXPECT_EQ(State(), "paused");
  EXPECT_EQ(Piece(0)->Position, position);
  Drive("tap PausePopup/Continue\nuntil-level\nuntil-rest");
  EXPECT_EQ(Stack().size(), 1);
}

TEST_F(LevelRules, ADragDoesNotOutliveTheAnimalItBeganOn) {
  const Json screen = Drive("level")["movables"][0]["screen"];
  // The reported screen position and the pointer events count y from opposite edges, so it is
  // flipped before the press.
  const Vec2 finger = Tools::FlipY({screen[0].get<float>(), screen[1].get<float>()});
  _session.Game().Push(PointerEvent{PointerPhase::Down, finger});
  _session.RunFrames(1);
  // The level is reset with the finger still down, so the animal under it is replaced before the
  // drag goes on.
  Resolve<ILevelState>().ResetLevel(/*test=*/false).Forget();
  Drive("wait 1\nuntil-level");

  // No release was sent, so this is the same drag; without the reset, such a move could send the
  // animal off.
  _session.Game().Push(PointerEvent{PointerPhase::Move, finger + Vec2(100, 0)});
  _session.RunFrames(2);
  for (const auto& movable : Field()) EXPECT_EQ(movable->State(), ElementState::Idle) << movable->Id;
}

TEST_F(LevelRules, ANextLevelThatCannotBeReadStillLetsTheWinContinueAndThenLeadsHome) {
  // A damaged document would be taken afresh from the shipped pack; a farmer that the game has no look for is not.
  LevelInfo level = SketchLevel({"########", ".aaaAAA#", ".aaaAAA#", "#FF....#", "#FF....#", "########"});
  // The document stays readable as JSON and fails later, on the farmer's variant. Both following
  // levels get it, so moving on by one would not help.
  std::ranges::find(level.AllLevelElements, PropType::AI, &Prop::PropType)->VariantType = 7;
  for (const char* name : {"Level_61.json", "Level_62.json"})
    Tools::LevelFiles::Write(Core::TrackCache("common").PathOf(name), level);
  // Continue leads to the farm, where Play is tapped once more: the unreadable level must lead
  // back there a second time.
  Drive("play\nuntil WinPopup/Continue\ntap WinPopup/Continue\nuntil Play\ntap Play\nwait 1\nuntil Play");
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("The level cannot be read")));
}

using Carts = LevelTest;

TEST_F(Carts, KeepTheirCellsAndDoNotHoldTheWinBack) {
  Open({"########", ".1111...", ".1111...", ".2222...", ".2222...", ".333....", ".333....", ".aaaAAA.", ".aaaAAA.",
        "########"});
  Send({0, 1}, "Left");
  EXPECT_EQ(Stack().size(), 2);
  ExpectWinnable();
  // Two of the three carts are in the stack and the pair is gone, so the win comes with the third
  // cart still on the field.
  EXPECT_EQ(Field().size(), 1);
}

}  // namespace
}  // namespace Kelvane::Zovavod
