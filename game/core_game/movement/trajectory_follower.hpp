#pragma once

#include "engine/reactive/subject.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "game/core_game/movement/bezier_path.hpp"

namespace Kelvane::Zovavod {

/// A path that belongs to a scene. Asking for a segment that the path does not have is the caller's error.
class BezierPathTrajectory final : public Component {
 public:
  /// A new small path around the node's place.
  void CreatePath() { Path = BezierPath(GetNode().Position()); }
  void Clear() { Path.Clear(); }
  void AddPoint(Vec3 anchor, Vec3 control) { Path.AddPoint(anchor, control); }

  int GetSegmentsCount() const { return Path.SegmentsCount(); }
  int GetControlPointsCount() const { return GetSegmentsCount() + 2; }
  float GetSegmentLength(int segment) const { return Path.GetSegment(segment).Length(); }
  float GetLength() const { return Path.Length(); }
  /// At a share of the segment, held to 0..1.
  Vec3 GetPointInSegment(int segment, float share) const;
  PathPoint GetStart() const { return Path.GetSegment(0).Start; }
  PathPoint GetEnd() const { return Path.GetSegment(GetSegmentsCount() - 1).End; }

  BezierPath Path;
};

/// Moves its node along a trajectory, one segment at a time.
class TrajectoryFollower final : public Component {
 public:
  static void Describe(Type<TrajectoryFollower>& type);

  Vec3 FirstPoint() const { return _bezierPathTrajectory->Path.GetPoint(0); }
  Observable<> OnSegmentEndReached() const { return _onSegmentEndReached; }

  /// Sets off along the next segment, if there is one. The debug menu's scene page offers it as "Continue Move".
  void ContinueMove();
  void Reset();
  void Update() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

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
