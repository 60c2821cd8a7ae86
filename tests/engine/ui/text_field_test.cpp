/*
 * Drives a text field with the events a window would send and compares its text, its caret and the
 * edits it announces. Typing, keys and pastes enter through one input path, and taps give or take
 * the focus. The caret is a byte offset into UTF-8 text, while movement, deletion and the
 * character limit go by what a reader sees as one character. The fixture records each announced
 * edit in a list, which the tests read at their end.
 */
#include "engine/ui/controls/text_field.hpp"

#include "engine/host/host.hpp"
#include "engine/ui/graphics/text.hpp"
#include "tests/support/interface_test.hpp"

namespace Kelvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A field with a placeholder, above the middle of the screen, and what it announced.
class TextFieldTest : public InterfaceTest {
 protected:
  TextFieldTest()
      : _node(Show(R"({"name": "Field", "size": [600, 120], "at": [0, 300],
            "components": {"TextField": {"TextComponent": "#Text", "Placeholder": "#Hint", "CharacterLimit": 10}},
            "children": [{"name": "Text", "anchor": "fill", "font-size": 40},
                         {"name": "Hint", "anchor": "fill", "font-size": 40, "text": "you@example.com"}]})")),
        _field(_node.RequireComponent<TextField>()),
        _edits(_field.OnEndEdit().Subscribe([this](const std::string& text) { Edits.push_back(text); })) {}

  /// As the window hands them to the game.
  void Type(std::string text) { Input(TextEvent{std::move(text)}); }
  void Key(std::string key) {
    Input(KeyEvent{key, true});
    Input(KeyEvent{key, false});
  }
  void Input(const InputEvent& event) { Send(event); }
  std::string Shown() { return _node.Find("Text")->RequireComponent<Text>().PlainText(); }

  Node& _node;
  TextField& _field;
  std::vector<std::string> Edits;
  // Declared after the list that its callback fills, so the list exists before the subscription
  // starts and outlives this member.
  Disposable _edits;
};

TEST_F(TextFieldTest, ItTakesTypingOnlyWhileFocusedAndShowsItsCaretWhereTheTextGoes) {
  Type("ignored");
  EXPECT_EQ(_field.GetText(), "");
  EXPECT_NE(Inspection::FindVisible("Hint"), nullptr);

  Tap("Field");
  ASSERT_TRUE(_field.IsFocused());
  EXPECT_EQ(Inspection::FindVisible("Hint"), nullptr) << "the placeholder goes with the focus";
  Type("añb");
  Key("left");
  Type("<c>");
  EXPECT_EQ(_field.GetText(), "añ<c>b");
  EXPECT_EQ(Shown(), "añ<c>|b") << "typed markup is shown as it is, with the caret after it";
  // From "añ<c>|b" this leaves "añ<c|b". Two steps left put the caret after "ñ", and the next
  // backspace removes both of its bytes, which leaves the caret at offset 1.
  Key("backspace");
  Key("left");
  Key("left");
  Key("backspace");
  EXPECT_EQ(_field.GetText(), "a<cb") << "backspace takes the whole character before the caret";
  EXPECT_EQ(_field.Caret(), 1u);
  EXPECT_THAT(Edits, IsEmpty());
}

TEST_F(TextFieldTest, APasteKeepsToOneLineAndTheLimitAndTheEditEndsByReturnOrAPressElsewhere) {
  Host::Current().SetClipboard("first\nline and more");
  Tap("Field");
  // The modifier is sent by hand, since Key releases at once and "v" has to arrive while it is
  // still held.
  Input(KeyEvent{"left ctrl", true});
  Key("v");
  Input(KeyEvent{"left ctrl", false});
  EXPECT_EQ(_field.GetText(), "firstline ") << "ten characters, without the line break";
  Type("x");
  EXPECT_EQ(_field.GetText(), "firstline ");

  Key("return");
  EXPECT_FALSE(_field.IsFocused());
  EXPECT_EQ(Shown(), "firstline ");

  Tap("Field");
  Key("backspace");
  Tap({100, 1800});
  EXPECT_FALSE(_field.IsFocused());
  // The field has already lost its focus here, so this second press must not announce another
  // edit.
  Tap({100, 1800});
  EXPECT_THAT(Edits, ElementsAre("firstline ", "firstline")) << "one end of edit for each focus";
}

TEST_F(TextFieldTest, ItTakesOnlyPrintableTextAndEditsByTheCharactersThatThePlayerSees) {
  Tap("Field");
  // Only the escape byte itself is dropped, and the printable "[0m" after it stays. The bytes C0
  // AF are an overlong form, which UTF-8 forbids.
  Type("a\x1B[0m\tb\xFF\xC0\xAF\x07");
  EXPECT_EQ(_field.GetText(), "a[0mb") << "no control characters and no bytes that are not UTF-8";

  const std::string flag = "\U0001F1E9\U0001F1EA";
  const std::string thumb = "\U0001F44D\U0001F3FD";
  _field.SetText("");
  Type("x" + flag + thumb + "e\u0301");
  Key("left");
  // The flag and the thumb are two code points of four bytes each, so the expected offset is 1 + 8
  // + 8 = 17.
  EXPECT_EQ(_field.Caret(), 1 + flag.size() + thumb.size()) << "the accent goes with its letter";
  Key("left");
  Key("left");
  EXPECT_EQ(_field.Caret(), 1u) << "the flag is one character";
  Key("right");
  Key("backspace");
  EXPECT_EQ(_field.GetText(), "x" + thumb + "e\u0301") << "backspace takes the whole flag";
  Key("right");
  Key("backspace");
  EXPECT_EQ(_field.GetText(), "xe\u0301") << "and an emoji with its skin tone";

  _field.SetText("\u0301a");
  Key("left");
  Key("left");
  Type("e");
  EXPECT_EQ(_field.GetText(), "e\u0301a");
  // The "e" takes one byte and the accent two. A caret at 1 would stand inside the character that
  // they now form.
  EXPECT_EQ(_field.Caret(), 3u) << "typed before a mark, the caret ends after the whole character it makes";

  _field.SetText("");
  // Ten flags are 20 code points and 80 bytes. The eleventh must be refused whole, or the size
  // would differ.
  for (int flags = 0; flags < 11; ++flags) Type(flag);
  EXPECT_EQ(_field.GetText().size(), 10 * flag.size()) << "the limit counts flags, not code points";
}

}  // namespace
}  // namespace Kelvane
