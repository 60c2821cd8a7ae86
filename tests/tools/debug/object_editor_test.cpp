/*
 * Drives the reflected field editor with raw pointer, key and text events, and through labelled
 * controls, and compares the edited structs with what was typed or pressed. In the first fixture a
 * window redraws the settings each pass, so an event reaches the struct through the drawing and
 * never directly. The list tests also look at the controls of the very pass in which a list
 * changed.
 */
#include "tools/debug/gui/object_editor.hpp"

#include "engine/base/ordered_map.hpp"
#include "engine/host/screen.hpp"
#include "engine/input/input.hpp"
#include "tests/support/gui_test.hpp"
#include "tests/support/scene_test.hpp"
#include "tools/debug/gui/gui_tools.hpp"
#include "tools/debug/gui/immediate_gui.hpp"

namespace Kelvane::Tools {
namespace {

// Row order on screen follows the order of the Field calls: Count is row 0, Share row 1, Icons row
// 2, and the first pair of the opened map row 3.
struct Settings {
  static void Describe(Type<Settings>& type) {
    type.Field("Count", &Settings::Count);
    type.Field("Share", &Settings::Share).Range(0, 1);
    type.Field("Icons", &Settings::Icons);
  }

  uint8_t Count = 7;
  float Share = 0.25f;
  OrderedMap<std::string, std::string> Icons{{"old", "atlas:coin"}};
};

class ObjectEditor : public SceneTest {
 protected:
  ObjectEditor() {
    Screen::Resize({int(ImmediateGui::Width), Height});
    // Members are initialised before this body runs, so the window is already registered and these
    // frames draw it at the new size before any event is sent.
    RunFrames(2);
  }
  ~ObjectEditor() override {
    Screen::Resize(Screen::DefaultSize);
    Input::Reset();
  }

  void Send(const InputEvent& event) {
    Input::Record(event);
    RunFrames();
    Input::BeginFrame();
  }

  void Click(int row, float x) {
    // Rows run down from the top while y counts up from the bottom: row 0 lies at 600 - 16 = 584
    // and row 3 at 584 - 78 = 506.
    const Vec2 point{x, Height - 16 - float(row) * RowHeight};
    for (const auto phase : {PointerPhase::Move, PointerPhase::Down, PointerPhase::Up})
      Send(PointerEvent{phase, point});
  }

  /// At the end of the row's text.
  void Append(int row, std::string text) {
    Click(row, 350);
    Send(TextEvent{std::move(text)});
  }

  static constexpr int Height = 600;
  static constexpr float RowHeight = 26;
  Settings _settings;
  int _edits = 0;
  // Declared after the settings and the counter that its lambda uses, so it is made last and
  // released first.
  Disposable _drawing = _scene.Root().AddComponent<ImmediateGui>().Add([this] {
    const Disposable window = GUITools::BeginWindow("Test", ImmediateGui::SafeArea());
    _edits += GUITools::DrawSimpleFields(Reflect(_settings));
  });
};

TEST_F(ObjectEditor, WritesBackOnlyWhatWasEdited) {
  EXPECT_EQ(_edits, 0);
  Append(0, "x");
  // The text is now "7x", which is no number, so the field keeps its old value.
  EXPECT_EQ(_settings.Count, 7);
  Send(KeyEvent{"backspace"});
  Send(KeyEvent{"backspace", false});
  Send(TextEvent{"77"});
  // With the x deleted the text reads 777, too much for a uint8_t. The field stops at 255; plain
  // wrapping would have given 9.
  EXPECT_EQ(_settings.Count, 255);
  EXPECT_EQ(_settings.Share, 0.25f);
}

TEST_F(ObjectEditor, RenamingAKeyMovesItsWholeValue) {
  // Opens the map, whose first pair then takes row 3.
  Click(2, 40);
  Append(3, "er");
  EXPECT_THAT(_settings.Icons, testing::ElementsAre(testing::Pair("older", "atlas:coin")));
}

// Holds a list of its own type, so a record drawn inside Kinds has the same fields again, its own
// lists included.
struct Tally {
  static void Describe(Type<Tally>& type) {
    type.Field("Level", &Tally::Level).Range(0, 1);
    type.Field("Counts", &Tally::Counts);
    type.Field("Kinds", &Tally::Kinds);
  }

  int Level = 0;
  std::vector<int> Counts{1, 2, 3};
  std::vector<Tally> Kinds;
};

TEST_F(GuiTest, ARangedIntegerIsTheSlidersValueCutToAWholeNumber) {
  Tally tally;
  _draw = [&] { GUITools::DrawSimpleFields(Reflect(tally)); };
  const float width = Find("Level").Area.Size().x;
  Tap("Level", 0, width * 0.2f);
  // The value is cut and not rounded, since rounding 0.8 would give 1.
  EXPECT_EQ(tally.Level, 0) << "about 0.8";
  Tap("Level", 0, 1);
  EXPECT_EQ(tally.Level, 1);
}

TEST_F(GuiTest, APressOnAListsRowLetsThePassDrawTheRestOfTheListAndItsAddButton) {
  Tally tally{.Kinds = {Tally{.Level = 1}, Tally{}}};
  // The controls of the pass in which the list was edited.
  std::vector<GUITools::DrawnControl> edited;
  bool editedLastPass = false;
  _draw = [&] {
    // LastPassControls tells of the pass before, so the flag set by an edit is read at the start
    // of the next pass, when the edited pass is complete.
    if (std::exchange(editedLastPass, false)) edited = GUITools::LastPassControls();
    editedLastPass = GUITools::DrawSimpleFields(Reflect(tally));
  };
  const auto press = [&](std::string_view label) {
    // The extra frames make sure that a pass follows the edit, without which the edited controls
    // would not be picked up.
    Tap(label);
    RunFrames();
  };
  const auto count = [&](std::string_view label) {
    return std::ranges::count(edited, label, &GUITools::DrawnControl::Label);
  };
  Tap("Counts (3)");
  // The first "-" belongs to the first row, so the 1 goes.
  press("-");
  EXPECT_THAT(tally.Counts, testing::ElementsAre(2, 3));
  EXPECT_EQ(count("▲"), 2) << "the two left are drawn in the pass of the press";
  EXPECT_EQ(count("+"), 1);
  press("▼");
  EXPECT_THAT(tally.Counts, testing::ElementsAre(3, 2));
  EXPECT_EQ(count("▲"), 2);
  EXPECT_EQ(count("+"), 1);

  // The label carries the new count. This tap folds the list up again, so that the buttons found
  // next are those of Kinds.
  Tap("Counts (2)");
  Tap("Kinds (2)");
  press("▼");
  // The record with level 1 stood first and has changed places with the empty one.
  EXPECT_EQ(tally.Kinds[1].Level, 1);
  EXPECT_EQ(count("1: "), 1) << "the record after the moved one is drawn too";
  EXPECT_EQ(count("2: "), 1);
  EXPECT_EQ(count("+"), 1);
}

}  // namespace
}  // namespace Kelvane::Tools
