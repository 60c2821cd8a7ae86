/*
 * Places boxes in a scene and checks which of them rays meet and in what order, which one a pick
 * prefers, and when overlaps are reported. The ray tests ask Physics directly, while the overlap
 * tests move or disable nodes and run frames before they look at what the subscriptions gathered.
 */
#include "engine/scene/box_collider.hpp"

#include "tests/support/scene_test.hpp"

namespace Kelvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BoxColliderTest : public SceneTest {
 protected:
  BoxCollider& Box(Vec3 position, Vec3 size = Vec3(2)) {
    auto& box = _scene.Root().CreateChild("Box").AddComponent<BoxCollider>();
    box.GetNode().SetPosition(position);
    box.Size = size;
    return box;
  }
};

TEST_F(BoxColliderTest, RaysMeetTurnedBoxesNearestFirstWithinTheirReachAndLayers) {
  // The far box is made first, so the order of the hits cannot come from the order of creation. It
  // spans x from 1.5 to 2.5 and the ray along x = 0 misses it; turned a quarter, its length of 6
  // spans x from -1 to 5 and the ray meets it at z = 8.5, beyond a reach of 5.
  BoxCollider& far = Box({2, 0, 9}, {1, 1, 6});
  BoxCollider& near = Box({0, 0, 4});
  EXPECT_THAT(Physics::Raycast({}, 20), ElementsAre(&near));
  far.GetNode().SetRotation(FromEuler({0, 90, 0}));
  EXPECT_THAT(Physics::Raycast({}, 20), ElementsAre(&near, &far));
  EXPECT_THAT(Physics::Raycast({}, 5), ElementsAre(&near));
  EXPECT_THAT(Physics::Raycast({}, 20, MaskOf(Layer::Objects)), IsEmpty());
  EXPECT_THAT(Physics::Raycast({.Direction = -Axis::Forward}, 20), IsEmpty());
}

TEST_F(BoxColliderTest, AFingerOnTheFigureBehindIsNotTakenByTheCornerOfTheBoxInFront) {
  BoxCollider& front = Box({0, 0, 0});
  BoxCollider& behind = Box({0, 0, 2});
  const Vec3 direction = glm::normalize(Vec3(0, -1, 1));
  // The ray enters the front box through its top at z = 0.7 and leaves at z = 1, y = 0.7, cutting
  // only its corner. It then runs through the box behind until z = 2.7, so that is the one picked
  // although the front one is hit first.
  const Ray ray{Vec3(0, 0.5f, 1.2f) - direction * 10.f, direction};
  ASSERT_THAT(Physics::Raycast(ray, 100), ElementsAre(&front, &behind));
  EXPECT_EQ(Physics::Pick(ray), &behind);
  behind.GetNode().SetActive(false);
  EXPECT_EQ(Physics::Pick(ray), &front);
}

TEST_F(BoxColliderTest, AnOverlapIsReportedOnceEachTimeItStarts) {
  BoxCollider& wolf = Box({0, 0, 0});
  BoxCollider& sheep = Box({5, 0, 0});
  int meetings = 0;
  const auto listening =
      wolf.OnOverlapStarted().Subscribe([&](Ref<BoxCollider> met) { meetings += met.Get() == &sheep; });
  // Boxes of 2 overlap while their centres are less than 2 apart: 1 starts an overlap, 0.5
  // continues it, 5 ends it and the last 1 starts the second.
  for (const float x : {5.f, 1.f, 0.5f, 5.f, 1.f}) {
    sheep.GetNode().SetPosition({x, 0, 0});
    RunFrames(3);
  }
  EXPECT_EQ(meetings, 2);
}

TEST_F(BoxColliderTest, AnOverlapEndsOnceWhenTheyPartOrTheOtherIsDisabled) {
  BoxCollider& wolf = Box({0, 0, 0});
  BoxCollider& sheep = Box({5, 0, 0});
  // The hen overlaps the wolf from the start and stays, so the sheep's parting must not report her
  // as well.
  BoxCollider& hen = Box({0, 0, 1});
  std::vector<BoxCollider*> parted;
  const auto listening = wolf.OnOverlapEnded().Subscribe([&](Ref<BoxCollider> left) { parted.push_back(left.Get()); });
  RunFrames(3);
  EXPECT_THAT(parted, IsEmpty());
  // Only the step from 0.5 to 5 parts them; going on to 6 reports nothing more, and the last 1
  // leaves them overlapping for the disabling below.
  for (const float x : {1.f, 0.5f, 5.f, 6.f, 1.f}) {
    sheep.GetNode().SetPosition({x, 0, 0});
    RunFrames(3);
  }
  EXPECT_THAT(parted, ElementsAre(&sheep));
  hen.GetNode().SetActive(false);
  sheep.GetNode().SetActive(false);
  RunFrames(3);
  // The first sheep is the parting from before. Both others end in the same run of frames, so
  // their order is left open.
  EXPECT_THAT(parted, testing::UnorderedElementsAre(&sheep, &hen, &sheep));
}

}  // namespace
}  // namespace Kelvane
