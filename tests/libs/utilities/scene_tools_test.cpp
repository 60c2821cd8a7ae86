/*
 * Checks the searches for components in a scene and the loading of a scene together with one
 * component from it. A small component that carries a name is hung on nodes, so that a search
 * result can be compared as a list of names in the order found. The loading tests supply scene
 * documents as JSON and run frames until the load has finished.
 */
#include "libs/utilities/scene_tools.hpp"

#include "tests/support/scene_test.hpp"

namespace Kelvane::Utilities {
namespace {

using testing::ElementsAre;

class Tag final : public Component {
 public:
  // Describing the field under the key Name is what lets a scene document fill it, as tagged.json
  // does with "hidden".
  static void Describe(Type<Tag>& type) {
    type.Bases<Component>();
    type.Field("Name", &Tag::Name);
  }
  std::string Name;
};

class SceneToolsTest : public SceneTest {
 protected:
  // The type has to be registered before a scene document that names Tag is loaded.
  SceneToolsTest() { _world.Registry().Add<Tag>(); }

  Tag& Add(Node& parent, std::string name, bool active = true) {
    Tag& tag = parent.CreateChild(name, active).AddComponent<Tag>();
    tag.Name = std::move(name);
    return tag;
  }
  static std::vector<std::string> Names(const std::vector<Tag*>& tags) {
    std::vector<std::string> names;
    for (const Tag* tag : tags) names.push_back(tag->Name);
    return names;
  }
};

TEST_F(SceneToolsTest, TheSearchesGoDepthFirstAndTakeInactiveNodesOnlyWhenAsked) {
  Tag& first = Add(_scene.Root(), "first", false);
  // This node is active itself but hangs below an inactive one, so the search for active nodes
  // passes it over as well.
  Add(first.GetNode(), "below");
  Add(_scene.Root(), "second");
  Add(_scene.Root(), "third");

  EXPECT_THAT(Names(FindComponentsOfType<Tag>(&_scene, true)), ElementsAre("first", "below", "second", "third"));
  EXPECT_THAT(Names(FindComponentsOfType<Tag>(&_scene, false)), ElementsAre("second", "third"));
  EXPECT_EQ(FindFirstComponentOfType<Tag>(&_scene, true)->Name, "first");
  EXPECT_EQ(FindFirstComponentOfType<Tag>(&_scene, false)->Name, "second");
  const auto third = [](Tag& tag) { return tag.Name == "third"; };
  EXPECT_EQ(FindFirstComponentOfType<Tag>(&_scene, third, false)->Name, "third");
  EXPECT_EQ(FindFirstComponentOfType<Tag>(&_scene, [](Tag&) { return false; }, true), nullptr);
  // A search walks the scene as it is now.
  Add(_scene.Root(), "fourth");
  EXPECT_EQ(FindComponentsOfType<Tag>(&_scene, false).size(), 3u);

  Scene& other = _world.CreateScene("Other");
  Add(other.Root(), "elsewhere");
  _world.UnloadScene(other).Forget();
  RunFrames(1);
  // An unloaded scene gives an empty list, and a null scene gives a null result rather than an
  // error.
  EXPECT_TRUE(FindComponentsOfType<Tag>(&other, true).empty());
  EXPECT_EQ(FindFirstComponentOfType<Tag>(nullptr, true), nullptr);
}

TEST_F(SceneToolsTest, ALoadedSceneBecomesActiveOnlyWhenAskedAndLacksNoComponentSilently) {
  _assets.Provide("scenes/tagged.json", R"({"name": "Tagged", "children": [{"name": "Off", "active": false,
    "components": {"Tag": {"Name": "hidden"}}}]})");
  const Task<Tag*> quiet = SceneTools::LoadScene<Tag>("tagged", false);
  RunFrames(2);
  // The component is found although its node is inactive, so loading searches inactive nodes too.
  EXPECT_EQ(quiet.Result()->Name, "hidden");
  EXPECT_EQ(&_world.ActiveScene(), &_scene);

  const Task<Tag*> active = SceneTools::LoadScene<Tag>("tagged", true);
  RunFrames(2);
  EXPECT_EQ(&_world.ActiveScene(), &active.Result()->GetNode().GetScene());

  _assets.Provide("scenes/bare.json", R"({"name": "Bare"})");
  const Task<Tag*> bare = SceneTools::LoadScene<Tag>("bare", true);
  RunFrames(2);
  // The scene itself loads; what fails is the search in it, and the error surfaces when the result
  // is asked for.
  EXPECT_THAT([&] { bare.Result(); }, testing::ThrowsMessage<Error>("Can't find component of type Tag in scene bare"));
  // The four are the fixture's scene, tagged loaded twice, and bare, which stays loaded although
  // its task failed.
  EXPECT_EQ(_world.Scenes().size(), 4u);
}

}  // namespace
}  // namespace Kelvane::Utilities
