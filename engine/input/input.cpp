/*
 * Folds host input events into one shared state that the rest of the engine polls. `Record` first
 * passes an event to the `OnEvent` subscribers, then updates the state and returns whether the
 * event counts for the game. Pointer events are sorted in a fixed order: the secondary button,
 * then the overlay's finger, then the followed finger. Held state lasts until a release, a loss of
 * focus or `Reset`, while the pressed and released marks last until `BeginFrame`.
 */
#include "engine/input/input.hpp"

#include <optional>
#include <set>
#include <string>

#include "engine/reactive/subject.hpp"

namespace Kelvane::Input {
namespace {

using Keys = std::set<std::string, std::less<>>;

struct State {
  Keys HeldKeys;
  Keys PressedKeys;
  Keys ReleasedKeys;
  Vec2 Position{0};
  std::optional<int> HeldFinger;
  std::set<int> Fingers;
  bool PointerPressed = false;
  bool PointerSeen = false;
  bool SecondaryHeld = false;
  bool SecondaryPressed = false;
  std::optional<int> OverlayFinger;
  bool OverlayPressed = false;
};

State state;
Subject<InputEvent> events;
OverlayHit overlayHit = nullptr;

/// A press that the overlay takes, and what follows it with the same finger.
bool RecordOverlay(const PointerEvent& event) {
  if (event.Phase == PointerPhase::Down) {
    // A press is refused while the overlay has a finger or the game follows one, so a press that
    // lands on the overlay during a game press goes the ordinary way.
    if (state.OverlayFinger || !overlayHit || !overlayHit(event.Position) || state.HeldFinger) return false;
    state.OverlayFinger = event.Finger;
    state.OverlayPressed = true;
  } else if (state.OverlayFinger != event.Finger) {
    return false;
  } else if (event.Phase == PointerPhase::Up) {
    state.OverlayFinger.reset();
  }
  state.Position = event.Position;
  state.PointerSeen = true;
  return true;
}

bool RecordSecondary(const PointerEvent& event) {
  state.Position = event.Position;
  state.PointerSeen = true;
  if (event.Phase == PointerPhase::Down && !state.SecondaryHeld) state.SecondaryPressed = true;
  if (event.Phase != PointerPhase::Move) state.SecondaryHeld = event.Phase == PointerPhase::Down;
  return false;
}

bool RecordPointer(const PointerEvent& event) {
  if (event.Secondary) return RecordSecondary(event);
  if (RecordOverlay(event)) return false;
  // Fingers are counted before the test for the followed one: with finger 1 held, finger 2 going
  // down makes `TouchCount` 2, yet returns false and leaves the position alone. With no finger
  // held, movements pass, so a hovering mouse still moves the position.
  if (event.Phase == PointerPhase::Down) state.Fingers.insert(event.Finger);
  if (event.Phase == PointerPhase::Up) state.Fingers.erase(event.Finger);
  if (state.HeldFinger && state.HeldFinger != event.Finger) return false;
  state.Position = event.Position;
  state.PointerSeen = true;
  if (event.Phase == PointerPhase::Down) {
    state.HeldFinger = event.Finger;
    state.PointerPressed = true;
  } else if (event.Phase == PointerPhase::Up) {
    state.HeldFinger.reset();
    state.SecondaryHeld = false;
  }
  return true;
}

void RecordKey(const KeyEvent& event) {
  // Only a change of state leaves a mark: a repeated down event for a held key is no new press,
  // and an up event for a key not held is no release.
  if (event.IsDown && state.HeldKeys.insert(event.Key).second) state.PressedKeys.insert(event.Key);
  if (!event.IsDown && state.HeldKeys.erase(event.Key) > 0) state.ReleasedKeys.insert(event.Key);
}

}  // namespace

bool IsKeyHeld(std::string_view key) { return state.HeldKeys.contains(key); }

bool WasKeyPressed(std::string_view key) { return state.PressedKeys.contains(key); }

bool WasAnyKeyPressed() { return !state.PressedKeys.empty(); }

bool WasKeyReleased(std::string_view key) { return state.ReleasedKeys.contains(key); }

Vec2 PointerPosition() { return state.Position; }

bool HasPointer() { return state.PointerSeen; }

bool IsPointerHeld() { return state.HeldFinger.has_value(); }

bool WasPointerPressed() { return state.PointerPressed; }

bool IsSecondaryHeld() { return state.SecondaryHeld; }

bool WasSecondaryPressed() { return state.SecondaryPressed; }

void SetOverlayHit(OverlayHit hit) { overlayHit = hit; }

bool IsOverlayHeld() { return state.OverlayFinger.has_value(); }

bool WasOverlayPressed() { return state.OverlayPressed; }

int TouchCount() { return static_cast<int>(state.Fingers.size()); }

Observable<InputEvent> OnEvent() { return events; }

void BeginFrame() {
  // Held keys and fingers stay. Run this before recording a frame's events, or their marks are
  // gone before they are read.
  state.PressedKeys.clear();
  state.ReleasedKeys.clear();
  state.PointerPressed = false;
  state.SecondaryPressed = false;
  state.OverlayPressed = false;
}

bool Record(const InputEvent& event) {
  // Subscribers run before the state changes, so a handler that polls sees the state from before
  // this event.
  events.OnNext(event);
  if (const auto* pointer = std::get_if<PointerEvent>(&event)) return RecordPointer(*pointer);
  if (const auto* key = std::get_if<KeyEvent>(&event)) RecordKey(*key);
  if (const auto* focus = std::get_if<FocusEvent>(&event); focus && !focus->HasFocus) {
    // Releases may never arrive once focus is gone, so everything held is dropped here. The keys
    // are not marked as released.
    state.HeldKeys.clear();
    state.Fingers.clear();
    state.HeldFinger.reset();
    state.SecondaryHeld = false;
    state.OverlayFinger.reset();
  }
  return true;
}

// The event subscribers and the overlay's hit test are kept outside `state` and survive this.
void Reset() { state = {}; }

}  // namespace Kelvane::Input
