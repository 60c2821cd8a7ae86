/*
 * Loads assets by path through resource references, from documents the tests provide in memory. A
 * reference can also name a node inside a template, after a colon or as a second argument, and
 * then gives that node with its subtree as a template. TryLoad answers null where Load throws.
 */
#include "core/panels/panel_loader_kinds.hpp"
#include "engine/scene/node_document.hpp"
#include "tests/support/scene_test.hpp"

namespace Kelvane::Core {
namespace {

using ResourceRefTest = SceneTest;

TEST_F(ResourceRefTest, LoadsTheAssetAtItsPathOrGivesNullWhenThereIsNoneOfThatType) {
  _assets.Provide("test/numbers.json", "[1, 2]");
  const auto numbers = ResourceRef{"test/numbers"}.Load<std::vector<int>>();
  ASSERT_NE(numbers, nullptr);
  EXPECT_THAT(*numbers, testing::ElementsAre(1, 2));
  // The asset exists, but its numbers do not read as strings, so the answer is null as for a
  // missing path.
  EXPECT_EQ(ResourceRef{"test/numbers"}.Load<std::vector<std::string>>(), nullptr);
  EXPECT_EQ(ResourceRef{"test/missing"}.Load<std::vector<int>>(), nullptr);
  _assets.Provide("test/frame.json", R"({"name": "Frame"})");
  EXPECT_NE(ResourceRef{"test/frame"}.Load<Template>(), nullptr);
}

TEST_F(ResourceRefTest, ASubObjectNameLoadsThatDescendantOfATemplateAndOfOtherKindsNothing) {
  _assets.Provide("test/gift.json", R"({"name": "Gift", "children": [
    {"name": "Body", "children": [{"name": "Icon", "position": [1, 2, 0]}, {"name": "Title"}]},
    {"name": "Icon", "position": [5, 0, 0]}]})");
  const auto icon = Utilities::AssetReference("test/gift:Icon").TryLoad<Template>();
  ASSERT_NE(icon, nullptr);
  // The Icon inside Body comes earlier in the document, at (1, 2, 0), yet the root's direct child
  // at (5, 0, 0) wins. The path Body/Icon reaches the inner one.
  EXPECT_EQ(icon->Root().Position, Vec3(5, 0, 0)) << "the first of its name, nearest the root";
  const auto inner = Utilities::AssetReference("test/gift", "Body/Icon").TryLoad<Template>();
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->Root().Position, Vec3(1, 2, 0));
  Node& built = Instantiate(*Utilities::AssetReference("test/gift:Body").TryLoad<Template>(), _scene.Root());
  EXPECT_EQ(built.Name(), "Body");
  EXPECT_EQ(built.Children().size(), 2u);

  EXPECT_EQ(Utilities::AssetReference("test/gift:Lid").TryLoad<Template>(), nullptr);
  EXPECT_THROW(Utilities::AssetReference("test/gift:Lid").Load<Template>(), AssetError);
  _assets.Provide("test/numbers.json", "[1, 2]");
  // A list of numbers has no nodes to search, so a sub-object name finds nothing even though the
  // asset loads.
  EXPECT_EQ(Utilities::AssetReference("test/numbers:Icon").TryLoad<std::vector<int>>(), nullptr);
}

}  // namespace
}  // namespace Kelvane::Core
