#pragma once

#include <string_view>

#include "engine/base/math.hpp"
#include "engine/host/input_event.hpp"
#include "engine/reactive/observable.hpp"

/// The state of the keys and of the one pointer that the game follows: the first finger down, or the mouse.
namespace Kelvane::Input {

inline constexpr std::string_view BackKey = "escape";

bool IsKeyHeld(std::string_view key);
bool WasKeyPressed(std::string_view key);
/// Any key at all went down in the last frame.
bool WasAnyKeyPressed();
bool WasKeyReleased(std::string_view key);

/// Pixels from the bottom left of the screen.
Vec2 PointerPosition();
/// Whether a pointer has been seen since the start: before, its position means nothing.
bool HasPointer();
bool IsPointerHeld();
bool WasPointerPressed();
/// The mouse's other button, which only tools read.
bool IsSecondaryHeld();
bool WasSecondaryPressed();

/// What draws over the whole game, as a development build's tool windows, says whether it takes a press that starts
/// on a pixel. Such a press is the overlay's alone: the game sees neither it nor its movements and release, and only
/// the overlay reads it, below. None takes any until one is given.
using OverlayHit = bool (*)(Vec2 pixel);
void SetOverlayHit(OverlayHit hit);
bool IsOverlayHeld();
bool WasOverlayPressed();

/// How many fingers are down, the followed one included.
int TouchCount();

/// Every event as it comes in, for tools that read text and the wheel.
Observable<InputEvent> OnEvent();

/// For whoever hosts the game: forgets what was pressed and released in the last frame.
void BeginFrame();
/// Takes in an event and says whether it counts; those of a second finger do not.
bool Record(const InputEvent& event);
void Reset();

}  // namespace Kelvane::Input
