#pragma once

#include <functional>
#include <memory>

#include "engine/animation/curve.hpp"
#include "engine/async/task.hpp"

namespace Kelvane {

namespace Detail {
class TweenState;
}

enum class LoopType { Restart, Yoyo };

/// A handle to a change over time, made by the functions of `Tweens`.
///
/// A tween makes its first step in the next frame's update, reads its start value when its delay is over, and lands
/// exactly on its target. It runs on when its handles are dropped, and dies with its node or its scope. A callback may
/// do anything, also to its own tween. On a finished tween, or a default-constructed handle, nothing has any effect.
class Tween {
 public:
  static constexpr int Forever = -1;

  Tween() = default;
  explicit Tween(std::shared_ptr<Detail::TweenState> state) : _state(std::move(state)) {}

  /// Out-quad unless set; linear for a sequence.
  Tween SetEase(Ease ease) const;
  /// The curve's keys are stretched over the tween's duration.
  Tween SetEase(Curve curve) const;
  Tween SetDelay(float seconds) const;
  /// How often it plays in all, or `Forever`.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  /// Ignores the game's time scale.
  Tween SetUnscaled(bool unscaled = true) const;

  Tween OnStart(std::function<void()> callback) const;
  Tween OnUpdate(std::function<void()> callback) const;
  /// Not called for a tween that is killed.
  Tween OnComplete(std::function<void()> callback) const;

  /// Neither completed nor killed.
  bool IsActive() const;
  bool IsPlaying() const;
  /// With its loops, without its delay.
  float Duration() const;

  void Pause() const;
  void Play() const;
  /// Stops it where it is.
  void Kill() const;
  /// Jumps to the end and runs the callbacks. One that loops for ever ends with its first loop.
  void Complete() const;

  /// Ends when the tween completes or is killed. The token kills the tween and cancels the task.
  Task<> AsTask(CancellationToken token = {}) const;
  auto operator co_await() const { return AsTask().operator co_await(); }

 protected:
  friend class Sequence;

  Detail::TweenState* ActiveState() const;

  std::shared_ptr<Detail::TweenState> _state;
};

/// Tweens on one time line. Set a tween up before adding it; from then on only the sequence drives it.
class Sequence : public Tween {
 public:
  using Tween::Tween;

  /// After everything so far.
  Sequence Append(const Tween& tween) const;
  /// Together with what was appended last.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float time, const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(std::function<void()> callback) const;
  Sequence InsertCallback(float time, std::function<void()> callback) const;
};

}  // namespace Kelvane
