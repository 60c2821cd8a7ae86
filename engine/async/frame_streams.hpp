#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/async/frame_loop.hpp"
#include "engine/async/time.hpp"

/// Streams that the frame loop drives. Each subscription holds its own handler in the loop, and gives it up when it
/// is disposed.
namespace Kelvane::FrameStreams {

/// Once in that phase of every frame.
inline Observable<> EveryFrame(FramePhase phase = FramePhase::Update) {
  return Observable<>::Create(
      [phase](Handler<Unit> next) { return FrameLoop::Current().Every(phase, [next] { next(Unit{}); }); });
}

/// What `read()` gives: at once, then in that phase of every frame whenever it differs from what was last given.
template <class F>
auto Watch(F read, FramePhase phase = FramePhase::Update) {
  using T = std::decay_t<std::invoke_result_t<F&>>;
  return Observable<T>::Create([read, phase](Handler<T> next) mutable {
    auto last = std::make_shared<T>(read());
    next(*last);
    return FrameLoop::Current().Every(phase, [read, next, last]() mutable {
      T now = read();
      if (now == *last) return;
      *last = now;
      next(now);
    });
  });
}

/// Each value of the stream, in that phase of the frame after it came.
template <class T>
Observable<T> DelayFrame(Observable<T> stream, FramePhase phase = FramePhase::Update) {
  return Observable<T>::Create([stream, phase](Handler<T> next) {
    struct Held {
      int64_t Frame;
      T Value;
    };
    auto held = std::make_shared<std::vector<Held>>();
    Disposable subscription =
        stream.Subscribe([held](const T& value) { held->push_back({Time::FrameCount(), value}); });
    Disposable delivery = FrameLoop::Current().Every(phase, [held, next] {
      const auto due = std::ranges::find_if(*held, [](const Held& value) { return value.Frame >= Time::FrameCount(); });
      std::vector<Held> ready(std::make_move_iterator(held->begin()), std::make_move_iterator(due));
      held->erase(held->begin(), due);
      for (const Held& value : ready) next(value.Value);
    });
    return Combine(std::move(subscription), std::move(delivery));
  });
}

}  // namespace Kelvane::FrameStreams
