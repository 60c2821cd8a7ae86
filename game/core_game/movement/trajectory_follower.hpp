#pragma once

#include "engine/reactive/subject.hpp"
#include "engine/scene/component.hpp"
#include "game/core_game/movement/bezier_path.hpp"

namespace Kelvane::Zovavod {

/// A path that belongs to a scene.
class BezierPathTrajectory final : public Component {
 public:
  BezierPath Path;
};

/// Moves its node along a trajectory, one segment at a time.
class TrajectoryFollower final : public Component {
 public:
  static void Describe(Type<TrajectoryFollower>& type);

  Vec3 FirstPoint() const { return _bezierPathTrajectory->Path.GetPoint(0); }
  Observable<> OnSegmentEndReached() const { return _onSegmentEndReached; }

  /// Sets off along the next segment, if there is one.
  void ContinueMove();
  void Reset();
  void Update() override;

 private:
  Ref<BezierPathTrajectory> _bezierPathTrajectory;
  /// For the whole path.
  float _time = 5;

  int _currentSegmentIndex = 0;
  float _segmentTime = 0;
  float _elapsedTime = 0;
  bool _isMoving = false;
  Subject<> _onSegmentEndReached;
};

}  // namespace Kelvane::Zovavod
