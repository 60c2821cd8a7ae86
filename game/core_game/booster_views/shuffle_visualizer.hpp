#pragma once

#include <functional>
#include <vector>

#include "engine/animation/tween.hpp"
#include "game/core_game/boosters/tornado/shuffle_booster.hpp"
#include "game/core_game/looks/grid_layers.hpp"
#include "game/core_game/rules/runtime_manager.hpp"
#include "game/data/levels/movable.hpp"

namespace Kelvane::Core {
class AudioService;
}

namespace Kelvane::Zovavod {

class ITimeOfTheDayManager;
class ShaderLightController;
class Spawner;

class Tornado final : public Component {
 public:
  static void Describe(Type<Tornado>& type);

  /// Turns by the template's own clip. Animals ride in it.
  Ref<Node> RotationContainer;
};

/// Shows a shuffle that has already been decided: a tornado crosses the paddock, whirls the animals up and sets each
/// down where its model now stands.
class ShuffleVisualizer final : public Component, public IPauseable, public IShuffleView {
 public:
  static void Describe(Type<ShuffleVisualizer>& type);
  void Construct(Named<GameGridLayerView, PaddockLayerId> paddock, ShaderLightController& lightController,
                 ITimeOfTheDayManager& timeOfDay, RuntimeManager& runtimeManager, Core::AudioService& audio,
                 Spawner& spawner);

  bool IsVisualize() const { return _tornadoMoveTween.IsActive(); }
  /// `onEnd` is called once, when the tornado has crossed or been stopped.
  void ShuffleAnimals(const Movables& staticAnimals, const Movables& movedAnimals,
                      std::function<void()> onEnd) override;
  /// Lands every animal and ends the crossing at once.
  void StopVisualization() override;
  /// Likewise, but the end is reported only when the sky has cleared.
  Task<> StopVisualizationAsync(bool immediately) override;

  void Pause() override;
  void Resume() override;

 private:
  void Show();
  void ClearTheSky();
  void MoveAnimal(const std::shared_ptr<Movable>& animal);
  Tween WhirlUp(Node& animal);
  Tween SetDown(Node& animal, Vec3 formerPlace, const Movable& model);
  void ReportEnd();

  Ref<Tornado> _tornado;
  /// How far beyond the paddock's corners the tornado ends and starts.
  float _leftCornerOffset = 10;
  float _rightCornerOffset = 10;
  float _timeMoveTornado = 2;
  float _timeMoveAnimalToTornado = 0.5f;
  float _timeMoveAnimalFromTornado = 0.55f;
  Curve _speedCurve;
  /// The landing curve's controls, from the old place and from the new one.
  Vec3 _first{1, 1, 0};
  Vec3 _second{1, 1, 0};
  /// The funnel's height, and its radius for each unit of height.
  float _topOffset = 9.44f;
  float _circleMulpitlyer = 0.63f;
  /// An animal waits longer the further its old place, and its new one, are from the tornado's start.
  float _delayInCoefficient = 0.03f;
  float _maxDelayIn = 0.5f;
  float _delayOutCoefficient = 0.03f;
  float _maxDelayOut = 0.3f;
  Color _blinkColor;
  /// The share of the crossing in which the sky darkens.
  float _colorTimeCoeficient = 0.3f;

  GameGridLayerView* _paddock = nullptr;
  ShaderLightController* _lightController = nullptr;
  ITimeOfTheDayManager* _timeOfDay = nullptr;
  Core::AudioService* _audio = nullptr;
  Spawner* _spawner = nullptr;

  std::vector<Tween> _visualizationTweens;
  Tween _tornadoMoveTween;
  /// The clearing of the sky, which a pause does not hold.
  Tween _changeColorTween;
  std::function<void()> _onEndCallback;
};

}  // namespace Kelvane::Zovavod
