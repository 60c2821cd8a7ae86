#pragma once

#include <memory>
#include <optional>

#include "engine/animation/ease.hpp"
#include "engine/async/task.hpp"
#include "engine/scene/component.hpp"
#include "game/data/levels/movable.hpp"

namespace Kelvane::Zovavod {

class IGameTimerManager;
class IMovableGameView;
class RuntimeManager;

/// Carries a movable's node where its strategy sends it, and keeps the model in step. It decides nothing: near the end
/// of each step it asks for the next, so a movable walks on until its strategy stops it.
///
/// It moves on the fixed steps and shows a blend of the last two. While at rest it leaves the node to others.
class Mover final : public Component {
 public:
  static void Describe(Type<Mover>& type);
  void Construct(IGameTimerManager& gameTimerManager, RuntimeManager& runtimeManager);

  /// For one spawn. The view has placed the node, which gives the model its position.
  void Initialize(std::shared_ptr<Movable> movable, IMovableGameView& view);
  Movable& MoveData() const { return *_movable; }
  const std::shared_ptr<Movable>& Model() const { return _movable; }

  Observable<Direction> OnTryMove() const { return _onTryMove; }
  /// The last corner before the end of the road is being taken.
  Observable<> OnBeforeFinishTurn() const { return _onBeforeFinishTurn; }

  void TryMove(Direction direction) { _onTryMove.OnNext(direction); }
  /// The model is there at once; the node follows.
  void Move(Vec3 newPosition, ElementState nextState);
  /// Goes round the corner that the path heads for, and has the path head for the next.
  void MoveAroundCorner(Vec3 nextPosition, ElementState nextState);
  /// Faces the other way at once, on the same cells.
  void TurnQuick(Direction direction);
  /// Turns slowly, then asks to move that way. Ignored during another such turn.
  void TurnOnSpot(Direction direction);
  /// Stands as Waiting, then asks to move on. Ignored during another wait.
  void Wait(float duration);
  /// Ends a step, a turn or a wait where it is.
  void StopMove();

  bool IsLastMoveEnd() const { return IsSamePoint(CurrentPose().Position, _movable->Position); }
  bool IsTurnOnSpotEnd() const;

  void FixedUpdate() override;
  void Update() override;

  /// World units a second.
  float MoveSpeed = 1;
  /// Of a half turn.
  static constexpr float TurnOnSpotDuration = 1.7f;

 private:
  struct Pose {
    Vec3 Position{0};
    float Yaw = 0;

    friend bool operator==(const Pose&, const Pose&) = default;
  };

  struct Step {
    /// To be passed on the way; the body turns there.
    std::optional<Vec3> Corner;
    Vec3 Target{0};
    /// The distance after which the next step is asked for, until that is done.
    std::optional<float> UntilRequest;
  };

  struct Turn {
    float From = 0;
    float Angle = 0;
    float Duration = 0;
    bool IsOnSpot = false;
    float Elapsed = 0;
  };

  Pose CurrentPose() const;
  void TakeNode();
  void ReleaseNode();
  void Show(const Pose& pose);
  void StartStep(std::optional<Vec3> corner, Vec3 target, ElementState state);
  float AngleLeft() const;
  /// Each says whether the next move is due.
  bool AdvanceStep();
  bool AdvanceTurn();
  Task<> RetryAfter(Task<> wait);

  Ease _turnCurve = Ease::OutSine;
  float _turnDuration = 0.15f;
  float _turnDurationPerCellSize = 0.025f;

  IGameTimerManager* _gameTimerManager = nullptr;
  RuntimeManager* _runtimeManager = nullptr;
  std::shared_ptr<Movable> _movable;
  IMovableGameView* _view = nullptr;
  Subject<Direction> _onTryMove;
  Subject<> _onBeforeFinishTurn;

  bool _hasNode = false;
  Pose _pose;
  Pose _previousPose;
  std::optional<Step> _step;
  std::optional<Turn> _turn;
  CancellationSource _waitCancellation;
  Task<> _wait;
};

}  // namespace Kelvane::Zovavod
