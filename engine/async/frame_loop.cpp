/*
 * Runs the game frame by frame. `Step` reads the clock once, runs the actions that other threads
 * posted, then goes through the phases in order, resuming waiting tasks before it calls handlers.
 * `Time` reads the sums that the step advanced, which is why game time holds still within a frame
 * while `Real` moves on. The one loop is found through a plain pointer that its constructor sets
 * and its destructor clears; the posted queue alone is behind a mutex.
 */
#include "engine/async/frame_loop.hpp"

#include <atomic>
#include <mutex>
#include <thread>

#include "engine/async/time.hpp"
#include "engine/base/errors.hpp"
#include "engine/base/log.hpp"

namespace Kelvane {
namespace {

constexpr TimeSpan FixedStep = std::chrono::milliseconds(20);
/// A longer frame is a stall, which game time does not try to catch up with.
constexpr TimeSpan LongestFrame = std::chrono::milliseconds(333);

FrameLoop* currentLoop = nullptr;
std::atomic<std::thread::id> mainThread = std::this_thread::get_id();

std::mutex postedMutex;
std::vector<std::function<void()>> posted;

std::vector<std::function<void()>> TakePosted() {
  const std::scoped_lock lock(postedMutex);
  // Empties the queue under the lock but lets the actions run after it is released, so an action
  // may itself call `Post`. What it posts waits for the next frame.
  return std::exchange(posted, {});
}

}  // namespace

// Holds `clock` by reference, so the clock must outlive the loop. The first frame is measured from
// here.
FrameLoop::FrameLoop(const IClock& clock) : _clock(clock), _frameStart(clock.Elapsed()) {
  if (currentLoop) throw Error("A frame loop is already running");
  currentLoop = this;
  mainThread = std::this_thread::get_id();
}

FrameLoop::~FrameLoop() {
  // Unwinding tasks and finalizers may still ask for the loop, so the pointer is cleared last.
  // Actions still queued are dropped without being run.
  Scope::ResetRoot();
  TakePosted();
  currentLoop = nullptr;
}

FrameLoop& FrameLoop::Current() {
  if (!currentLoop) throw NullReferenceError("No frame loop is running");
  return *currentLoop;
}

bool FrameLoop::Exists() { return currentLoop != nullptr; }

bool FrameLoop::IsMainThread() { return std::this_thread::get_id() == mainThread; }

void FrameLoop::Post(std::function<void()> action) {
  const std::scoped_lock lock(postedMutex);
  posted.push_back(std::move(action));
}

void FrameLoop::Step() {
  AdvanceClocks();
  // Taken before any other code of the frame runs: a task that calls `NextFrame` from now on gets
  // the new source and waits for the following frame.
  const CompletionSource<> frameWaiters = std::exchange(_nextFrame, {});
  for (const auto& action : TakePosted()) RunAndLogFailure(action);

  RunPhase(FramePhase::Input);
  _inFixedStep = true;
  // With 50 ms unstepped this runs two steps and leaves 10 ms, which `FixedFraction` then gives as
  // 0.5.
  for (; _unstepped >= FixedStep; _unstepped -= FixedStep) RunPhase(FramePhase::FixedUpdate);
  _inFixedStep = false;
  RunPhase(FramePhase::Update, &frameWaiters);
  RunPhase(FramePhase::LateUpdate);
  RunPhase(FramePhase::Draw);
  RunPhase(FramePhase::EndOfFrame);
  RunPhase(FramePhase::Destruction);
}

Disposable FrameLoop::Every(FramePhase phase, std::function<void()> handler) {
  return _phases[static_cast<size_t>(phase)].Handlers.Subscribe(
      [handler = std::move(handler)] { RunAndLogFailure(handler); });
}

void FrameLoop::AdvanceClocks() {
  ++_frameCount;
  const TimeSpan previousStart = std::exchange(_frameStart, _clock.Elapsed());
  _unscaledDelta = _frameStart - previousStart;
  // The cap comes before the scale: a 500 ms frame at scale 2 adds 666 ms of game time, while the
  // unscaled delta stays 500 ms.
  _delta = std::chrono::round<TimeSpan>(std::min(_unscaledDelta, LongestFrame) * static_cast<double>(_timeScale));
  _unscaledNow += _unscaledDelta;
  _now += _delta;
  _unstepped += _delta;
}

void FrameLoop::RunPhase(FramePhase phase, const CompletionSource<>* frameWaiters) {
  Phase& running = _phases[static_cast<size_t>(phase)];
  // Swapped out first, so a resumed task that waits for this same phase again is not resumed until
  // its next run.
  const CompletionSource<> waiters = std::exchange(running.Waiters, {});
  if (frameWaiters) frameWaiters->TrySetResult();
  waiters.TrySetResult();
  running.Handlers.OnNext();
}

float Time::Delta() {
  const FrameLoop& loop = FrameLoop::Current();
  return loop._inFixedStep ? FixedDelta : static_cast<float>(TotalSeconds(loop._delta));
}

float Time::UnscaledDelta() { return static_cast<float>(TotalSeconds(FrameLoop::Current()._unscaledDelta)); }
double Time::Now() { return TotalSeconds(FrameLoop::Current()._now); }
double Time::UnscaledNow() { return TotalSeconds(FrameLoop::Current()._unscaledNow); }
double Time::Real() { return TotalSeconds(FrameLoop::Current()._clock.Elapsed()); }
float Time::FixedFraction() { return static_cast<float>(TotalSeconds(FrameLoop::Current()._unstepped)) / FixedDelta; }
// Gives 0 without a loop, where the other clocks throw.
int64_t Time::FrameCount() { return currentLoop ? currentLoop->_frameCount : 0; }

float Time::Scale() { return FrameLoop::Current()._timeScale; }
// A negative scale becomes 0. The current frame keeps its delta; the new scale counts from the
// next one.
void Time::SetScale(float scale) { FrameLoop::Current()._timeScale = std::max(scale, 0.f); }

DateTime Time::UtcNow() { return DateTime::FromUnix(FrameLoop::Current()._clock.SinceUnixEpoch()); }
DateTime Time::LocalNow() { return DateTime((UtcNow() + UtcOffset()).Ticks(), DateTimeKind::Local); }
TimeSpan Time::UtcOffset() { return FrameLoop::Current()._clock.UtcOffset(); }

}  // namespace Kelvane
