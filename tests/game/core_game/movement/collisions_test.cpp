#include "engine/base/random.hpp"
#include "game/core_game/rules/level_progress.hpp"
#include "tests/support/level_test.hpp"

namespace Kelvane::Zovavod {
namespace {

using Collisions = LevelTest;

TEST_F(Collisions, AnAnimalSlidesEitherWayUntilSomethingStopsIt) {
  Open({"###############", "#..aaaa...AAAA#", "#..aaaa...AAAA#", "#~~...........#", "###############"});
  const CellBounds start = Piece(1)->Cells();
  Send({1}, "Up");
  EXPECT_EQ(Piece(1)->Cells(), start);

  Send({1}, "Left");
  EXPECT_EQ(Piece(1)->Cells().Min, start.Min + Vector2i(0, 2));
  EXPECT_EQ(Piece(1)->Direction, Direction::Left);
  Send({1}, "Right");
  EXPECT_EQ(Piece(1)->Cells().Min, start.Min - Vector2i(0, 3));
  EXPECT_EQ(Piece(0)->State(), ElementState::Idle);
}

TEST_F(Collisions, TheElectricFenceHoldsAnAnimalForTenSecondsOfPlayButNoCart) {
  Open({"########", "!.111...", "!.111...", "!.aaaAAA", "!.aaaAAA", "########"});
  Send({0}, "Left");
  Drive("move 2 Left\nwait 5\nkey escape\nuntil PausePopup/Continue\nwait 10\ntap PausePopup/Continue\nwait 4");
  EXPECT_EQ(Piece(2)->State(), ElementState::Shocked);
  Drive("wait 2");
  EXPECT_EQ(Piece(2)->State(), ElementState::Idle);
  EXPECT_EQ(Events("electric_shock").size(), 1);
}

TEST_F(Collisions, TrafficFromEveryExitAtOnceNeverJams) {
  LevelInfo level = SketchLevel({"#..............#", ".aaa.bbccdd.eee.", ".aaa.bbccdd.eee.", ".....bbccdd.....",
                                 ".gggg......hhhh.", ".gggg......hhhh.", ".GGGG......HHHH.", ".GGGG......HHHH.",
                                 ".....BBCCDD.....", ".AAA.BBCCDD.EEE.", ".AAA.BBCCDD.EEE.", "#..............#"});
  for (Prop& animal : level.AllLevelElements) animal.SkinName = SkinName::Skin_1;
  Open(level);

  Random random(1);
  for (int round = 0; round < 5; ++round) {
    Movables herd = Field();
    random.Shuffle(herd);
    for (const auto& animal : herd) {
      const Vec3 outwards = animal->Position - Grid::GetCenterWorld(level.Bounds());
      const bool facesOut = glm::dot(outwards, ToVector3(animal->Direction)) > 0;
      Drive(
          fmt::format("move {} {}", animal->Id, NameOf(facesOut ? animal->Direction : GetOpposite(animal->Direction))));
    }
    EXPECT_TRUE(RunUntil([&] { return State() == "won"; })) << Drive("level");
    Open(level);
  }
}

class FarmerLevel : public LevelTest {
 protected:
  void SetUp() override {
    Open({"#..#########", "#aa.AA.....#", "#aa.AA.....#", "#aa.AA.....#", "#........FF#", "#........FF#",
          "#..........#", "####..######"});
  }

  /// Sends the animal into his side.
  void Bump() {
    const auto isBelow = [&] { return Piece(1)->Cells().Min.Y == Piece(0)->Cells().Min.Y; };
    ASSERT_TRUE(RunUntil([&] { return isBelow() && Piece(0)->State() == ElementState::Idle; }));
    Drive("move 0 Down\nwait 1");
  }
};

TEST_F(FarmerLevel, TooManyBumpsLoseAndAReviveForgivesHalf) {
  const CellBounds start = Piece(0)->Cells();
  Bump();
  EXPECT_EQ(Events("dedometr_increased").size(), 1);
  Drive("until-rest");
  EXPECT_EQ(Piece(0)->Cells(), start);
  Bump();
  EXPECT_EQ(AwaitLoss(), "dedometr_full");

  Revive();
  EXPECT_FALSE(Resolve<ILevelProgress>().IsAiHitsFull());
  Bump();
  EXPECT_EQ(State(), "lost");
}

TEST_F(FarmerLevel, HeWalksOnAfterAQuitAndCanBePassedByWaiting) {
  Bump();
  QuitAndResume();
  ExpectWinnable();
  EXPECT_EQ(Events("dedometr_increased").size(), 1);
}

class WolfLevel : public LevelTest {
 protected:
  /// The wolf is about to come down the left side, where both exits are.
  void SetUp() override {
    Open(SketchLevel({"##########", "#........#", "#........#", ".111.....#", ".111.....#", ".aaaAAA..#", ".aaaAAA..#",
                      "##########"},
                     true));
  }

  void MeetWolf(int id) {
    ASSERT_TRUE(RunUntil(
        [&] { return Wolf().Direction == Direction::Down && Wolf().Cells().Min.X <= Piece(id)->Cells().Min.X + 1; },
        60));
    Drive(fmt::format("move {} Left\nwait 1", id));
  }

  Movable& Wolf() {
    return *FindFirst(Field(), [](const auto& movable) { return movable->PropType == PropType::Bloodsucker; });
  }
};

TEST_F(WolfLevel, HeEatsAnAnimalThatHeMeetsEvenAcrossAQuitAndAReviveBringsItBack) {
  MeetWolf(2);
  EXPECT_EQ(Wolf().State(), ElementState::WolfEating);
  QuitAndResume();
  EXPECT_EQ(AwaitLoss(), "wolf");
  Revive();
  EXPECT_EQ(Piece(2)->State(), ElementState::Idle);
  ExpectWinnable();
}

TEST_F(WolfLevel, ACartKnocksHimOutForGoodAndHeEatsNobodyAfterwards) {
  MeetWolf(0);
  const Vec3 place = Wolf().Position;
  EXPECT_EQ(Wolf().State(), ElementState::DizzyStars);
  Send({2, 1}, "Left");
  Drive("wait 0.1");
  EXPECT_EQ(Wolf().Position, place);
  EXPECT_EQ(State(), "won");
}

TEST_F(WolfLevel, ACartThatIsFarAheadOfHimDoesNot) {
  Send({0}, "Left");
  EXPECT_NE(Wolf().State(), ElementState::DizzyStars);
}

}  // namespace
}  // namespace Kelvane::Zovavod
