/*
 * Listens for the back key once the first module has loaded, and answers it by asking in a popup
 * whether to quit. The answer is logged either way, and only Ok goes on to the native quit.
 */
#include "core/system_view/exit_service.hpp"

#include "core/analytics/analytics_service.hpp"
#include "core/analytics/framework_events.hpp"
#include "core/common/platform_navigation_stack.hpp"
#include "core/device/native_service.hpp"
#include "core/modules/module_history.hpp"
#include "core/panels/panel_interface.hpp"
#include "core/system_view/exit_popup.hpp"
#include "engine/async/waits.hpp"
#include "engine/di/container.hpp"

namespace Kelvane::Core {

ExitService::ExitService(Container& container, IPlatformNavigationStack& navigationStack, IModuleHistory& history,
                         AnalyticsService& analytics, NativeService& native)
    : _bindings(container), _analytics(analytics), _native(native) {
  // Take(1) makes the inner subscription happen once, at the first loaded module; later loads do
  // not add a second handler. Until then this service does not react to the back key.
  AddDisposer(history.OnModuleLoaded().Take(1).Subscribe(
      [this, &navigationStack] { AddDisposer(navigationStack.Subscribe([this] { OnExitPopup(); })); }));
}

void ExitService::Describe(Type<ExitService>& type) {
  type.Bases<Service>();
  RequireService<NativeService>(type);
}

void ExitService::Quit() const { _native.Quit(); }

Task<> ExitService::ConfirmExit() {
  // Looked up each time, because another look may have replaced it.
  auto& loader = _bindings.Resolve<IPanelOf<ExitPopup>>();
  // A popup that is loading or already up makes another back press end here, so no second one is
  // opened and no extra event is logged.
  if (loader.State().Value() != PanelLoaderState::Unloaded) co_return;
  const Ref<ExitPopup> popup = co_await loader.LoadPanel();
  const bool exit = co_await popup->ShowAndWaitForResult() == Popup::Result::Ok;
  _analytics.LogEvent(ExitPopupEvent(exit ? ExitPopupEvent::ActionType::Exit : ExitPopupEvent::ActionType::Cancel));
  if (!exit) co_return;
  co_await Yield();
  Quit();
}

}  // namespace Kelvane::Core
