#include "game/core_game/movement/mover.hpp"

#include "game/core_game/scene/level_objects.hpp"
#include "game/core_game/scene/spawner.hpp"
#include "tests/support/level_test.hpp"

namespace Kelvane::Zovavod {
namespace {

using MoverTest = LevelTest;

TEST_F(MoverTest, EachStepAsksForTheNextWhenFourFifthsOfItAreWalked) {
  Open({"################", "#aaa...........#", "#aaa...........#", "#AAA...........#", "#AAA...........#",
        "################"});
  const std::shared_ptr<Movable> animal = Piece(0);
  LevelMovableObject& object = Resolve<Spawner>().GetLevelObject<LevelMovableObject>(*animal);
  const Node& node = object.GetNode();
  // Slowly, for strides short beside a cell.
  object.GetMover().MoveSpeed /= 5;
  Drive("move 0 Right");
  // Asked for at a share s of each step, the next step starts 1 - s short of the last, so once the body walks at its
  // pace it trails its cell by 1 / s of a cell, and by up to two strides more: one as it is drawn between two fixed
  // steps, one as a request falls due in the fixed step after the share is passed.
  float farthest = 0;
  float stride = 0;
  for (int frame = 0; frame < 3000 && (frame < 2 || animal->IsMoving); ++frame) {
    const Vec3 was = node.Position();
    _session.RunFrames(1);
    farthest = std::max(farthest, glm::distance(node.Position(), animal->Position));
    stride = std::max(stride, glm::distance(node.Position(), was));
  }
  ASSERT_GT(stride, 0);
  EXPECT_GE(farthest, Grid::CellSize / 0.8f);
  EXPECT_LE(farthest, Grid::CellSize / 0.8f + 2 * stride);
}

}  // namespace
}  // namespace Kelvane::Zovavod
