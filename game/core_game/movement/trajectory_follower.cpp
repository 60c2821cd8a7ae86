/*
 * Moves a node along a Bezier path in separate legs: ContinueMove starts one, Update advances it
 * on unscaled time, and at its end the follower stops and signals, waiting for the next
 * ContinueMove.
 */
#include "game/core_game/movement/trajectory_follower.hpp"

#include "engine/async/time.hpp"
#include "engine/scene/roster.hpp"

namespace Kelvane::Zovavod {

Vec3 BezierPathTrajectory::GetPointInSegment(int segment, float share) const {
  return Path.GetSegment(segment).GetPoint(std::clamp(share, 0.0f, 1.0f));
}

void TrajectoryFollower::Describe(Type<TrajectoryFollower>& type) {
  type.Bases<Component>();
  type.Field("_bezierPathTrajectory", &TrajectoryFollower::_bezierPathTrajectory);
  type.Field("_time", &TrajectoryFollower::_time);
}

void TrajectoryFollower::OnEnable() { Roster<TrajectoryFollower>::Join(*this); }

void TrajectoryFollower::OnDisable() { Roster<TrajectoryFollower>::Leave(*this); }

void TrajectoryFollower::ContinueMove() {
  const BezierPathTrajectory& trajectory = *_bezierPathTrajectory;
  if (_currentSegmentIndex >= trajectory.GetSegmentsCount()) return;
  _isMoving = true;
  // The time for the whole path is shared out by length: with _time 5, a segment of length 2 on a
  // path of length 10 takes 1 second.
  _segmentTime = _time * trajectory.GetSegmentLength(_currentSegmentIndex) / trajectory.GetLength();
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
  GetNode().SetPosition(_bezierPathTrajectory->GetPointInSegment(_currentSegmentIndex, share));
  if (share < 1) return;
  // All state is settled before the signal goes out, so a subscriber may call ContinueMove from
  // it.
  _isMoving = false;
  _elapsedTime = 0;
  ++_currentSegmentIndex;
  _onSegmentEndReached.OnNext();
}

}  // namespace Kelvane::Zovavod
