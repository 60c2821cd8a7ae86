/*
 * Enters the framework's panels, widgets and localized labels into a component registry that the
 * caller passes in. One function does it in a single pass and keeps no state of its own. Types go
 * in by feature, and one whose short name would clash with another screen's type gets a prefixed
 * name instead.
 */
#include "core/app/panel_components.hpp"

#include "core/app/core_panels_installer.hpp"
#include "core/campaigns/news_feed_alert.hpp"
#include "core/haptics/haptic_invoker.hpp"
#include "core/localization/localized_text.hpp"
#include "core/panels/error_panel.hpp"
#include "core/panels/news_feed/texts_groups_element.hpp"
#include "core/panels/recycled_containers.hpp"
#include "core/panels/tab_bar/navigator_input.hpp"
#include "core/panels/tab_bar/navigator_input_scroll_helper.hpp"
#include "core/panels/tab_bar/tab_bar_panel.hpp"
#include "core/panels/tab_bar/tab_bar_screen.hpp"
#include "core/panels/tab_bar/tab_bar_selector.hpp"
#include "core/refill/refill_target.hpp"
#include "core/system_view/exit_popup.hpp"
#include "core/system_view/info_panel.hpp"
#include "core/system_view/loading_panel.hpp"
#include "core/system_view/localization_panel.hpp"
#include "core/wallet/wallet_currency_count_bar.hpp"
#include "core/widgets/button_click_animator.hpp"
#include "core/widgets/canvas_fitting.hpp"
#include "core/widgets/scene_object_toggle.hpp"
#include "core/widgets/system_close_popup.hpp"
#include "core/widgets/version_panel.hpp"
#include "engine/scene/component_registry.hpp"

namespace Kelvane::Core {

void RegisterPanelComponents(ComponentRegistry& registry) {
  // CorePanelsInstaller is an installer and not a panel; it is listed here so that a scene can
  // carry it and set its template fields.
  registry.Add<Panel, Popup, CorePanelsInstaller, LoadingPanel, ErrorPanel, InfoPanel, ExitPopup, LocalizationPanel>();

  registry.Add<LocalizedText>();
  // The component and its field are given as text, so the compiler will not notice when either is
  // renamed; change these strings along with them.
  registry.AddShorthand("key", "LocalizedText", "Key");

  registry
      .Add<RefillTarget, RefillTargetScaler, RefillObject, WalletCurrencyCountBar, HorizontalWalletCurrencyCountBar>();
  registry.Add<CanvasRefResolutionApplier, FullscreenSafeArea, BannerSafeArea>();
  registry.Add<ButtonClickAnimator, SceneObjectToggle, SystemClosePopup, HapticInvoker, ButtonHapticInvoker, Haptic>();
  registry.Add<RecycledContainerComponent, VersionPanel>();
  registry.Add<NewsFeedAlert, TextsGroupsElement>();
  // The farm's screen has a gesture reader of the same short name.
  registry.AddAs<NavigatorInput>("Core.NavigatorInput");
  registry.Add<NavigatorInputDisabledDrags, NavigatorInputScrollHelper, TabBarScreen, TabBarSelector,
               SettingsTabBarSelector, TabBarPanel>();
}

}  // namespace Kelvane::Core
