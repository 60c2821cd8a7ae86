/*
 * Fills a RecyclingList from a source of 1000 rows of mixed heights and checks which rows exist,
 * where they stand and how the list scrolls. Rows hands out nodes through Dequeue, and the list
 * asks it for the ones in view. After a jump, a reload or a fling, ExpectRowsCoverTheView compares
 * the visible rows with the position. A change to the row count takes effect through ReloadData.
 */
#include "engine/ui/controls/recycling_list.hpp"

#include <set>

#include "tests/support/interface_test.hpp"

namespace Kelvane {
namespace {

constexpr Vec2 Center{540, 960};

/// Rows of three heights; every tenth is of another template.
struct Rows final : IRecyclingListSource {
  int CellCount() override { return Count; }
  // The sizes repeat as 50, 75 and 100 with the index.
  float CellSize(int index) override { return 50.f + float(index % 3) * 25; }
  Node& CellView(RecyclingList& list, int index) override {
    Node& row = list.Dequeue(index % 10 == 0 ? "test/header" : "test/row");
    // The node may have shown another row before, so it is named anew each time. The checks find
    // out by this name which row a node stands for.
    row.SetName(std::to_string(index));
    // This counts requests for a row, not nodes created, so it goes on rising while nodes are
    // reused.
    ++Made;
    return row;
  }

  int Count = 1000;
  int Made = 0;
};

class RecyclingListTest : public InterfaceTest {
 protected:
  RecyclingListTest() {
    _assets.Provide("test/row.json", R"({"name": "Row", "box": "cream"})");
    _assets.Provide("test/header.json", R"({"name": "Header", "box": "orange", "children": [{"name": "Stripe"}]})");
  }

  RecyclingList& ShowList(std::string_view axis = "Vertical", std::string_view movement = "Elastic") {
    const bool vertical = axis == "Vertical";
    // Doubled braces are literal ones for fmt. The anchor and pivot hold the content at the end
    // where the axis starts: the top for a vertical list, the left for a horizontal one.
    Node& node = Show(fmt::format(
        R"({{"name": "List", "size": 400, "components": {{"RecyclingList": {{"Content": "#Content", "Axis": "{}",
            "Movement": "{}", "Spacing": 10, "PaddingStart": 20, "PaddingEnd": 30}}}},
            "children": [{{"name": "Content", "anchor": "{}", "pivot": {}}}]}})",
        axis, movement, vertical ? "top-edge" : "left-edge", vertical ? "[0.5, 1]" : "[0, 0.5]"));
    auto& list = node.RequireComponent<RecyclingList>();
    list.SetSource(&_rows);
    RunFrames();
    return list;
  }

  /// The rows in view are the ones whose spans meet the view, in order, each where its index says.
  void ExpectRowsCoverTheView(const RecyclingList& list) {
    const auto& cells = list.VisibleCells();
    ASSERT_FALSE(cells.empty());
    for (size_t at = 0; at < cells.size(); ++at) {
      const int index = cells[at].first;
      EXPECT_EQ(cells[at].second->Name(), std::to_string(index));
      if (at > 0) EXPECT_EQ(index, cells[at - 1].first + 1);
    }
    const float from = list.Position();
    const float to = from + list.ViewSize();
    // At position 0 the first row starts at 20, after the padding, which is later than the view's
    // start. The larger of the two allows for that.
    EXPECT_LE(list.CellStart(cells.front().first), std::max(from, list.CellStart(0)));
    // The row after the first must start inside the view or later, or else the first would already
    // have scrolled out.
    EXPECT_GT(list.CellStart(cells.front().first + 1), from);
    EXPECT_LT(list.CellStart(cells.back().first), to);
    // The row after the last visible one must start at or beyond the view's end, unless there is
    // no such row.
    if (cells.back().first + 1 < _rows.Count) EXPECT_GE(list.CellStart(cells.back().first + 1), to);
  }

  int Instances(RecyclingList& list) { return int(list.GetNode().Find("Content")->Children().size()); }

  Rows _rows;
};

TEST_F(RecyclingListTest, OnlyTheRowsInViewAreMadeAndEachTemplateReusesItsOwn) {
  RecyclingList& list = ShowList();
  // Of the indices 0 to 999, 334 divide by three and 333 leave each other remainder. With 999 gaps
  // of 10 and both paddings the content comes to 85015.
  EXPECT_EQ(list.ContentSize(), 20 + (334 * 50 + 333 * 75 + 333 * 100) + 999 * 10 + 30);
  ExpectRowsCoverTheView(list);
  size_t most = 0;
  // The step is shorter than the view of 400, so no row is skipped. The last steps ask for more
  // than the greatest position, 85015 - 400 = 84615.
  for (float position = 0; position <= list.ContentSize(); position += 137) {
    list.SetPosition(position);
    ExpectRowsCoverTheView(list);
    most = std::max(most, list.VisibleCells().size());
    for (const auto& [index, row] : list.VisibleCells())
      EXPECT_EQ(row->Find("Stripe") != nullptr, index % 10 == 0) << "row " << index;
  }
  EXPECT_FLOAT_EQ(list.NormalizedPosition(), 1) << "a position beyond the end rests at the end";
  // The bound counts nodes for both templates, each with the fullest view seen plus one spare.
  EXPECT_LE(Instances(list), int(2 * (most + 1))) << "no more rows than a view's worth of each template";
  EXPECT_GE(_rows.Made, 1000) << "every row was shown";
}

TEST_F(RecyclingListTest, AReloadKeepsItsPlaceAndAJumpTweensARowToWhereItWasAsked) {
  RecyclingList& list = ShowList();
  list.SetPosition(5000);
  list.ReloadData();
  EXPECT_EQ(list.Position(), 5000);
  ExpectRowsCoverTheView(list);

  _rows.Count = 20;
  list.ReloadData();
  // Twenty rows come to 1715, so the furthest position is 1315 and the old 5000 cannot be kept.
  EXPECT_FLOAT_EQ(list.NormalizedPosition(), 1) << "a shorter list keeps as much of the place as it has";
  ExpectRowsCoverTheView(list);
  _rows.Count = 1000;
  list.ReloadData(0.5f);
  EXPECT_FLOAT_EQ(list.NormalizedPosition(), 0.5f);
  list.SetScrollRectNormalizedPosition(1);
  EXPECT_EQ(list.Position(), 0) << "in the scroll-rect convention a vertical list's top is 1";

  // The two halves ask for the middle of the row at the middle of the view, and the jump takes 0.4
  // seconds.
  list.JumpToIndex(500, 0.5f, 0.5f, 0.4f);
  RunFrames();
  EXPECT_GT(list.Position(), 0);
  EXPECT_LT(list.Position(), list.CellStart(500) - list.ViewSize()) << "it tweens";
  RunSeconds(0.5f);
  // The distance between two starts includes the spacing of 10. Row 500 leaves a remainder of 2,
  // so 100 is left.
  const float rowSize = list.CellStart(501) - list.CellStart(500) - 10;
  EXPECT_FLOAT_EQ(list.Position() + list.ViewSize() / 2, list.CellStart(500) + rowSize / 2) << "centred";
  ExpectRowsCoverTheView(list);
  list.JumpToIndex(999);
  // The last row and its padding take 50 + 30 = 80 of the 400 in view, so the list stops at its
  // end before the row reaches the top.
  EXPECT_FLOAT_EQ(list.NormalizedPosition(), 1) << "the last row cannot come to the top";
}

TEST_F(RecyclingListTest, DragsScrollAlongItsAxisCoastAndMeetTheEndsAsItsMovementSays) {
  struct Case {
    const char* Axis;
    const char* Movement;
    // This is the way the finger moves to bring later rows into view: up for a vertical list, left
    // for a horizontal one.
    Vec2 TowardsTheEnd;
  };
  for (const Case& test : {Case{"Vertical", "Elastic", {0, 1}}, Case{"Vertical", "Clamped", {0, 1}},
                           Case{"Horizontal", "Elastic", {-1, 0}}}) {
    SCOPED_TRACE(fmt::format("{} {}", test.Axis, test.Movement));
    RecyclingList& list = ShowList(test.Axis, test.Movement);
    const bool elastic = std::string_view(test.Movement) == "Elastic";

    Send(PointerEvent{PointerPhase::Down, Center});
    // The finger pulls the wrong way from the start, so a clamped list must not move at all.
    Send(PointerEvent{PointerPhase::Move, Center - test.TowardsTheEnd * 150.f});
    EXPECT_EQ(list.Position() < 0, elastic) << "only an elastic list is pulled beyond its start";
    Send(PointerEvent{PointerPhase::Up, Center - test.TowardsTheEnd * 150.f});
    RunSeconds(1);
    // An elastic list has to be back at exactly 0 within the second.
    EXPECT_EQ(list.Position(), 0);

    // Swapping the two components turns the direction by a right angle, onto the other axis.
    const Vec2 across{test.TowardsTheEnd.y, test.TowardsTheEnd.x};
    Drag(Center, Center + across * 150.f + test.TowardsTheEnd * 20.f);
    EXPECT_EQ(list.Position(), 0) << "a drag across the axis is left to others";

    Send(PointerEvent{PointerPhase::Down, Center});
    // The drag is sent as five moves of 40 and is still moving when it is released, which leaves
    // the list with a velocity to coast on.
    for (int step = 1; step <= 5; ++step)
      Send(PointerEvent{PointerPhase::Move, Center + test.TowardsTheEnd * 40.f * float(step)});
    Send(PointerEvent{PointerPhase::Up, Center + test.TowardsTheEnd * 200.f});
    const float released = list.Position();
    EXPECT_GE(released, 200);
    EXPECT_GT(list.Velocity(), 0);
    RunSeconds(0.5f);
    EXPECT_GT(list.Position(), released + 100) << "a fling coasts on";
    RunSeconds(5);
    EXPECT_EQ(list.Velocity(), 0);
    ExpectRowsCoverTheView(list);
    // The next case shows a list of the same name in the same place, so this one is removed first.
    list.GetNode().Destroy();
    RunFrames();
  }
}

}  // namespace
}  // namespace Kelvane
