#include "core/panels/panel_loader_kinds.hpp"
#include "tests/support/scene_test.hpp"

namespace Kelvane::Core {
namespace {

using ResourceRefTest = SceneTest;

TEST_F(ResourceRefTest, LoadsTheAssetAtItsPathOrGivesNullWhenThereIsNoneOfThatType) {
  _assets.Provide("test/numbers.json", "[1, 2]");
  const auto numbers = ResourceRef{"test/numbers"}.Load<std::vector<int>>();
  ASSERT_NE(numbers, nullptr);
  EXPECT_THAT(*numbers, testing::ElementsAre(1, 2));
  EXPECT_EQ(ResourceRef{"test/numbers"}.Load<std::vector<std::string>>(), nullptr);
  EXPECT_EQ(ResourceRef{"test/missing"}.Load<std::vector<int>>(), nullptr);
  _assets.Provide("test/frame.json", R"({"name": "Frame"})");
  EXPECT_NE(ResourceRef{"test/frame"}.Load<Template>(), nullptr);
}

}  // namespace
}  // namespace Kelvane::Core
