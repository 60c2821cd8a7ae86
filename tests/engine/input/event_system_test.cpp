#include "engine/ui/canvas_group.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/controls/scroll_view.hpp"
#include "tests/support/interface_test.hpp"

namespace Kelvane {
namespace {

constexpr Vec2 Center{540, 960};
constexpr const char* PlainButton = R"({"name": "Go", "size": 200, "components": {"Button": {}, "CanvasGroup": {}}})";

struct FieldObject : Component, IPointerHandler {
  void OnPointerDown(const Pointer&) override { ++Downs; }
  void OnPointerUp(const Pointer&) override { ++Ups; }

  int Downs = 0;
  int Ups = 0;
};

class EventSystemTest : public InterfaceTest {
 protected:
  Node& ShowCounted(std::string document) {
    Node& node = Show(std::move(document));
    _subscriptions += node.GetComponentInChildren<Button>()->OnClick().Subscribe([this] { ++_clicks; });
    return node;
  }

  int _clicks = 0;
  DisposableSet _subscriptions;
};

TEST_F(EventSystemTest, OnlyAnUncoveredEnabledButtonReleasedOnItselfClicks) {
  Node& button = ShowCounted(PlainButton);
  Tap("Go");
  EXPECT_EQ(_clicks, 1);

  Drag(Center, Center + 300.f);
  button.RequireComponent<CanvasGroup>().Interactable = false;
  Tap("Go");
  button.RequireComponent<CanvasGroup>().Interactable = true;
  Show(R"({"anchor": "fill", "box": "plain"})");
  Tap("Go");

  EXPECT_EQ(_clicks, 1);
  EXPECT_FALSE(Inspection::IsTappable(button));
}

TEST_F(EventSystemTest, LocksAreCounted) {
  ShowCounted(PlainButton);
  Disposable first = _events.Lock();
  Disposable second = _events.Lock();
  first.Dispose();
  Tap("Go");
  EXPECT_EQ(_clicks, 0);

  second.Dispose();
  Tap("Go");
  EXPECT_EQ(_clicks, 1);
}

TEST_F(EventSystemTest, InterfaceBlocksTheFieldAndALostFocusEndsThePress) {
  Build(R"({"position": [0, 0, -10], "components": {"Camera": {}}})");
  auto& object = Build(R"({"components": {"BoxCollider": {}}})").AddComponent<FieldObject>();
  Node& button = ShowCounted(PlainButton);
  Tap(Center);
  EXPECT_EQ(object.Downs, 0);

  button.RequireComponent<CanvasGroup>().Alpha = 0;
  Send(PointerEvent{PointerPhase::Down, Center});
  Send(FocusEvent{.HasFocus = false});
  EXPECT_EQ(object.Downs, 1);
  EXPECT_EQ(object.Ups, 1);
}

TEST_F(EventSystemTest, DraggingAListScrollsItWithoutClickingAndItSpringsBack) {
  auto& list = ShowCounted(R"({"size": 400, "components": {"ScrollView": {"Content": "#Content"}}, "children": [
      {"name": "Content", "anchor": "top-edge", "pivot": [0.5, 1], "size": [0, 450], "components": {"Button": {}}}]})")
                   .RequireComponent<ScrollView>();
  Drag(Center, Center + Vec2(0, 150));
  RunSeconds(2);

  EXPECT_EQ(_clicks, 0);
  EXPECT_NEAR(list.Offset(), 50, 0.1f);
}

}  // namespace
}  // namespace Kelvane
