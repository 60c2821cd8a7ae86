/*
 * Drives the node's ProgressBar from the level timer's events. A reset or a tick goes through
 * Show, which sets the bar and label and pulses near the end, while expiry flashes and shakes the
 * label. Construct must run first, because it stores the timer that Show reads for the total time.
 */
#include "game/core_game/hud/timer_view.hpp"

#include <algorithm>

#include "engine/scene/node.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "game/core_game/rules/level_state.hpp"
#include "game/core_game/rules/level_timer.hpp"

namespace Kelvane::Zovavod {
namespace {

constexpr float FillTime = 1;
constexpr Color Alarm{1, 0, 0};
constexpr float FlashTime = 0.2f;
constexpr int FlashCount = 3;
constexpr float ShakeTime = 0.7f;
constexpr Tweens::Shake TimeOutShake{.Strength = {0, 0, 10}, .Vibrato = 40};

}  // namespace

void TimerView::Describe(Type<TimerView>& type) {
  type.Bases<Component>();
  type.Field("_timeToPulse", &TimerView::_timeToPulse);
}

void TimerView::Construct(ILevelState& levelState, LevelTimer& timer) {
  _timer = &timer;
  Own(levelState.OnResetLevel().Subscribe(
      [this](const std::shared_ptr<LevelInfo>& level) { GetNode().SetActive(level->WithTimer); }));
  Own(timer.OnTimerValueChanged().Subscribe([this](int seconds) { Show(seconds, /*ticking=*/true); }));
  Own(timer.OnTimerValueReset().Subscribe([this](int seconds) { Show(seconds, /*ticking=*/false); }));
  Own(timer.OnExpired().Subscribe([this] { FlashTimeOut(); }));
}

void TimerView::Show(int seconds, bool ticking) {
  // Without a total time there is no share to show, and the division below would be by zero.
  if (_timer->TotalTime() <= 0) return;
  const int shown = std::max(seconds, 0);
  // A tick aims one second ahead, because the bar needs FillTime to get there: with 60 of 100
  // seconds left the label reads 01:00 while the fill moves to 0.59. At zero the share turns
  // negative, which Clamp01 brings back to 0.
  const float progress = static_cast<float>(ticking ? shown - 1 : shown) / static_cast<float>(_timer->TotalTime());
  GetNode().RequireComponent<ProgressBar>().SetProgress(
      Clamp01(progress), fmt::format("{:02}:{:02}", shown / 60 % 60, shown % 60), FillTime);
  // Time beyond the end, which the clock booster may still take back, does not pulse.
  if (seconds >= 0 && seconds <= _timeToPulse) Pulse();
}

void TimerView::Pulse() {
  Node& bar = GetNode();
  // Each pulse lasts 0.6 seconds and replaces one still running, so two never pull at the scale
  // together.
  Tweens::KillAll(bar);
  Tweens::Sequence(bar)
      .Append(Tweens::Scale(bar, 1.07f, 0.2f))
      .Append(Tweens::Scale(bar, 1, 0.05f))
      .Append(Tweens::Scale(bar, 1.1f, 0.2f))
      .Append(Tweens::Scale(bar, 1, 0.15f))
      .SetUnscaled();
}

void TimerView::FlashTimeOut() {
  Text& label = GetNode().RequireComponent<ProgressBar>().Label();
  // Finishing earlier tweens first lets the label reach its resting tint, which is read below as
  // the colour to return to. Read in the middle of a flash, it would leave the label partly red.
  Tweens::CompleteAll(label.GetNode());
  Tweens::Sequence(label.GetNode())
      .Append(Tweens::Tint(label, Alarm, FlashTime).SetLoops(FlashCount))
      .Append(Tweens::Tint(label, label.Tint, FlashTime))
      .SetUnscaled();
  Tweens::ShakeRotation(label.GetNode(), ShakeTime, TimeOutShake).SetUnscaled();
}

}  // namespace Kelvane::Zovavod
