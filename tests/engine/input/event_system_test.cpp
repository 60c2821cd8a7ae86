/*
 * Sends made-up pointer and focus events through the event system and checks which button, world
 * object, list or pager answers. The fixture shows nodes described in JSON and counts clicks
 * through subscriptions; a test then taps or drags and compares counters, scroll offsets or summed
 * movement. Counters run on within a test, so a count that has not changed after a tap shows that
 * the tap was held back. Positions grow upwards: a node at -400 lies below the centre and is hit
 * at Center minus 400.
 */
#include <fmt/format.h>

#include "engine/input/input.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/controls/scroll_view.hpp"
#include "tests/support/interface_test.hpp"

namespace Kelvane {
namespace {

constexpr Vec2 Center{540, 960};
// The CanvasGroup sits on the button's own node, so tests can switch its interaction or its alpha
// without a parent.
constexpr const char* PlainButton = R"({"name": "Go", "size": 200, "components": {"Button": {}, "CanvasGroup": {}}})";

// Counts the presses that get past the interface to an object with a collider. Downs and Ups are
// counted apart, so a press that has begun but not ended would show.
struct FieldObject : Component, IPointerHandler {
  void OnPointerDown(const Pointer&) override { ++Downs; }
  void OnPointerUp(const Pointer&) override { ++Ups; }

  int Downs = 0;
  int Ups = 0;
};

/// Takes only drags within 45 degrees of flat that did not begin on one of its no-drag nodes.
struct Pager : CanvasElement, IDragHandler {
  // The whole rectangle catches the pointer, though the pager draws nothing itself.
  bool Catches(Vec2 point) const override { return GetRect().Bounds().Contains(point); }
  // Keeps where the press began; TakesDrag measures the direction from here, so this has to run
  // first.
  void OnInitializePotentialDrag(const Pointer& pointer) override { Start = pointer.Position; }
  bool TakesDrag(const Pointer& pointer) override {
    const auto barred = [this](const Ref<Node>& node) { return std::ranges::find(NoDrag, node.Get()) != NoDrag.end(); };
    // A barred node counts wherever it lies among the nodes under the pointer, not just in front.
    if (std::ranges::any_of(pointer.UnderPointer, barred)) return false;
    const Vec2 way = pointer.Position - Start;
    // The absolute angle folds up and down together, leaving 0 for right, 90 for vertical and 180
    // for left. A way of (-150, -40) gives about 165 and is taken; (40, 150) gives about 75 and is
    // left to others.
    const float degrees = std::abs(glm::degrees(std::atan2(way.y, way.x)));
    return degrees < 45 || degrees > 135;
  }
  void OnDrag(const Pointer& pointer) override { Moved += pointer.Delta.x; }
  void OnEndDrag(const Pointer& pointer) override { EndDelta = pointer.Delta; }

  // Compared by address and not owned.
  std::vector<Node*> NoDrag;
  float Moved = 0;
  Vec2 EndDelta{0};
  Vec2 Start{0};
};

// The content is 900 high in a view of 400, which leaves 500 to scroll.
constexpr const char* List = R"({"name": "List", "size": 400, "components": {"ScrollView": {"Content": "#Content"}},
  "children": [{"name": "Content", "anchor": "top-edge", "pivot": [0.5, 1], "size": [0, 900]}]})";

class EventSystemTest : public InterfaceTest {
 protected:
  // Looks for the button in the children too, so the document may nest it, but it must hold one:
  // the result is used without a check.
  Node& ShowCounted(std::string document) {
    Node& node = Show(std::move(document));
    _subscriptions += node.GetComponentInChildren<Button>()->OnClick().Subscribe([this] { ++_clicks; });
    return node;
  }
  /// A node of that name at the bottom that holds the button "Go", counted, and the button "Other" at the top, which
  /// `_others` counts.
  Node& ShowGoBesideOther(std::string_view name) {
    // The doubled braces are literal ones for fmt::format; the single pair takes the name.
    Node& go = ShowCounted(fmt::format(R"({{"name": "{}", "at": [0, -400], "size": 200, "children": [
        {{"name": "Go", "size": 200, "components": {{"Button": {{}}}}}}]}})",
                                       name));
    _subscriptions += Show(R"({"name": "Other", "at": [0, 400], "size": 200, "components": {"Button": {}}})")
                          .RequireComponent<Button>()
                          .OnClick()
                          .Subscribe([this] { ++_others; });
    return go;
  }

  int _clicks = 0;
  int _others = 0;
  // Declared after the counters and so destroyed before them, as the handlers write to them
  // through `this`.
  DisposableSet _subscriptions;
};

TEST_F(EventSystemTest, OnlyAnUncoveredEnabledButtonReleasedOnItselfClicks) {
  Node& button = ShowCounted(PlainButton);
  Tap("Go");
  EXPECT_EQ(_clicks, 1);

  // Released at 300 beyond the centre on both axes, while the button reaches 100 from it, so the
  // press ends off the button.
  Drag(Center, Center + 300.f);
  button.RequireComponent<CanvasGroup>().Interactable = false;
  Tap("Go");
  // Made interactable again before the cover is shown, so that the cover alone can explain the
  // missing click.
  button.RequireComponent<CanvasGroup>().Interactable = true;
  Show(R"({"anchor": "fill", "box": "plain"})");
  Tap("Go");

  EXPECT_EQ(_clicks, 1);
  EXPECT_FALSE(Inspection::IsTappable(button));
}

TEST_F(EventSystemTest, TheMouseOtherButtonIsReadByToolsAndNeverClicks) {
  ShowCounted(PlainButton);
  // Handed over directly, with BeginFrame called by hand below, so that the press can be read both
  // before and after the frame turns.
  _events.Handle(PointerEvent{.Phase = PointerPhase::Down, .Position = Center, .Secondary = true});
  EXPECT_TRUE(Input::WasSecondaryPressed());
  EXPECT_TRUE(Input::IsSecondaryHeld());
  EXPECT_FALSE(Input::IsPointerHeld());
  Input::BeginFrame();
  EXPECT_FALSE(Input::WasSecondaryPressed()) << "a press counts in its own frame only";
  Send(PointerEvent{.Phase = PointerPhase::Move, .Position = Center + 10.f, .Secondary = true});
  EXPECT_EQ(Input::PointerPosition(), Center + 10.f);
  Send(PointerEvent{.Phase = PointerPhase::Up, .Position = Center, .Secondary = true});
  EXPECT_FALSE(Input::IsSecondaryHeld());
  EXPECT_EQ(_clicks, 0);
  Tap("Go");
  EXPECT_EQ(_clicks, 1);
}

TEST_F(EventSystemTest, LocksAreCounted) {
  ShowCounted(PlainButton);
  // Two locks are held and one is let go: a plain on/off flag would already let the first tap
  // through.
  Disposable first = _events.Lock();
  Disposable second = _events.Lock();
  first.Dispose();
  Tap("Go");
  EXPECT_EQ(_clicks, 0);

  second.Dispose();
  Tap("Go");
  EXPECT_EQ(_clicks, 1);
}

TEST_F(EventSystemTest, ALockThatExemptsASubtreeLetsPressesReachItAloneAndOnlyWhereItIsInFront) {
  Build(R"({"position": [0, 0, -10], "components": {"Camera": {}}})");
  auto& object = Build(R"({"components": {"BoxCollider": {}}})").AddComponent<FieldObject>();
  Node& go = ShowGoBesideOther("Panel");
  Disposable lock = _events.LockExcept(go);
  Tap("Go");
  Tap("Other");
  // Neither button reaches the centre (they span 300 to 500 from it), so just the lock keeps this
  // tap from the collider.
  Tap(Center);
  EXPECT_EQ(_clicks, 1);
  EXPECT_EQ(_others, 0);
  EXPECT_EQ(object.Downs, 0);

  {
    // A node in front of the exempted one keeps the press from it, and a full lock keeps it from everything.
    Node& cover = Show(R"({"at": [0, -400], "size": 100, "box": "plain"})");
    // Taps by position, where the 100 wide cover lies over the middle of the 200 wide button.
    Tap(Center - Vec2(0, 400));
    cover.Destroy();
    RunFrames();
    // Ends with this block, leaving the exempting lock alone in force.
    const Disposable full = _events.Lock();
    Tap("Go");
    EXPECT_EQ(_clicks, 1);
  }
  lock.Dispose();
  Tap("Other");
  EXPECT_EQ(_others, 1);

  // A lock whose subtree has gone exempts nothing.
  lock = _events.LockExcept(go);
  go.Destroy();
  RunFrames();
  Tap("Other");
  EXPECT_EQ(_others, 1);
}

TEST_F(EventSystemTest, ATakeOverReachesItsSubtreeThroughEveryLockAndNothingElse) {
  Node& go = ShowGoBesideOther("Ad");
  const Disposable full = _events.Lock();
  Disposable takeOver = _events.TakeOver(go);
  Tap("Go");
  Tap("Other");
  EXPECT_EQ(_clicks, 1);
  EXPECT_EQ(_others, 0);

  // Gone, it leaves the app's own lock as it was.
  takeOver.Dispose();
  Tap("Go");
  EXPECT_EQ(_clicks, 1);
  // Taken again over a node that is then destroyed. With the full lock still held, nothing may
  // open up to "Other".
  takeOver = _events.TakeOver(go);
  go.Destroy();
  RunFrames();
  Tap("Other");
  EXPECT_EQ(_others, 0);
}

TEST_F(EventSystemTest, InterfaceBlocksTheFieldAndALostFocusEndsThePress) {
  Build(R"({"position": [0, 0, -10], "components": {"Camera": {}}})");
  auto& object = Build(R"({"components": {"BoxCollider": {}}})").AddComponent<FieldObject>();
  Node& button = ShowCounted(PlainButton);
  Tap(Center);
  EXPECT_EQ(object.Downs, 0);

  // At alpha 0 the group no longer blocks, so the press at the same spot now reaches the collider
  // behind it.
  button.RequireComponent<CanvasGroup>().Alpha = 0;
  Send(PointerEvent{PointerPhase::Down, Center});
  // No Up event is sent; the loss of focus alone has to deliver OnPointerUp.
  Send(FocusEvent{.HasFocus = false});
  EXPECT_EQ(object.Downs, 1);
  EXPECT_EQ(object.Ups, 1);
}

TEST_F(EventSystemTest, DraggingAListScrollsItWithoutClickingAndItSpringsBack) {
  auto& list = ShowCounted(R"({"size": 400, "components": {"ScrollView": {"Content": "#Content"}}, "children": [
      {"name": "Content", "anchor": "top-edge", "pivot": [0.5, 1], "size": [0, 450], "components": {"Button": {}}}]})")
                   .RequireComponent<ScrollView>();
  // The content exceeds the view by 50, so a drag of 150 pulls it past its end; after two seconds
  // it rests at 50. The content is itself the button, so the drag also starts on something
  // clickable.
  Drag(Center, Center + Vec2(0, 150));
  RunSeconds(2);

  EXPECT_EQ(_clicks, 0);
  EXPECT_NEAR(list.Offset(), 50, 0.1f);
}

TEST_F(EventSystemTest, AListAskedForAShareOfItsLengthWaitsForItsContentToGrowUntilADragTakesOver) {
  auto& list = Show(R"({"size": 400, "components": {"ScrollView": {"Content": "#Content"}}, "children": [
      {"name": "Content", "anchor": "top-edge", "pivot": [0.5, 1], "size": [0, 100]}]})")
                   .RequireComponent<ScrollView>();
  auto& content = list.GetNode().Find("Content")->RequireComponent<RectTransform>();
  // Normalized 0 is the bottom and 1 the top. With 100 of content in a view of 400 there is
  // nothing to scroll yet, so the offset stays 0 while the request waits.
  list.ScrollToNormalized(0);
  RunFrames();
  EXPECT_EQ(list.Offset(), 0);
  // Its rows come: the bottom is shown.
  content.SetHeight(1000);
  RunFrames();
  EXPECT_NEAR(list.Offset(), 600, 0.1f);
  // The range is 1000 - 400 = 600, and a quarter of it lies above the share 0.75, which gives 150.
  list.ScrollToNormalized(0.75f);
  EXPECT_NEAR(list.Offset(), 150, 0.1f);

  content.SetHeight(100);
  RunFrames();
  list.ScrollToNormalized(0.5f);
  // The drag drops the waiting request for 0.5; were it kept, the grown content would end at 300
  // instead of 0.
  Drag(Center, Center + Vec2(0, -40));
  content.SetHeight(1000);
  RunSeconds(2);
  EXPECT_NEAR(list.Offset(), 0, 0.1f);
}

TEST_F(EventSystemTest, APagerAndAListShareDragsByTheirSteepnessWhicheverHoldsTheOther) {
  for (const bool pagerInList : {false, true}) {
    SCOPED_TRACE(pagerInList ? "pager in the list" : "list in the pager");
    Node* list = nullptr;
    Node* pages = nullptr;
    if (pagerInList) {
      list = &Show(List);
      pages = &Build(R"({"anchor": "fill"})");
      pages->SetParent(*list->Find("Content"));
    } else {
      pages = &Show(R"({"anchor": "fill"})");
      list = &Build(List);
      list->SetParent(*pages);
    }
    // Build is used for the inner node, so the layer is set here. With the pager in the list this
    // reaches the pages as well.
    list->SetLayerOfTree(Layer::UI);
    RunFrames();
    auto& pager = pages->AddComponent<Pager>();
    auto& scroll = list->RequireComponent<ScrollView>();

    Drag(Center, Center + Vec2(40, 150));
    EXPECT_EQ(pager.Moved, 0);
    EXPECT_GT(scroll.Offset(), 0);

    // Back to 0, so that any scrolling by the flat drag below would show.
    scroll.ScrollTo(0);
    Drag(Center, Center - Vec2(150, 40));
    EXPECT_EQ(pager.Moved, -150);
    EXPECT_EQ(scroll.Offset(), 0);

    // The list is under the pointer in both nestings. The pager now refuses the flat drag, and the
    // list does not take it up either.
    pager.NoDrag = {list};
    Drag(Center, Center - Vec2(150, 40));
    EXPECT_EQ(pager.Moved, -150);
    EXPECT_EQ(scroll.Offset(), 0);

    (pagerInList ? list : pages)->Destroy();
    RunFrames();
  }
}

TEST_F(EventSystemTest, ADragReleasedAfterItHasRestedEndsWithoutMovementAndAFlickKeepsItsLastOne) {
  auto& pager = Show(R"({"anchor": "fill"})").AddComponent<Pager>();
  Drag(Center, Center - Vec2(150, 0));
  EXPECT_EQ(pager.EndDelta, Vec2(-150, 0)) << "a release in the frame after the movement is a flick";

  Send(PointerEvent{PointerPhase::Down, Center});
  Send(PointerEvent{PointerPhase::Move, Center - Vec2(150, 0)});
  // Thirty frames without movement lie between the last move and the release, so the final delta
  // is zero although the pages did move.
  RunFrames(30);
  Send(PointerEvent{PointerPhase::Up, Center - Vec2(150, 0)});
  // Moved sums both drags, -150 from each.
  EXPECT_EQ(pager.Moved, -300);
  EXPECT_EQ(pager.EndDelta, Vec2(0)) << "a pointer that stopped before it let go does not fling the pages on";
}

}  // namespace
}  // namespace Kelvane
