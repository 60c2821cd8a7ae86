#pragma once

#include <string>
#include <string_view>

#include "engine/base/disposable.hpp"
#include "engine/reactive/subject.hpp"
#include "engine/ui/controls/control.hpp"

namespace Kelvane {

class Text;

/// A one-line field that the player types into. A press on it gives it the focus; while it has the focus it takes
/// typed text at its caret, backspace, the arrow keys and a paste (ctrl+v). Characters are those the player sees
/// (`Graphemes`). Return, a press elsewhere or losing the
/// focus ends the edit, which is announced with the text.
class TextField final : public Control {
 public:
  static void Describe(Type<TextField>& type);

  const std::string& GetText() const { return _text; }
  /// Puts the caret at the end. Announces nothing.
  void SetText(std::string text);
  /// In bytes of the text, always at the start of a character.
  size_t Caret() const { return _caret; }

  bool IsFocused() const { return _focused; }
  void Focus();
  /// Ends the edit, if there was one.
  void Blur();

  /// At the caret, as typing does: only printable text (no line breaks, control characters or bytes that are not
  /// UTF-8), within the limit.
  void Insert(std::string_view text);
  /// Removes the character before the caret.
  void Backspace();
  /// Inserts the host's clipboard.
  void Paste();
  /// By characters; negative to the left.
  void MoveCaret(int characters);

  /// After every change that the player made.
  Observable<std::string> OnValueChanged() const { return _valueChanged; }
  /// When the field loses the focus, with its text.
  Observable<std::string> OnEndEdit() const { return _endEdit; }

  void OnPointerDown(const Pointer&) override;
  void Update() override;
  void LateUpdate() override;

  /// Shows the text and the caret.
  Ref<Text> TextComponent;
  /// Shown while the field is empty and has no focus.
  Ref<Node> Placeholder;
  /// The most characters that it takes; 0 for no limit.
  int CharacterLimit = 0;
  Color CaretColor{0.2f, 0.15f, 0.1f, 1};
  /// Seconds of a whole blink of the caret.
  float BlinkPeriod = 1.0f;

 protected:
  void OnDisable() override { Blur(); }

 private:
  void Changed();
  void Refresh();

  std::string _text;
  size_t _caret = 0;
  bool _focused = false;
  bool _pressedOnSelf = false;
  float _blink = 0;
  bool _caretShown = false;
  Disposable _typing;
  Subject<std::string> _valueChanged;
  Subject<std::string> _endEdit;
};

}  // namespace Kelvane
