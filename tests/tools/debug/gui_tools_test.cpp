/*
 * Tests the debug menu's toolkit by what it draws and how its controls change the values behind
 * them. A test sets _draw first, then finds controls by label and types, taps or sends pointer
 * events. The callbacks capture the test's locals by reference, so every step starts from what the
 * previous one left, and the order of steps matters. Fruit and Marked describe themselves for
 * reflection and feed the enumeration and object editor tests.
 */
#include "tools/debug/gui/gui_tools.hpp"

#include "libs/utilities/editor_marks.hpp"
#include "tests/support/gui_test.hpp"
#include "tools/debug/gui/object_editor.hpp"

namespace Kelvane::Tools {
namespace {

// The debug menu's toolkit is in a development build only.
#if ZOVAVOD_DEVELOPMENT

using testing::ElementsAre;

enum class Fruit { Apple, Pear, Plum, Quince };

// The names given here are the labels by which the tests find and tap the choices.
void DescribeEnum(Enum<Fruit>& values) {
  values.Add(Fruit::Apple, "Apple").Add(Fruit::Pear, "Pear").Add(Fruit::Plum, "Plum").Add(Fruit::Quince, "Quince");
}

// Passes Plum alone, so a test can tell that the other values are held back, even Apple, which
// Kind starts with.
bool IsStoneFruit(Fruit fruit) { return fruit == Fruit::Plum; }

struct Marked {
  static void Describe(Type<Marked>& type) {
    type.Field("First", &Marked::First);
    // The argument's type picks the mark: a float is a blank of that height, a string is a
    // heading. All three stand between First and Second, where the gap is measured.
    type.Field("Second", &Marked::Second)
        .Mark(Utilities::GUIToolsDrawer(40.f))
        .Mark(Utilities::GUIToolsDrawer::Separator("red"))
        .Mark(Utilities::GUIToolsDrawer("Heading"));
    type.Field("Kind", &Marked::Kind).Mark(Utilities::EnumCondition(&IsStoneFruit));
    type.Field("Tint", &Marked::Tint);
    type.Field("Where", &Marked::Where);
    // Names the entries: each row's control is labelled "Count", while the list itself goes by
    // "Counts".
    type.Field("Counts", &Marked::Counts).Mark(Utilities::MembersName{"Count"});
  }

  int First = 1;
  int Second = 2;
  Fruit Kind = Fruit::Apple;
  Color Tint{1, 1, 1};
  Vec2 Where{1, 2};
  std::vector<int> Counts{4, 5, 6};
};

TEST_F(GuiTest, ALabelLongerThanItsColumnIsDrawnSmallerToFitIt) {
  std::string text;
  _draw = [&] {
    GUITools::DrawTextField("Global Interval", text);
    GUITools::DrawTextField("Reward Interstitial Interval", text);
  };
  // Both fields start at the same x only if the long label stays in its column instead of pushing
  // its field to the right.
  EXPECT_FLOAT_EQ(Find("Reward Interstitial Interval").Area.Min.x, Find("Global Interval").Area.Min.x);
}

TEST_F(GuiTest, AColourIsShownAsEightDigitsAndTakesDigitsWithOrWithoutAHashOrAName) {
  Color color{1, 1, 1};
  _draw = [&] { GUITools::DrawColorField("Tint", color); };
  struct Case {
    std::string Typed;
    Color Expected;
  };
  // The cases share one colour and run in order. Six digits leave alpha at 1, eight set it (80 is
  // 128 of 255), and three are doubled, so F0F is FF00FF. The last two are not colours, so they
  // must leave the teal set before them.
  const Case cases[]{{"#FF0000", {1, 0, 0, 1}},
                     {"00FF0080", {0, 1, 0, 128 / 255.f}},
                     {"#F0F", {1, 0, 1, 1}},
                     {"teal", {0, 128 / 255.f, 128 / 255.f, 1}},
                     {"zz", {0, 128 / 255.f, 128 / 255.f, 1}},
                     {"#1G", {0, 128 / 255.f, 128 / 255.f, 1}}};
  for (const Case& test : cases) {
    Type("Tint", test.Typed);
    EXPECT_EQ(color, test.Expected) << test.Typed;
  }
}

TEST_F(GuiTest, AnAssetReferenceIsItsAddressAndSubObjectAndEmptyTextIsEmpty) {
  Utilities::AssetReference reference("icons/star");
  _draw = [&] { GUITools::DrawAssetReference("Icon", reference); };
  Type("Icon", "atlas::coin");
  EXPECT_EQ(reference, Utilities::AssetReference("atlas", "coin"));
  // The sub-object "coin" from the step before must go too, not only the address.
  Type("Icon", "");
  EXPECT_TRUE(reference.IsEmpty());
  EXPECT_EQ(reference.SubObjectName, "");
}

TEST_F(GuiTest, TheTypedFieldSuitsTheTypeAndARangeMakesASlider) {
  uint8_t small = 7;
  int ranged = 3;
  double wide = 0.5;
  Vec3 where{1, 2, 3};
  _draw = [&] {
    GUITools::DrawField("Small", small);
    GUITools::DrawField("Ranged", ranged, 0, 10);
    GUITools::DrawField("Wide", wide);
    GUITools::DrawVectorField("Where", where);
  };
  // Below the range of uint8_t, so it stops at 0 rather than wrapping round to 253.
  Type("Small", "-3");
  EXPECT_EQ(small, 0) << "clamped to the type";
  Type("Small", "12a");
  EXPECT_EQ(small, 0) << "text that is no number leaves the value";
  // A comma counts as the decimal point.
  Type("Wide", "2,25");
  EXPECT_EQ(wide, 2.25);
  // A vector is drawn as one control per component, labelled by its letter, so this edit leaves x
  // and y alone.
  Type("z", "7.5");
  EXPECT_EQ(where, Vec3(1, 2, 7.5f));
  EXPECT_EQ(All("x").size(), 1u);

  const Rect slider = Find("Ranged").Area;
  // 0.77 of the range 0 to 10 is 7.7, which tells truncation (7) from rounding (8). The y is
  // flipped because pointer positions count from the bottom.
  const Vec2 at{slider.Min.x + slider.Size().x * 0.77f, Height - slider.Center().y};
  for (const auto phase : {PointerPhase::Move, PointerPhase::Down, PointerPhase::Up}) Send(PointerEvent{phase, at});
  EXPECT_EQ(ranged, 7) << "a slider's 7.7 is truncated";
}

TEST_F(GuiTest, ASliderKeepsItsValueToTwoDecimalsInEveryPass) {
  double share = 0.3333;
  bool changed = false;
  // The slider call stands left of ||, so it still draws in every pass once changed is true; the
  // other way round it would be skipped.
  _draw = [&] { changed = GUITools::DrawSliderField("Share", share, 0, 1) || changed; };
  RunFrames(2);
  // No input was sent: drawing alone turns 0.3333 into 0.33.
  EXPECT_EQ(share, 0.33);
  EXPECT_TRUE(changed) << "so that the rounded value is kept";
}

TEST_F(GuiTest, AnEnumerationOffersOnlyTheValuesItsConditionPassesAndClosesOnAChoice) {
  Fruit fruit = Fruit::Apple;
  const auto notPear = [](int64_t number) { return Fruit(number) != Fruit::Pear; };
  _draw = [&] {
    // The field edits a plain int64_t, so the value is converted on the way in and written back in
    // every pass.
    auto number = int64_t(fruit);
    GUITools::DrawEnumField("Fruit", number, EnumOf<Fruit>(), "fruit", notPear);
    fruit = Fruit(number);
  };
  EXPECT_TRUE(All("Plum").empty()) << "closed at first";
  Tap("Fruit/...");
  EXPECT_TRUE(All("Pear").empty());
  EXPECT_EQ(All("Apple").size(), 1u);
  Tap("Quince");
  EXPECT_EQ(fruit, Fruit::Quince);
  EXPECT_TRUE(All("Plum").empty()) << "a choice closes the box";
}

TEST_F(GuiTest, APlainListNumbersItsRowsAndMovesOnlyWhereThereIsSomewhereToGo) {
  std::vector<int> numbers{1, 2, 3};
  _draw = [&] { GUITools::DrawListField("Numbers", "Value", numbers); };
  const auto ups = All("▲");
  const auto downs = All("▼");
  ASSERT_EQ(ups.size(), 3u);
  EXPECT_FALSE(ups[0].Enabled);
  EXPECT_TRUE(ups[1].Enabled);
  EXPECT_TRUE(downs[1].Enabled);
  EXPECT_FALSE(downs[2].Enabled);
  EXPECT_EQ(All("Value").size(), 3u) << "the member's label on every row";

  // Without its first row the list is 2, 3; moving row 1 up gives 3, 2; and "+" appends a zero.
  Tap("-", 0);
  EXPECT_THAT(numbers, ElementsAre(2, 3));
  EXPECT_EQ(All("Value").size(), 2u);
  Tap("▲", 1);
  EXPECT_THAT(numbers, ElementsAre(3, 2));
  Tap("+");
  EXPECT_THAT(numbers, ElementsAre(3, 2, 0));
}

TEST_F(GuiTest, ARecordListEndsAtAPressedButtonAndAlwaysDrawsItsAddRow) {
  struct Row {
    std::string Name;
  };
  std::vector<Row> rows{{"a"}, {"b"}, {"c"}};
  std::vector<std::string> bodies;
  _draw = [&] {
    // Cleared in every pass, so it holds the rows of the latest pass only.
    bodies.clear();
    GUITools::DrawListFieldManaged("Rows", "New row", rows, [&](Row& row) {
      bodies.push_back(row.Name);
      return false;
    });
  };
  RunFrames();
  EXPECT_THAT(bodies, ElementsAre("a", "b", "c"));
  EXPECT_FALSE(Find("▲", 0).Enabled);
  EXPECT_FALSE(Find("▼", 2).Enabled);
  // The pass in which "x" is pressed draws the bodies before it only, and still the add row.
  std::vector<std::string> pressedPass;
  // Index 1 is the button of row "b".
  const Rect x = Find("x", 1).Area;
  const Vec2 point{x.Center().x, Height - x.Center().y};
  Send(PointerEvent{PointerPhase::Move, point});
  Send(PointerEvent{PointerPhase::Down, point});
  // Recorded by hand rather than through Send, so that bodies can be copied straight after the
  // frame that handles the release.
  Input::Record(PointerEvent{PointerPhase::Up, point});
  RunFrames();
  pressedPass = bodies;
  Input::BeginFrame();
  // The list stops at "b", whose button was pressed, so neither "b" nor "c" gets a body in this
  // pass; "c" is back in the next.
  EXPECT_THAT(pressedPass, ElementsAre("a"));
  EXPECT_THAT(rows, testing::SizeIs(2));
  EXPECT_EQ(rows[1].Name, "c");
  RunFrames();
  EXPECT_THAT(bodies, ElementsAre("a", "c"));
  Tap("+");
  EXPECT_EQ(rows.size(), 3u);
}

TEST_F(GuiTest, TheObjectEditorDrawsMarksFieldsOfTheirOwnAndTheMembersLabelOnEveryEntry) {
  Marked marked;
  _draw = [&] { GUITools::DrawSimpleFields(Reflect(marked)); };
  const float gap = Find("Second").Area.Min.y - Find("First").Area.Max.y;
  // The blank alone is 40, so a gap above 55 needs the rule and the heading as well.
  EXPECT_GT(gap, 40 + 15) << "the blank, the rule and the heading come between them";
  // The list starts folded under a label that carries its size; its rows are drawn after this tap.
  Tap("Counts (3)");
  EXPECT_EQ(All("Count").size(), 3u);
  EXPECT_EQ(All("1:").size(), 0u) << "row numbers are labels, not controls";

  Tap("Kind/...");
  EXPECT_TRUE(All("Apple").empty());
  Tap("Plum");
  EXPECT_EQ(marked.Kind, Fruit::Plum);

  Type("Tint", "#00FF00");
  EXPECT_EQ(marked.Tint, (Color{0, 1, 0, 1}));
  Type("y", "9");
  EXPECT_EQ(marked.Where, Vec2(1, 9));
  // Moves the first entry down one place, so 4, 5, 6 becomes 5, 4, 6.
  Tap("▼", 0);
  EXPECT_THAT(marked.Counts, ElementsAre(5, 4, 6));
}

#endif

}  // namespace
}  // namespace Kelvane::Tools
