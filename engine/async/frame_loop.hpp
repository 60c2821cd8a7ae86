#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "engine/async/clock.hpp"
#include "engine/async/task.hpp"

namespace Kelvane {

/// The phases of a frame, in order. `FixedUpdate` runs zero or more times, fifty times a second of scaled time.
enum class FramePhase { Input, FixedUpdate, Update, LateUpdate, Draw, EndOfFrame, Destruction };

/// Runs frames. There is one at a time; destroying it ends every scope.
class FrameLoop {
 public:
  explicit FrameLoop(const IClock& clock);
  FrameLoop(const FrameLoop&) = delete;
  FrameLoop& operator=(const FrameLoop&) = delete;
  ~FrameLoop();

  static FrameLoop& Current();
  static bool Exists();
  static bool IsMainThread();
  /// Runs `action` on the main thread at the start of the next frame. This is the only call that other threads make.
  static void Post(std::function<void()> action);

  /// Runs one frame. In each phase the waiting tasks go first, then the handlers.
  void Step();

  /// Calls `handler` in that phase of every frame. What it throws is logged.
  Disposable Every(FramePhase phase, std::function<void()> handler);
  /// Ends when the phase next starts.
  Task<> NextPhase(FramePhase phase) const { return _phases[static_cast<size_t>(phase)].Waiters.GetTask(); }
  /// Ends in the update of the next frame.
  Task<> NextFrame() const { return _nextFrame.GetTask(); }

 private:
  friend struct Time;

  struct Phase {
    CompletionSource<> Waiters;
    Subject<> Handlers;
  };

  void AdvanceClocks();
  void RunPhase(FramePhase phase, const CompletionSource<>* frameWaiters = nullptr);

  const IClock& _clock;
  std::array<Phase, static_cast<size_t>(FramePhase::Destruction) + 1> _phases;
  CompletionSource<> _nextFrame;

  int64_t _frameCount = 0;
  float _timeScale = 1;
  bool _inFixedStep = false;
  TimeSpan _frameStart;
  TimeSpan _delta{}, _unscaledDelta{};
  TimeSpan _now{}, _unscaledNow{};
  /// Scaled time that no fixed step has covered yet.
  TimeSpan _unstepped{};
};

}  // namespace Kelvane
