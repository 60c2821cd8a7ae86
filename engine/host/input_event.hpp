#pragma once

#include <string>
#include <variant>

#include "engine/base/math.hpp"

namespace Kelvane {

enum class PointerPhase { Down, Move, Up };

/// A finger, or the mouse as finger 0. The mouse also moves while it is not down.
struct PointerEvent {
  PointerPhase Phase = PointerPhase::Move;
  /// Pixels from the bottom left of the screen.
  Vec2 Position{0};
  int Finger = 0;
  /// The mouse's other button, which the interface does not take.
  bool Secondary = false;
};

struct KeyEvent {
  /// In lower case: "escape", "f8", "a", "left", "return", "backspace", "left shift".
  std::string Key;
  bool IsDown = true;
  bool IsRepeat = false;
};

struct TextEvent {
  /// UTF-8.
  std::string Text;
};

struct WheelEvent {
  /// Notches, positive away from the player and to the right.
  Vec2 Turn{0};
};

struct FocusEvent {
  bool HasFocus = true;
};

struct QuitEvent {};

/// What the player did, whether it came from the window or from the driver.
using InputEvent = std::variant<PointerEvent, KeyEvent, TextEvent, WheelEvent, FocusEvent, QuitEvent>;

}  // namespace Kelvane
