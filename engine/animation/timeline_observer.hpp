#pragma once

#include <limits>

#include "engine/animation/timeline_player.hpp"
#include "engine/base/disposable.hpp"
#include "engine/reactive/subject.hpp"

namespace Kelvane {

enum class TimelineState : int32_t { Played = 0, Wrapped = 1, Stopped = 2 };
void DescribeEnum(Enum<TimelineState>& values);

/// Watches one player and says when it starts, when it starts over, and when it ends, which a player in Hold never
/// says itself. While the player plays it compares the player's time at each fixed step with the one before.
class TimelineObserver {
 public:
  /// The least advance of the time, in seconds, from one step to the next that counts as going on.
  static constexpr double Epsilon = 0.001;

  explicit TimelineObserver(TimelinePlayer& timeline);
  TimelineObserver(const TimelineObserver&) = delete;
  TimelineObserver& operator=(const TimelineObserver&) = delete;
  ~TimelineObserver() { Release(); }

  /// States raised before one subscribes are not delivered.
  Observable<TimelineState> StateChanged() const { return _stateChanged; }
  /// Stops watching.
  void Release();

 private:
  void OnPlayed();
  void OnStopped();
  void Poll();

  Ref<TimelinePlayer> _timeline;
  DisposableSet _handlers;
  Disposable _updateDisposable;
  double _lastTime = std::numeric_limits<double>::lowest();
  bool _isPlaying = false;
  Subject<TimelineState> _stateChanged;
};

struct TimelineUtils {
  /// Makes each animator that the player's tracks bind keep its state while inactive, and writes its rest values,
  /// once: an animator that keeps its state already is left alone.
  static void WriteAnimatorDefaultValues(TimelinePlayer& timeline);
};

}  // namespace Kelvane
