/*
 * Maps the level timer to a progress from day to night and hands it to the light controller. Timer
 * events set a new target in UpdateDayTime, Update glides towards it, and SetDayTime turns the sun
 * and sets the colours. The lamp runs beside this: its target intensity also tells the controller
 * whether to keep the other glows off.
 */
#include "game/core_game/lighting/time_of_the_day_manager.hpp"

#include "engine/animation/tweens.hpp"
#include "engine/async/time.hpp"
#include "engine/render/ramp.hpp"
#include "engine/scene/node.hpp"
#include "game/core_game/lighting/shader_light_controller.hpp"
#include "game/core_game/rules/level_state.hpp"
#include "game/core_game/rules/level_timer.hpp"

namespace Kelvane::Zovavod {
namespace {

constexpr float LampFadeDuration = 1;

}  // namespace

void TimeOfTheDayManager::Describe(Type<TimeOfTheDayManager>& type) {
  type.Bases<Component, ITimeOfTheDayManager>();
  type.Field("_lightController", &TimeOfTheDayManager::_lightController);
  type.Field("_dayTimeOutsideColors", &TimeOfTheDayManager::_dayTimeOutsideColors);
  type.Field("_startRotation", &TimeOfTheDayManager::_startRotation);
  type.Field("_endRotation", &TimeOfTheDayManager::_endRotation);
  type.Field("_additionalLanternSize", &TimeOfTheDayManager::_additionalLanternSize);
}

void TimeOfTheDayManager::Construct(ILevelState& levelState, LevelTimer& levelTimer,
                                    Named<GameGridLayerView, PaddockLayerId> paddock) {
  _levelTimer = &levelTimer;
  _paddock = paddock.Get();
  Own(levelState.OnResetLevel().Subscribe([this](const std::shared_ptr<LevelInfo>& level) { OnLevelReset(*level); }));
  Own(levelState.OnRevive().Subscribe([this](LevelLostReason) { ResetLamp(); }));
  Own(levelTimer.OnTimerValueReset().Subscribe([this](int secondsLeft) {
    // With the target cleared first, UpdateDayTime starts its glide from day and not from the old
    // time.
    _progress = 0;
    UpdateDayTime(secondsLeft);
  }));
  Own(levelTimer.OnTimerValueChanged().Subscribe([this](int secondsLeft) {
    UpdateDayTime(secondsLeft);
    // A lit lamp is checked at every tick, since the passing time may call for another intensity.
    if (_lampIntensity > 0) FadeLampToSuitTheTime();
  }));
  Own(levelTimer.OnTimerLampActivated().Subscribe([this] { ActivateLamp(); }));
}

Color TimeOfTheDayManager::EvaluateOutsideColor(float additionalTime) const {
  // More time left means an earlier sky: with 40 of 100 seconds left, 20 additional seconds give
  // the colour at 0.4 instead of 0.6.
  return Ramp(_dayTimeOutsideColors, ProgressAt(static_cast<float>(_levelTimer->CurrentTimerValue()) + additionalTime));
}

void TimeOfTheDayManager::Update() {
  _pastTime += Time::Delta();
  SetDayTime(Lerp(_prevProgress, _progress, Clamp01(_pastTime)));
}

void TimeOfTheDayManager::OnLevelReset(const LevelInfo& level) {
  // A new level takes the sky back, even if updates were still in the background.
  _isForegroundUpdates = true;
  _withTimer = level.WithTimer;
  _prevProgress = 0;
  _progress = 0;
  // The lamp goes out before SetDayTime, which passes on whether it is lit.
  ResetLamp();
  SetDayTime(0);
  _ready = true;
}

float TimeOfTheDayManager::ProgressAt(float secondsLeft) const {
  const auto total = static_cast<float>(_levelTimer->TotalTime());
  // A level without a timer, or with no total time, stays at 0 and so at day; the check also
  // prevents a division by zero.
  return _withTimer && total > 0 ? (total - secondsLeft) / total : 0;
}

void TimeOfTheDayManager::UpdateDayTime(int secondsLeft) {
  // The former target becomes the start of the next glide, which lasts one second from the reset
  // of _pastTime.
  _prevProgress = std::exchange(_progress, ProgressAt(static_cast<float>(secondsLeft)));
  _pastTime = 0;
  _lightController->SwitchLights(_withTimer, _lampIntensity > 0);
}

void TimeOfTheDayManager::SetDayTime(float coefficient) {
  // Update keeps counting in the background, so the sky picks up at the current time once updates
  // return.
  if (!_isForegroundUpdates) return;
  coefficient = Clamp01(coefficient);
  _lightController->DirectionalLight().SetRotation(FromEuler(Lerp(_startRotation, _endRotation, coefficient)));
  _lightController->OutsideColor = Ramp(_dayTimeOutsideColors, coefficient);
  _lightController->UpdateLights(coefficient, _lampIntensity > 0);
}

void TimeOfTheDayManager::ActivateLamp() {
  const Rect paddock = _paddock->GetTilemap().WorldBounds().OnGround();
  // The ground rectangle's Y is the world's Z.
  _lightController->Lantern = {.Position = {paddock.Center().x, 0, paddock.Center().y},
                               .Reach = paddock.Size() + _additionalLanternSize * Grid::CellSize};
  // The new Lantern has lost any earlier intensity. Zero here makes the next call see a change and
  // start a fade, even if the lamp was already lit.
  _lampIntensity = 0;
  FadeLampToSuitTheTime();
}

void TimeOfTheDayManager::FadeLampToSuitTheTime() {
  // The limit holds between 0 and 0.15: with 90 of 100 seconds left the lamp aims at 0.75, with 80
  // left at 0.9. A progress of exactly 0, as in a level without a timer, gets the full intensity.
  const bool isEarly = _progress > 0 && _progress < 1 - LampWithTimeThreshold;
  const float intensity = isEarly ? LampLimitedIntensity : LampFullIntensity;
  // An unchanged target returns here, so repeated ticks do not restart a running fade.
  if (std::exchange(_lampIntensity, intensity) == intensity) return;
  _intensityTween.Kill();
  _intensityTween =
      Tweens::Field(_lightController->GetNode(), _lightController->Lantern.Intensity, intensity, LampFadeDuration)
          .SetEase(Ease::Linear);
}

void TimeOfTheDayManager::ResetLamp() {
  // A fade left running would go on writing its intensity into the cleared Lantern.
  _intensityTween.Kill();
  _lampIntensity = 0;
  _lightController->Lantern = {};
}

}  // namespace Kelvane::Zovavod
