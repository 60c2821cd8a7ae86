#include "game/core_game/movement/trajectory_follower.hpp"

#include "engine/async/time.hpp"
#include "engine/scene/node.hpp"

namespace Kelvane::Zovavod {

void TrajectoryFollower::Describe(Type<TrajectoryFollower>& type) {
  type.Bases<Component>();
  type.Field("_bezierPathTrajectory", &TrajectoryFollower::_bezierPathTrajectory);
  type.Field("_time", &TrajectoryFollower::_time);
}

void TrajectoryFollower::ContinueMove() {
  const BezierPath& path = _bezierPathTrajectory->Path;
  if (_currentSegmentIndex >= path.SegmentsCount()) return;
  _isMoving = true;
  _segmentTime = _time * path.GetSegment(_currentSegmentIndex).Length() / path.Length();
}

void TrajectoryFollower::Reset() {
  _isMoving = false;
  _elapsedTime = 0;
  _currentSegmentIndex = 0;
}

void TrajectoryFollower::Update() {
  if (!_isMoving) return;
  _elapsedTime += Time::UnscaledDelta();
  const float share = _elapsedTime < _segmentTime ? _elapsedTime / _segmentTime : 1;
  GetNode().SetPosition(_bezierPathTrajectory->Path.GetSegment(_currentSegmentIndex).GetPoint(share));
  if (share < 1) return;
  _isMoving = false;
  _elapsedTime = 0;
  ++_currentSegmentIndex;
  _onSegmentEndReached.OnNext();
}

}  // namespace Kelvane::Zovavod
