/*
 * Runs one hint from activation to finish. The activation event starts CollectAnimals, which picks
 * and sorts the targets, lays the path and awaits the saucer; the saucer's collection event starts
 * Deliver, which hands the animals to the level and waits for the merge. Finish then releases the
 * booster, and is also reached directly when nothing was delivered, when the level is interrupted
 * during a flight or when it is reset.
 */
#include "game/core_game/booster_views/ufo_helper.hpp"

#include "core/analytics/analytics_service.hpp"
#include "engine/async/waits.hpp"
#include "game/analytics/game_analytics_events.hpp"
#include "game/core_game/booster_views/ufo.hpp"
#include "game/core_game/boosters/booster_activator.hpp"
#include "game/core_game/boosters/booster_processor.hpp"
#include "game/core_game/movement/trajectory_follower.hpp"
#include "game/core_game/rules/level_progress.hpp"
#include "game/core_game/rules/level_stack.hpp"
#include "game/core_game/rules/level_state.hpp"
#include "game/core_game/scene/camera_helpers.hpp"

namespace Kelvane::Zovavod {
namespace {

/// The stack takes this long to show a merge.
constexpr float MergeSeconds = 1.1f;

/// One that is still in the paddock is fetched first; otherwise the one with more road left.
bool IsFetchedBefore(const std::shared_ptr<Movable>& a, const std::shared_ptr<Movable>& b) {
  // Relies on the order of ElementState: values above Shocked count as having left. With one
  // animal in the paddock and two on the road with 3 and 7 left, the order is paddock, 7, 3.
  const auto hasLeft = [](const Movable& animal) { return animal.State() > ElementState::Shocked; };
  return hasLeft(*a) != hasLeft(*b) ? hasLeft(*b) : a->RoadLeft() > b->RoadLeft();
}

}  // namespace

UfoHelper::UfoHelper(Ufo& ufo, BezierPathTrajectory& trajectory, CanvasProjectionToGridTracker& canvasProjection,
                     BoosterActivator& boosterActivator, ILevelState& levelState, LevelProgress& levelProgress,
                     ILevelStack& levelStack, Core::AnalyticsService& analytics)
    : _ufo(ufo),
      _ufoTrajectory(trajectory),
      _canvasProjection(canvasProjection),
      _boosterActivator(boosterActivator),
      _levelState(levelState),
      _levelProgress(levelProgress),
      _levelStack(levelStack),
      _analytics(analytics) {
  Scope& scene = GetScope();
  scene.Own(boosterActivator.BoosterActivated().Subscribe([this](BonusType booster) {
    if (booster == BonusType::Hint) CollectAnimals().Forget();
  }));
  scene.Own(
      ufo.OnAnimalCollectionCompleted().Subscribe([this](const Movables& animals) { Deliver(animals).Forget(); }));
  scene.Own(levelProgress.OnInterrupting().Subscribe([this] {
    if (!_ufo.IsFlying()) return;
    // This may start Deliver; the Finish that follows cancels its merge wait, so the booster is
    // not held for the merge.
    _ufo.ForceFinish();
    Finish();
  }));
  scene.Own(levelState.OnResetLevel().Subscribe([this](const auto&) {
    _ufo.Reset();
    Finish();
  }));
}

Task<> UfoHelper::CollectAnimals() {
  Movables targets = BoosterProcessor::ProcessHint(_levelStack.Animals(), _levelState.CurrentLevel()->Movables);
  std::ranges::stable_sort(targets, IsFetchedBefore);
  const bool anyShocked = std::ranges::count(targets, ElementState::Shocked, &Movable::State) > 0;
  _analytics.LogEvent(HintUsedEvent(static_cast<int>(targets.size()),
                                    anyShocked ? HintUsedAnimalState::Shocked : HintUsedAnimalState::Normal));

  GenerateNewPath();
  _hasDelivered = false;
  co_await _ufo.StartFollowing(std::move(targets));
  if (!_hasDelivered) Finish();
}

/// From just beyond the top of the screen to beyond its bottom.
void UfoHelper::GenerateNewPath() {
  const WorldCorners ground = _canvasProjection.CurrentProjectedGridCanvasPoints();
  const WorldCorners near = _canvasProjection.CurrentCameraNearClippingCornersWorldSpace();
  const Vec3 outward = glm::normalize(glm::cross(ground.TopRight - ground.TopLeft, Axis::Up)) * _ufo.GetSize().z;
  const Vec3 start = (ground.TopLeft + ground.TopRight) / 2.f + outward * 2.f;
  // Multiplying by (1, 0, 1) drops the near corners to the ground. With a saucer 3 deep, the start
  // lies 6 beyond the top edge and the end 12 beyond the bottom.
  const Vec3 end = (near.BottomLeft + near.BottomRight) / 2.f * Vec3(1, 0, 1) - outward * 4.f;
  _ufoTrajectory.Clear();
  _ufoTrajectory.AddPoint(start, start);
  _ufoTrajectory.AddPoint(end, end);
}

Task<> UfoHelper::Deliver(Movables animals) {
  // Set before anything is awaited: the flight can end during the merge wait, and CollectAnimals
  // must then leave the finish to this method.
  _hasDelivered = true;
  _levelProgress.AnimalsInStack(std::move(animals));
  co_await Delay(MergeSeconds, _mergeWait.Token());
  Finish();
}

void UfoHelper::Finish() {
  _mergeWait.Renew();
  _boosterActivator.FinishBooster(BonusType::Hint);
}

}  // namespace Kelvane::Zovavod
