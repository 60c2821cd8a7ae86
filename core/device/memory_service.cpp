/*
 * Compares free disk space with a configured minimum and repeats an alert until the space
 * suffices. CheckFreeMemoryAlert measures, ShowAlert waits for an answer or a return to the app,
 * and the loop measures again. Start-up awaits the same loop, so initialisation does not finish
 * while space is short.
 */
#include "core/device/memory_service.hpp"

#include <cmath>

#include "core/analytics/analytics_service.hpp"
#include "core/analytics/framework_events.hpp"
#include "core/audio/audio_service.hpp"
#include "core/config/common_config.hpp"
#include "core/config/remote_config_service.hpp"
#include "core/device/native_service.hpp"
#include "core/localization/localizer.hpp"
#include "core/navigation/application_helper.hpp"
#include "engine/async/waits.hpp"

namespace Kelvane::Core {

// Requirements only name the services that start first, so their declarations are enough.
class NotificationService;

namespace {

constexpr const char* DescriptionKey = "popup.not.enough.space.text.android";

}  // namespace

void MemoryService::Describe(Type<MemoryService>& type) {
  type.Bases<Service>();
  RequireService<NativeService, RemoteConfigService, NotificationService>(type);
  // The alert's button clicks.
  RequireService<AudioService>(type);
}

Task<> MemoryService::CheckFreeMemoryAlert() {
  // Zero turns the check off; MissingMegabytes then answers 0 and the loop below does not run.
  if (_config.FreeMemoryAlertCount == 0) {
    // The check is off: an alert that is up goes.
    if (ErrorPanel* panel = _errorPanel.GetPanel()) co_await panel->HideAsync();
  }
  for (int missing = MissingMegabytes(); missing > 0; missing = MissingMegabytes()) {
    // The exchange logs the event once for a whole run of alerts, not at each repeat.
    if (!std::exchange(_inProgress, true)) _analytics.LogEvent(MemoryAlertEvent());
    co_await ShowAlert(missing);
  }
  _inProgress = false;
}

int MemoryService::GetFreeMemorySpace() const { return _native.Wrapper().GetFreeMemorySpace(); }

int MemoryService::GetFreeRam() const {
  // Bytes become megabytes, rounded up: 1,572,864 bytes give 2.
  return static_cast<int>(std::ceil(_native.Wrapper().GetFreeRam() / 1'048'576.0));
}

int MemoryService::MissingMegabytes() const {
  // With a minimum of 200 and 150 free, 50 are missing; with 260 free the result is -60, which
  // also ends the loop.
  return _config.FreeMemoryAlertCount == 0 ? 0 : _config.FreeMemoryAlertCount - GetFreeMemorySpace();
}

Task<> MemoryService::ShowAlert(int missingMegabytes) {
  const Ref<ErrorPanel> panel = co_await _errorPanel.LoadPanel();
  const Task<ErrorPanelResult> answer = panel->ShowAndWaitForResult(ErrorPanel::ErrorModel{
      .Type = ErrorPanel::ErrorType::Failed,
      .TitleKey = "popup.not.enough.space.title",
      .DescriptionKey = _localizer.TextOrKey(DescriptionKey, missingMegabytes, "Mb"),
      .ActionButtonEnabled = true,
      .ActionButtonKey = "popup.not.enough.space.button",
      .CloseButtonEnabled = false,
  });

  CancellationSource waits;
  // Cancels the foreground waits still open on every way out, exceptions included.
  const Disposable endWaits([&waits] { waits.Cancel(); });
  const auto foreground = [&waits] {
    return WaitForValue(ApplicationHelper::EveryApplicationForeground(), true, waits.Token());
  };
  // Coming back to the app also ends the wait, so space freed elsewhere is noticed without a tap.
  // The result is read only when the answer finished first.
  if (co_await WhenAny(answer, foreground()) == 0 && answer.Result() == ErrorPanelResult::Retry) {
    // Begun before the settings open, so that the return cannot slip by.
    const Task<> cameBack = foreground();
    _native.Wrapper().OpenMemorySettings();
    co_await cameBack;
  }
  // The panel may have gone during the waits above.
  if (panel) co_await panel->HideAsync();
}

}  // namespace Kelvane::Core
