/*
 * Opens levels of different declared sizes and checks how the scenery is scaled to them and that
 * the debug marker in the scene is the one the container resolves.
 */
#include "engine/scene/world.hpp"
#include "game/core_game/scene/debug_visualizer.hpp"
#include "game/core_game/scene/level_field.hpp"
#include "tests/support/level_test.hpp"

namespace Kelvane::Zovavod {
namespace {

using LevelFitting = LevelTest;

/// Sketched at the standard height, then told it is `size`, which only moves its bounds further out.
LevelInfo FarmOfSize(Vector2i size) {
  LevelInfo level = SketchLevel({"##########", "#.aaa.AAA.", "#.aaa.AAA.", "#........#", "##########"});
  level.LevelSize = size;
  return level;
}

Node& Scenery() {
  // Looked up in the active scene, so the reference belongs to the level open now and must be
  // fetched again after the next Open.
  auto* field = World::Current().ActiveScene().Root().GetComponentInChildren<LevelField>();
  if (!field) throw Error("The level has no scenery");
  return *field->BgParent;
}

TEST_F(LevelFitting, TheSceneryIsScaledWithTheWidthUnlessTheLevelIsTallerThanItIsDrawnFor) {
  Open(FarmOfSize({30, 36}));
  // 30 / 20 = 1.5, with 20 as the width at which the scenery keeps its scale.
  EXPECT_FLOAT_EQ(Scenery().LocalScale().x, 1.5f);

  Open(FarmOfSize({30, 40}));
  EXPECT_FLOAT_EQ(Scenery().LocalScale().x, 1) << "the scenery stands as it is drawn";
}

TEST_F(LevelFitting, TheLevelBindsItsDebugMarker) {
  Open(FarmOfSize({20, 36}));
  EXPECT_EQ(&Resolve<DebugVisualizer>().GetNode(), World::Current().ActiveScene().Root().Find("DebugVisualizer"));
}

}  // namespace
}  // namespace Kelvane::Zovavod
