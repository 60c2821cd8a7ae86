/*
 * Listens for the activation of the shuffle, has the new places decided and hands the outcome to
 * the visualizer. The end of the showing is what finishes the booster.
 */
#include "game/core_game/boosters/tornado/shuffle_booster.hpp"

#include "engine/base/random.hpp"
#include "game/core_game/boosters/booster_activator.hpp"
#include "game/core_game/boosters/booster_processor.hpp"
#include "game/core_game/movement/free_animals.hpp"
#include "game/core_game/rules/level_stack.hpp"
#include "game/core_game/rules/level_state.hpp"

namespace Kelvane::Zovavod {

ShuffleBooster::ShuffleBooster(IShuffleView& visualizer, BoosterActivator& boosterActivator, ILevelState& levelState,
                               ILevelStack& levelStack, CollisionDetector& collisionDetector)
    : _visualizer(visualizer),
      _boosterActivator(boosterActivator),
      _levelState(levelState),
      _levelStack(levelStack),
      _collisionDetector(collisionDetector) {
  // The scope owns the subscriptions, so they end with it.
  Scope& scene = GetScope();
  scene.Own(boosterActivator.BoosterActivated().Subscribe([this](BonusType booster) {
    if (booster == BonusType::Shuffle) Shuffle();
  }));
  // The handler does not wait for the fade, whereas a reset below stops the showing on the spot.
  scene.Own(levelState.OnBeforeRevive().Subscribe(
      [this](LevelLostReason) { _visualizer.StopVisualizationAsync(/*immediately=*/false).Forget(); }));
  scene.Own(levelState.OnResetLevel().Subscribe([this](const auto&) { _visualizer.StopVisualization(); }));
}

void ShuffleBooster::Shuffle() {
  const Movables& field = _levelState.CurrentLevel()->Movables;
  // The model holds the new places once this returns, so a showing that is cut short does not
  // change the outcome.
  const auto [staticAnimals, movedAnimals] = BoosterProcessor::ProcessShuffle(
      _levelStack.Animals(), field, GetFreeAnimals(field, _collisionDetector), Random::Game());
  // A stopped showing reports its end too, so the booster does not stay active after a revive or a
  // reset.
  _visualizer.ShuffleAnimals(staticAnimals, movedAnimals,
                             [this] { _boosterActivator.FinishBooster(BonusType::Shuffle); });
}

}  // namespace Kelvane::Zovavod
