#pragma once

#include <vector>

#include "engine/animation/tween.hpp"
#include "game/core_game/looks/grid_layers.hpp"

namespace Kelvane::Zovavod {

class ILevelState;
class LevelTimer;
class ShaderLightController;

/// For the boosters that take the sky over for a while.
class ITimeOfTheDayManager {
 public:
  virtual ~ITimeOfTheDayManager() = default;

  /// The outside colour when the timer shows `additionalTime` seconds more than it does now.
  virtual Color EvaluateOutsideColor(float additionalTime) const = 0;
  /// In the background the time goes on, but no light is changed.
  virtual void PutUpdatesToBackground() = 0;
  virtual void PutUpdatesForeground() = 0;
  /// A level has been set up.
  virtual bool Ready() const = 0;
};

/// Turns a timer level from day to night as its clock runs down, and runs the night lamp.
class TimeOfTheDayManager final : public Component, public ITimeOfTheDayManager {
 public:
  static constexpr float LampFullIntensity = 0.9f;
  static constexpr float LampLimitedIntensity = 0.75f;
  /// The lamp is limited while more than this share of the time is left.
  static constexpr float LampWithTimeThreshold = 0.85f;

  static void Describe(Type<TimeOfTheDayManager>& type);
  void Construct(ILevelState& levelState, LevelTimer& levelTimer, Named<GameGridLayerView, PaddockLayerId> paddock);

  Color EvaluateOutsideColor(float additionalTime) const override;
  void PutUpdatesToBackground() override { _isForegroundUpdates = false; }
  void PutUpdatesForeground() override { _isForegroundUpdates = true; }
  bool Ready() const override { return _ready; }

  void Update() override;

 private:
  void OnLevelReset(const LevelInfo& level);
  /// From 0 with all the time left to 1 with none.
  float ProgressAt(float secondsLeft) const;
  void UpdateDayTime(int secondsLeft);
  void SetDayTime(float coefficient);
  void ActivateLamp();
  void FadeLampToSuitTheTime();
  void ResetLamp();

  Ref<ShaderLightController> _lightController;
  std::vector<Color> _dayTimeOutsideColors{Color{}};
  /// The sun's Euler angles by day and by night.
  Vec3 _startRotation{0};
  Vec3 _endRotation{0};
  /// Cells added to the lamp's reach, which is twice the paddock's half size: its light fades out over as much again
  /// beyond the paddock's edge.
  Vec2 _additionalLanternSize{0};

  LevelTimer* _levelTimer = nullptr;
  GameGridLayerView* _paddock = nullptr;

  bool _ready = false;
  bool _withTimer = false;
  bool _isForegroundUpdates = true;
  /// Each tick's change is spread over the second after it.
  float _prevProgress = 0;
  float _progress = 0;
  float _pastTime = 0;
  /// What the lamp is fading to; 0 while it is off.
  float _lampIntensity = 0;
  Tween _intensityTween;
};

}  // namespace Kelvane::Zovavod
