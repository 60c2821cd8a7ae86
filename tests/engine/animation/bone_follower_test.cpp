/*
 * Tests a caption that follows a bone of an animated banner from another branch of the scene.
 * Banner and Header have different transforms, so the positions are compared in world space, while
 * the caption's own rotation and scale are checked locally.
 */
#include "engine/animation/bone_follower.hpp"

#include "tests/support/scene_test.hpp"

namespace Kelvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* Banner = R"({"Clips": {"wave": {"Length": 1, "Tracks": {
  "Ribbon:position.y": [[0, 0], [1, 10, "Linear"]],
  "Ribbon:rotation.z": [[0, 0], [1, 90, "Linear"]],
  "Ribbon:scale": [[0, 1], [1, [2, 0.5, 1], "Linear"]]}}}})";

MATCHER_P(Near, expected, "") { return glm::distance(Vec3(arg), Vec3(expected)) < 1e-3f; }

class BoneFollowerTest : public SceneTest {
 protected:
  BoneFollowerTest() {
    _world.Registry().Add<SkeletonAnimation, BoneFollower>();
    _assets.Provide("test/banner.json", Banner);
  }

  /// A banner at (100, 0), scaled by 2, and a caption under a node of its own that follows the banner's knot.
  BoneFollower& Make(std::string_view follower) {
    Node& root = Build(fmt::format(R"({{"children": [
      {{"name": "Banner", "position": [100, 0, 0], "scale": 2,
        "components": {{"SkeletonAnimation": {{"Data": "test/banner"}}}},
        "children": [{{"name": "Ribbon", "children": [{{"name": "Knot", "position": [3, 0, 0]}}]}}]}},
      {{"name": "Header", "position": [0, -50, 0], "children": [
        {{"name": "Caption", "components": {{"BoneFollower": {{"Skeleton": "#Banner", {}}}}}}}]}}]}})",
                                   follower));
    _banner = &root.Find("Banner")->RequireComponent<SkeletonAnimation>();
    _knot = root.Find("Banner/Ribbon/Knot");
    return root.Find("Header/Caption")->RequireComponent<BoneFollower>();
  }

  SkeletonAnimation* _banner = nullptr;
  Node* _knot = nullptr;
};

TEST_F(BoneFollowerTest, StandsOnItsBoneAsSoonAsAClipStartsAndWhileItPlays) {
  Node& caption = Make(R"("Bone": "Ribbon/Knot")").GetNode();
  // The knot stands at 3 inside a banner scaled by 2 at x = 100, so 100 + 2 * 3 = 106. The caption
  // is there before a clip plays, in spite of its parent's offset of -50.
  EXPECT_THAT(caption.Position(), Near(Vec3(106, 0, 0)));

  _banner->Play("wave").Forget();
  RunSeconds(0.5f);
  EXPECT_THAT(caption.Position(), Near(_knot->Position()));
  EXPECT_GT(caption.Position().y, 5);
  EXPECT_EQ(caption.LocalRotation(), Quat(1, 0, 0, 0));
  EXPECT_EQ(caption.LocalScale(), Vec3(1));

  _banner->GetNode().SetLocalPosition({-100, 0, 0});
  RunFrames();
  EXPECT_THAT(caption.Position(), Near(_knot->Position()));
}

// After 2 seconds the one second clip rests on its last keys: a quarter turn, which takes right to
// up, and a scale of (2, 0.5, 1). The banner's own scale of 2 is left out; with it the result
// would be (4, 1, 2).
TEST_F(BoneFollowerTest, TurnsAndScalesWithItsBoneBesideTheFigureWhenAsked) {
  Node& caption = Make(R"("Bone": "Ribbon/Knot", "FollowRotation": true, "FollowScale": true)").GetNode();
  _banner->Play("wave").Forget();
  RunSeconds(2);
  EXPECT_THAT(caption.Position(), Near(_knot->Position()));
  EXPECT_THAT(caption.Rotation() * Axis::Right, Near(Axis::Up));
  EXPECT_THAT(caption.LocalScale(), Near(Vec3(2, 0.5f, 1)));
}

// Half a second of frames yields a single error, so the missing bone is not reported again on
// every frame. The caption stays at its parent's (0, -50). SetBone with a bone that exists moves
// it at once, without a frame in between.
TEST_F(BoneFollowerTest, ABoneThatIsNotThereIsLoggedOnceAndLeavesItsNodeWhereItIs) {
  Node& caption = Make(R"("Bone": "Ribbon/Bow")").GetNode();
  _banner->Play("wave").Forget();
  RunSeconds(0.5f);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Banner has no bone \"Ribbon/Bow\"")));
  EXPECT_THAT(caption.Position(), Near(Vec3(0, -50, 0)));

  caption.RequireComponent<BoneFollower>().SetBone(*_banner, "Ribbon");
  EXPECT_THAT(caption.Position(), Near(_knot->Parent()->Position()));
}

}  // namespace
}  // namespace Kelvane
