/*
 * Plays a state of an animator through the view that refers to it, then disables the animator to
 * see the animated node return to the position it was built with. The controller is the JSON text
 * below, provided as an asset before the scene that names it is built.
 */
#include "sdk/bundle/product_places.hpp"

#include "engine/animation/animator.hpp"
#include "tests/support/scene_test.hpp"

namespace Kelvane::Tovrik {
namespace {

/// Raises the lock, and stays raised once it has finished.
constexpr const char* Set = R"({
  "Clips": {"raise": {"Length": 0.1, "Tracks": {"Lock:position.y": [[0, 5]]}}},
  "Layers": [{"States": {
    "Rest": {"Transitions": [{"To": "Raise", "When": ["play_show_lock"]}]},
    "Raise": {"Clip": "raise", "Transitions": [{"To": "finish_animation", "AtEnd": true}]},
    "finish_animation": {"Clip": "raise"}}}]
})";

class ProductPlaceTest : public SceneTest {};

TEST_F(ProductPlaceTest, AnAnimatorThatPlayedAStateGoesBackToItsRestPoseWhenDisabled) {
  _world.Registry().Add<Animator>();
  _world.Registry().AddAs<ProductPlaceView>("Tovrik.ProductPlaceView");
  _assets.Provide("test/place.json", Set);
  Node& root = Build(R"({"components": {"Animator": {"Controller": "test/place"},
      "Tovrik.ProductPlaceView": {"_animator": "#", "_lock": "#Lock"}},
    "children": [{"name": "Lock", "active": false, "position": [0, 1, 0]}]})");
  Node& lock = *root.Find("Lock");
  const Task<> locked = root.RequireComponent<ProductPlaceView>().SetLockState(true, false, {});
  RunSeconds(0.5f);
  ASSERT_TRUE(locked.IsCompleted());
  // The clip lasts 0.1 seconds and sets y to 5, so half a second is enough to move the lock.
  // Without this check the last one would pass even if nothing had played.
  ASSERT_NE(lock.LocalPosition().y, 1);
  root.RequireComponent<Animator>().SetEnabled(false);
  EXPECT_FLOAT_EQ(lock.LocalPosition().y, 1);
}

}  // namespace
}  // namespace Kelvane::Tovrik
