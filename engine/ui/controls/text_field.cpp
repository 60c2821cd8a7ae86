/*
 * Edits a UTF-8 string at a byte caret that moves by whole graphemes, and redraws text and caret
 * as one rich-text string. Typed text arrives through an input subscription held only during
 * focus, while Update polls the editing keys. Edits by the player end in Changed, which redraws
 * before it notifies; SetText and MoveCaret only redraw.
 */
#include "engine/ui/controls/text_field.hpp"

#include <cmath>

#include "engine/async/time.hpp"
#include "engine/base/color_text.hpp"
#include "engine/host/host.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/text/graphemes.hpp"
#include "engine/ui/text/rich_text.hpp"

namespace Kelvane {
namespace {

bool CtrlHeld() { return Input::IsKeyHeld("left ctrl") || Input::IsKeyHeld("right ctrl"); }

}  // namespace

void TextField::Describe(Type<TextField>& type) {
  type.Bases<Control>();
  type.Field("TextComponent", &TextField::TextComponent);
  type.Field("Placeholder", &TextField::Placeholder);
  type.Field("CharacterLimit", &TextField::CharacterLimit);
  type.Field("CaretColor", &TextField::CaretColor);
  type.Field("BlinkPeriod", &TextField::BlinkPeriod);
}

void TextField::SetText(std::string text) {
  _text = std::move(text);
  _caret = _text.size();
  Refresh();
}

void TextField::Focus() {
  // Returning when already focused also keeps the edit in progress from restarting its blink and
  // subscription.
  if (_focused || !IsInteractable()) return;
  _focused = true;
  _blink = 0;
  _caretShown = true;
  _typing = Input::OnEvent().Subscribe([this](const InputEvent& event) {
    if (const auto* typed = std::get_if<TextEvent>(&event)) Insert(typed->Text);
  });
  Refresh();
}

void TextField::Blur() {
  if (!_focused) return;
  // Cleared before the redraw, so no caret is drawn, and before the announcement, so a listener
  // that calls Blur again returns at once.
  _focused = false;
  _typing.Dispose();
  Refresh();
  _endEdit.OnNext(_text);
}

void TextField::Insert(std::string_view text) {
  std::string clean = Graphemes::Printable(text);
  if (CharacterLimit > 0) {
    const size_t have = Graphemes::Count(_text);
    // SetText ignores the limit, so the text may already exceed it; comparing first keeps the
    // unsigned subtraction from wrapping. With a limit of 10 and 8 characters present, 2 more fit.
    const size_t room = have >= static_cast<size_t>(CharacterLimit) ? 0 : static_cast<size_t>(CharacterLimit) - have;
    clean.resize(Graphemes::First(clean, room).size());
  }
  if (clean.empty()) return;
  _text.insert(_caret, clean);
  _caret += clean.size();
  // Marks after the caret now belong to what was typed before them.
  if (_caret < _text.size()) _caret = Graphemes::Next(_text, Graphemes::Previous(_text, _caret));
  Changed();
}

void TextField::Backspace() {
  if (_caret == 0) return;
  const size_t start = Graphemes::Previous(_text, _caret);
  _text.erase(start, _caret - start);
  _caret = start;
  Changed();
}

void TextField::Paste() { Insert(Host::Current().Clipboard()); }

void TextField::MoveCaret(int characters) {
  // Stops at the start of the text, leaving the count negative or zero, so the loop to the right
  // then does nothing.
  for (; characters < 0 && _caret > 0; ++characters) _caret = Graphemes::Previous(_text, _caret);
  for (; characters > 0 && _caret < _text.size(); --characters) _caret = Graphemes::Next(_text, _caret);
  _blink = 0;
  _caretShown = true;
  Refresh();
}

void TextField::OnPointerDown(const Pointer&) {
  _pressedOnSelf = true;
  Focus();
}

void TextField::Update() {
  if (!_focused) return;
  if (Input::WasKeyPressed("backspace")) Backspace();
  if (Input::WasKeyPressed("left")) MoveCaret(-1);
  if (Input::WasKeyPressed("right")) MoveCaret(1);
  if (Input::WasKeyPressed("v") && CtrlHeld()) Paste();
  if (Input::WasKeyPressed("return")) {
    Blur();
    return;
  }
  _blink += Time::UnscaledDelta();
  // With a period of 1, a blink time of 1.3 leaves 0.3 and shows the caret, while 1.7 leaves 0.7
  // and hides it. A period of 0 or less keeps it shown and never reaches fmod.
  const bool shown = BlinkPeriod <= 0 || std::fmod(_blink, BlinkPeriod) < BlinkPeriod / 2;
  if (shown != _caretShown) {
    _caretShown = shown;
    Refresh();
  }
}

void TextField::LateUpdate() {
  // The presses of this frame have reached their controls by now.
  if (_focused && Input::WasPointerPressed() && !_pressedOnSelf) Blur();
  // Reset every frame, focused or not, so that a press counts only for the frame in which it came.
  _pressedOnSelf = false;
}

void TextField::Changed() {
  _blink = 0;
  _caretShown = true;
  Refresh();
  _valueChanged.OnNext(_text);
}

void TextField::Refresh() {
  if (Placeholder) Placeholder->SetActive(_text.empty() && !_focused);
  if (!TextComponent) return;
  if (!_focused) {
    // Escaped so that markup typed by the player appears as plain characters.
    TextComponent->SetText(EscapeRichText(_text));
    return;
  }
  // The hidden caret stays in the string as a transparent bar, so the text after it does not shift
  // with each blink.
  const Color caret = _caretShown ? CaretColor : Color{0, 0, 0, 0};
  TextComponent->SetText(EscapeRichText(std::string_view(_text).substr(0, _caret)) + "<color=" + FormatColor(caret) +
                         ">|</color>" + EscapeRichText(std::string_view(_text).substr(_caret)));
}

}  // namespace Kelvane
