/*
 * Polls the pointer on each update frame and raises a touch event when a touch begins.
 */
#include "game/events/events_listener.hpp"

#include "engine/async/frame_loop.hpp"
#include "engine/describe/type.hpp"
#include "engine/input/input.hpp"

namespace Kelvane::Zovavod {

BaseEventsListener::BaseEventsListener() {
  _disposables += FrameLoop::Current().Every(FramePhase::Update, [this] { CheckScreenClick(); });
}

void BaseEventsListener::Describe(Type<BaseEventsListener>& type) { type.Bases<IEventsListener, IDisposable>(); }

void BaseEventsListener::CheckScreenClick() {
  const bool touched = Input::IsPointerHeld() || Input::WasPointerPressed();
  // `exchange` stores this frame's state and returns the last one, so a touch held over frames 1
  // to 3 raises one event, on frame 1.
  if (!std::exchange(_lastFrameTouch, touched) && touched) InvokeGameEventTriggered(GameEventType::ANY_TOUCH);
}

}  // namespace Kelvane::Zovavod
