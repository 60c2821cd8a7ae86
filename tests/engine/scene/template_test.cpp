/*
 * Builds node trees from JSON documents and checks what comes out of them: merging with a
 * template, the messages of faulty documents, cloning, the life cycle of components and
 * reparenting. The fixture registers the component types and provides frame.json before a test
 * builds anything, because documents name both by string. Label carries plain values and a
 * reference from one node to another, while Probe logs its life cycle calls in order for a test to
 * compare.
 */
#include "engine/di/container.hpp"
#include "tests/support/scene_test.hpp"

namespace Kelvane {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Label : public Component {
 public:
  static void Describe(Type<Label>& type) {
    type.Bases<Component>();
    type.Field("Caption", &Label::Caption);
    type.Field("Size", &Label::Size);
    type.Field("Next", &Label::Next);
  }

  std::string Caption;
  int Size = 0;
  Ref<Label> Next;
};

class FancyLabel final : public Label {};

class Probe final : public Component {
 public:
  // The int comes from the container passed to Node::Inject, so the entry marks when injection
  // happened.
  void Construct(int&) { Calls.push_back("inject"); }
  void Update() override { Calls.push_back("update"); }
  std::vector<std::string> Calls;

 private:
  void Awake() override { Calls.push_back("awake"); }
  void Start() override { Calls.push_back("start"); }
  void OnDisable() override { Calls.push_back("disable"); }
};

class TemplateTest : public SceneTest {
 protected:
  // A "caption" key on a node is short for Label.Caption. As frame.json exposes "caption" for
  // Title, the same key on a document that extends it sets Title's caption instead of the root's
  // own.
  TemplateTest() {
    _world.Registry().Add<Label, FancyLabel, Probe>();
    _world.Registry().AddShorthand("caption", "Label", "Caption");
    _assets.Provide("frame.json", R"({
      "components": {"Label": {"Size": 3, "Next": "#Title"}},
      "exposes": {"caption": "Title"},
      "children": [{"name": "Body", "children": [{"name": "Title", "caption": "?"}, {"name": "Close"}]}]})");
  }
};

TEST_F(TemplateTest, ExtendsMergesComponentsChildrenAndExposedKeys) {
  Node& root = Build(R"({"extends": "frame", "caption": "Hello", // a comment
    "components": {"FancyLabel": {}}, "overrides": {"Close": null, "Body/Title": {"scale": 2}},
    "children": [{"name": "Body", "children": [{"name": "Extra"}]}]})");

  // FancyLabel derives from Label, so it takes the place of the frame's Label instead of standing
  // beside it, and it keeps the Size of 3 set there.
  ASSERT_EQ(root.Components().size(), 1u);
  const auto& label = root.RequireComponent<FancyLabel>();
  EXPECT_EQ(label.Size, 3);
  EXPECT_EQ(label.Next->Caption, "Hello");
  EXPECT_EQ(label.Next->GetNode().LocalScale(), Vec3(2));
  EXPECT_EQ(root.Find("Close"), nullptr);
  // The document's Body is matched by name with the frame's, so Extra joins Title in one Body and
  // no second Body appears.
  EXPECT_EQ(root.Find("Extra")->Parent(), root.Find("Title")->Parent());
}

TEST_F(TemplateTest, AFaultNamesItsFileAndNodeAndLeavesNothingBehind) {
  _assets.Provide("loop.json", R"({"extends": "loop"})");
  // Each fault is spliced into a child named Culprit, so the message has to hold the document, the
  // node and the text paired with the fault.
  const std::pair<std::string, std::string> cases[] = {
      {R"("components": {"Nope": {}})", "unknown component \"Nope\""},
      {R"("components": {"Label": {"Nope": 1}})", "no field \"Nope\""},
      {R"("components": {"Label": {"Size": "big"}})", "whole number"},
      {R"("components": {"Label": {"Next": "#Nowhere"}})", "#Nowhere"},
      {R"("nope": 1)", "unknown key"},
      {R"("extends": "missing")", "does not exist"},
      {R"("extends": "loop")", "depends on itself"},
      {R"("children": 5)", "must be an array"},
      {R"("exposes": {"caption": "Nowhere"})", "exposes no \"Nowhere\""},
  };
  for (const auto& [fault, message] : cases) {
    EXPECT_THAT([&] { Build(R"({"children": [{"name": "Culprit", )" + fault + "}]}"); },
                ThrowsMessage<AssetError>(AllOf(HasSubstr("test/document"), HasSubstr("Culprit"), HasSubstr(message))));
  }
  EXPECT_THAT([&] { Build("{\n  oops"); }, ThrowsMessage<AssetError>(HasSubstr("line 2")));
  RunFrames();
  // None of the ten failed builds, nine from the table and the broken syntax, may leave a node
  // under the root.
  EXPECT_TRUE(_scene.Root().Children().empty());
}

TEST_F(TemplateTest, ACloneRefersIntoItselfAndKeepsReferencesThatLeadOutside) {
  Node& original = Instantiate("frame", _scene.Root());
  auto& outside = _scene.Root().CreateChild("Outside").AddComponent<Label>();
  // The tree now holds both kinds of reference: the root's Next stays inside it, and Title's Next
  // leads out. The copy must redirect the first to its own Title and share the second.
  original.RequireComponent<Label>().Next->Next = outside;

  Node& copy = Clone(original, _scene.Root());
  const Ref<Label> title = copy.RequireComponent<Label>().Next;
  EXPECT_TRUE(title->GetNode().IsUnder(copy));
  EXPECT_EQ(title->Next.Get(), &outside);
}

TEST_F(TemplateTest, AComponentWakesWhenActiveAndStartsOnlyAfterInjection) {
  Node& node = Build(R"({"active": false, "components": {"Probe": {}}})");
  // This refers to the live list, so the later checks see entries added after this line.
  const auto& calls = node.RequireComponent<Probe>().Calls;
  RunFrames();
  node.SetActive(true);
  RunFrames();
  // Being active is enough to wake, but start and update wait for the injection below, however
  // many frames pass.
  EXPECT_THAT(calls, ElementsAre("awake"));

  Container container;
  // The bound int is what Probe::Construct asks for.
  container.BindValue(1);
  container.Start();
  node.Inject(container);
  RunFrames();
  node.SetActive(false);
  RunFrames();
  EXPECT_THAT(calls, ElementsAre("awake", "inject", "start", "update", "disable"));
}

TEST_F(TemplateTest, ReparentingCanKeepTheWorldPosition) {
  // A local point is scaled by 2, turned so that +z becomes +x, then moved by 1 along x. The local
  // (0, 0, 1) below thus becomes (0, 0, 2), then (2, 0, 0), and lands at (3, 0, 0).
  Node& parent = Build(R"({"position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2})");
  Node& child = Build(R"({"position": [0, 0, 3]})");
  child.SetParent(parent, /*keepWorldPosition=*/true);
  EXPECT_LT(glm::distance(child.Position(), Vec3(0, 0, 3)), 1e-5f);
  child.SetLocalPosition({0, 0, 1});
  EXPECT_LT(glm::distance(child.Position(), Vec3(3, 0, 0)), 1e-5f);
  // The child already hangs under the parent, so this would close a loop in the tree.
  EXPECT_THROW(parent.SetParent(child), ArgumentError);
}

}  // namespace
}  // namespace Kelvane
