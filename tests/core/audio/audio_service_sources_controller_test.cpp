/*
 * Takes voices from a category's pool and gives them back by dropping their shared pointers, then
 * counts idle and taken ones. The cap limits what stays in the pool after a return, not how many
 * voices can be out at once.
 */
#include "core/audio/audio_service_sources_controller.hpp"

#include "tests/support/scene_test.hpp"

namespace Kelvane::Core {
namespace {

using SourcesControllerTest = SceneTest;

TEST_F(SourcesControllerTest, KeepsAtLeastOneVoiceAndOnceABurstIsOverNoMoreThanItsCap) {
  AudioServiceSourcesController pool(CategorySettings{.Category = "Farm", .InitialPoolSize = 0, .MaxPoolSize = 2});
  EXPECT_EQ(pool.IdleCount(), 1);

  std::vector<std::shared_ptr<Voice>> burst{pool.Take(), pool.Take(), pool.Take()};
  EXPECT_EQ(pool.OutCount(), 3);
  EXPECT_EQ(pool.IdleCount(), 0);
  Voice* last = burst.back().get();
  // Dropping the pointers returns three voices, of which the cap of 2 keeps two.
  burst.clear();
  EXPECT_EQ(pool.OutCount(), 0);
  EXPECT_EQ(pool.IdleCount(), 2);
  // The one that came back last is taken first.
  EXPECT_EQ(pool.Take().get(), last);

  // Preparing adds up to the count, and one at least.
  pool.PreparePool(3);
  EXPECT_EQ(pool.IdleCount(), 3);
  pool.PreparePool(1);
  // Three were idle already, yet one more is added, which also shows that preparing may exceed the
  // cap.
  EXPECT_EQ(pool.IdleCount(), 4);
}

TEST_F(SourcesControllerTest, ASingleModeCategoryKeepsOneVoice) {
  CategorySettings music{.Category = "Music", .SingleMode = true, .InitialPoolSize = 3};
  AudioServiceSourcesController pool(music);
  EXPECT_EQ(pool.IdleCount(), 3);
  {
    // All four voices go back at the end of this block, and single mode then keeps one, whatever
    // the initial size was.
    const auto voices = std::vector{pool.Take(), pool.Take(), pool.Take(), pool.Take()};
  }
  EXPECT_EQ(pool.IdleCount(), 1);
}

}  // namespace
}  // namespace Kelvane::Core
