/*
 * Checks what happens when moving pieces meet walls, fences, each other, the farmer or the wolf.
 * Some tests drive whole levels by swipes; others hand invented hits straight to a piece's
 * collision handler, to reach moments that are hard to time in play. Pieces are numbered with
 * carts first, then capital letters, then small ones, which explains ids such as 2 for the left
 * animal of a pair. In cell coordinates, X grows upwards and Y to the left.
 */
#include "engine/base/random.hpp"
#include "game/core_game/movement/collision_handler.hpp"
#include "game/core_game/movement/mover.hpp"
#include "game/core_game/movement/path_finder.hpp"
#include "game/core_game/rules/level_progress.hpp"
#include "game/core_game/scene/level_objects.hpp"
#include "game/core_game/scene/spawner.hpp"
#include "game/core_game/view/animal_animator.hpp"
#include "tests/support/level_test.hpp"

namespace Kelvane::Zovavod {
namespace {

using testing::AnyOf;
using testing::Each;

using Collisions = LevelTest;

TEST_F(Collisions, AnAnimalSlidesEitherWayUntilSomethingStopsIt) {
  Open({"###############", "#..aaaa...AAAA#", "#..aaaa...AAAA#", "#~~...........#", "###############"});
  const CellBounds start = Piece(1)->Cells();
  Send({1}, "Up");
  EXPECT_EQ(Piece(1)->Cells(), start);

  Send({1}, "Left");
  // Two open cells lie between the animal and the wall. From there it slides five to the right,
  // ending three past its start, where its neighbour stands.
  EXPECT_EQ(Piece(1)->Cells().Min, start.Min + Vector2i(0, 2));
  EXPECT_EQ(Piece(1)->Direction, Direction::Left);
  Send({1}, "Right");
  EXPECT_EQ(Piece(1)->Cells().Min, start.Min - Vector2i(0, 3));
  EXPECT_EQ(Piece(0)->State(), ElementState::Idle);
}

TEST_F(Collisions, TheElectricFenceHoldsAnAnimalForTenSecondsOfPlayButNoCart) {
  Open({"########", "!.111...", "!.111...", "!.aaaAAA", "!.aaaAAA", "########"});
  // The cart passes the fence first; the single shock counted at the end is therefore the
  // animal's.
  Send({0}, "Left");
  // Nineteen seconds go by, but ten of them in the pause. After nine seconds of play the animal is
  // still held, and two more take it past ten.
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
  // With one skin for all, animals can pair off in whatever order they arrive, so the stack does
  // not fill up and only a jam could stop the level.
  for (Prop& animal : level.AllLevelElements) animal.SkinName = SkinName::Skin_1;
  Open(level);

  Random random(1);
  for (int round = 0; round < 5; ++round) {
    // Taken anew in each round, since the level is reopened at the end of the last one.
    Movables herd = Field();
    random.Shuffle(herd);
    for (const auto& animal : herd) {
      const Vec3 outwards = animal->Position - Grid::GetCenterWorld(level.Bounds());
      // The heading points outwards if it has a positive share along the line from the grid's
      // centre to the animal. Otherwise the animal is sent backwards, so it takes its nearer way
      // out.
      const bool facesOut = glm::dot(outwards, ToVector3(animal->Direction)) > 0;
      // The moves follow each other without a wait, which puts the whole herd on the road
      // together.
      Drive(
          fmt::format("move {} {}", animal->Id, NameOf(facesOut ? animal->Direction : GetOpposite(animal->Direction))));
    }
    EXPECT_TRUE(RunUntil([&] { return State() == "won"; })) << Drive("level");
    Open(level);
  }
}

/// A cart and two pairs of animals in a paddock open to the right, for the rules' answers to hits that are made up.
class MadeUpHits : public LevelTest {
 protected:
  void SetUp() override {
    Open({"########", "#111....", "#111....", "#aaaAAA.", "#aaaAAA.", "#bbbBBB.", "#bbbBBB.", "########"});
  }

  LevelMovableObject& Object(int id) { return Resolve<Spawner>().GetLevelObject<LevelMovableObject>(*Piece(id)); }
  CollisionHandler& Handler(int id) { return Object(id).GetNode().RequireComponent<CollisionHandler>(); }
  /// Walks the piece out until it is on the road, between two cells.
  void WalkOut(int id) {
    Drive(fmt::format("until-level\nmove {} Right", id));
    const auto& pathFinder = Resolve<PathFinder>();
    // A path can be started only from the road, so this tells when the piece has left the paddock.
    // The two further frames take it off the exact cell.
    ASSERT_TRUE(RunUntil([&] { return pathFinder.CanStartPathFinding(Piece(id)->Position); }));
    _session.RunFrames(2);
  }

  // These props have no object in the level; only their type is set, for handing to a handler.
  Prop _farmer{.PropType = PropType::AI};
  Prop _fence{.PropType = PropType::RegularFence};
};

TEST_F(MadeUpHits, ACartThatMeetsTheFarmerEndsItsStepAndAFenceStillDizziesIt) {
  // A failed assertion in the helper would not end the test by itself, and the steps below need a
  // cart on the road.
  ASSERT_NO_FATAL_FAILURE(WalkOut(0));
  ASSERT_FALSE(Object(0).GetMover().IsLastMoveEnd());
  // Holding the pointer keeps the cart readable even if a lookup by id would no longer find it.
  const std::shared_ptr<Movable> cart = Piece(0);
  ASSERT_NE(cart, nullptr);
  Handler(0).Hit(_farmer);
  EXPECT_EQ(cart->State(), ElementState::HitFarmer);
  _session.RunFrames(1);
  // The state changes at once, but the cart keeps moving until its current step is done.
  EXPECT_TRUE(cart->IsMoving);

  // Walking back would turn the cart round, so its heading shows later whether the farmer's hit
  // still had an effect.
  const Direction heading = cart->Direction;
  Handler(0).Hit(_fence);
  EXPECT_EQ(cart->State(), ElementState::DizzyStars);
  std::vector<ElementState> states;
  const Disposable watch = cart->ElementState.Subscribe([&](ElementState state) { states.push_back(state); });
  Drive("wait 0.6");
  // Past the farmer's wait: no longer bumped into him, it does not walk back. It keeps its steps on the road, so
  // whether it stands Idle now or has taken the next step depends on the frame the wait ended in.
  ASSERT_GE(states.size(), 2u);
  EXPECT_EQ(states[1], ElementState::Idle) << "Its dizziness ends";
  EXPECT_THAT(states, Each(AnyOf(ElementState::DizzyStars, ElementState::Idle, ElementState::OnRoad)));
  EXPECT_EQ(cart->Direction, heading) << "It turned to walk back";
  Drive("until-rest");
  EXPECT_TRUE(Resolve<PathFinder>().CanStartPathFinding(cart->Position)) << "It walked back into the paddock";
}

TEST_F(MadeUpHits, WhatBefallsAUnitThatTheFarmerStoppedEndsIdleUnlessItIsHinted) {
  Drive("until-level");
  for (const ElementState meanwhile : {ElementState::Shuffling, ElementState::Hinted}) {
    Handler(1).Hit(_farmer);
    EXPECT_EQ(Piece(1)->State(), ElementState::HitFarmer);
    Piece(1)->ElementState.Set(meanwhile);
    // Outlasts the farmer's wait. Its end sets a shuffled animal to Idle, but must leave a hinted
    // one to the booster that is fetching it.
    Drive("wait 0.6");
    EXPECT_EQ(Piece(1)->State(), meanwhile == ElementState::Hinted ? meanwhile : ElementState::Idle)
        << NameOf(meanwhile);
    Piece(1)->ElementState.Set(ElementState::Idle);
  }
}

TEST_F(MadeUpHits, ABumpFromBehindCountsAgainstAnAnimalInThePaddockButNotOnTheRoad) {
  auto& animator = Resolve<Spawner>().GetLevelObject<LevelAnimal>(*Piece(1)).GetAnimalAnimator();
  // Stands for an animal that is being swiped inside the paddock, where the bump counts.
  Piece(1)->ElementState.Set(ElementState::Swiping);
  Handler(1).ReceiveHit(*Piece(3));
  EXPECT_EQ(animator.HitCount(), 1);
  Piece(1)->ElementState.Set(ElementState::Idle);

  WalkOut(1);
  const int before = animator.HitCount();
  Handler(1).ReceiveHit(*Piece(3));
  EXPECT_EQ(animator.HitCount(), before);
}

TEST_F(MadeUpHits, AnAnimalSavedStunnedOnItsRoadStandsThereIdleUntilItIsSwipedOn) {
  WalkOut(1);
  // The stun is set just before the quit, so it is the state that gets saved with a position on
  // the road.
  Piece(1)->ElementState.Set(ElementState::DizzyStars);
  QuitAndResume();
  Drive("until-level\nwait 2");
  EXPECT_EQ(Piece(1)->State(), ElementState::Idle);
  EXPECT_FALSE(Piece(1)->IsMoving);
  const auto& pathFinder = Resolve<PathFinder>();
  EXPECT_TRUE(pathFinder.CanStartPathFinding(Piece(1)->Position));

  // Swiped on in its own heading, it continues from where it stands and reaches the stack.
  Send({1}, NameOf(Piece(1)->Direction));
  EXPECT_EQ(Stack().size(), 1);
}

class FarmerLevel : public LevelTest {
 protected:
  void SetUp() override {
    Open({"#..#########", "#aa.AA.....#", "#aa.AA.....#", "#aa.AA.....#", "#........FF#", "#........FF#",
          "#..........#", "####..######"});
  }

  /// Sends the animal into his side.
  void Bump() {
    // The farmer is below the animal when both start in the same column. The animal must also be
    // Idle again, having recovered from an earlier bump, before it can be sent.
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
  // The second bump fills the count. The revive takes off half, so a single further bump is enough
  // to lose again.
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
  // Still one: neither the resume nor the rest of the level has counted the bump again.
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

  // Waits until the wolf comes down and is at most one cell above the piece, then sends the piece
  // out in front of him. The long limit leaves him time to walk round to this side.
  void MeetWolf(int id) {
    ASSERT_TRUE(RunUntil(
        [&] { return Wolf().Direction == Direction::Down && Wolf().Cells().Min.X <= Piece(id)->Cells().Min.X + 1; },
        60));
    Drive(fmt::format("move {} Left\nwait 1", id));
  }

  // Needs a level with a wolf in its field, as the search result is used without a check.
  Movable& Wolf() {
    return *FindFirst(Field(), [](const auto& movable) { return movable->PropType == PropType::Bloodsucker; });
  }
};

TEST_F(WolfLevel, HeEatsAnAnimalThatHeMeetsEvenAcrossAQuitAndAReviveBringsItBack) {
  MeetWolf(2);
  EXPECT_EQ(Wolf().State(), ElementState::WolfEating);
  // The quit falls in the middle of the meal, so the loss has to follow from the saved state.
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
  // Animal 2 stands between 1 and the exit, so it has to go first. Both pass the place where the
  // wolf lies.
  Send({2, 1}, "Left");
  Drive("wait 0.1");
  EXPECT_EQ(Wolf().Position, place);
  EXPECT_EQ(State(), "won");
}

TEST_F(WolfLevel, ACartThatIsFarAheadOfHimDoesNot) {
  // Sent without waiting for the wolf, the cart is gone before he gets near.
  Send({0}, "Left");
  EXPECT_NE(Wolf().State(), ElementState::DizzyStars);
}

}  // namespace
}  // namespace Kelvane::Zovavod
