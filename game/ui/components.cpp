#include "game/ui/components.hpp"

#include "engine/scene/component_registry.hpp"
#include "game/ui/loading/app_splash.hpp"
#include "game/ui/loading/spinner_panel.hpp"
#include "game/ui/popups/alert_popup.hpp"
#include "game/ui/popups/in_app_success_popup.hpp"
#include "game/ui/popups/lose_popups.hpp"
#include "game/ui/popups/pause_popup.hpp"
#include "game/ui/popups/popup_installers.hpp"
#include "game/ui/popups/rewarded_error_popup.hpp"
#include "game/ui/popups/win_popup.hpp"
#include "game/ui/widgets/booster_badge.hpp"

namespace Kelvane::Zovavod {

void RegisterUiComponents(ComponentRegistry& registry) {
  registry.Add<AppSplash, SpinnerPanel>();

  registry.Add<PopupsInstaller, BasePanelsInstaller, CoreGamePanelsInstaller>();
  registry.Add<AlertPopup, InAppSuccessPopup, RewardedErrorPopup, WinPopup, PausePopup>();
  registry.Add<LosePopup, LoseRestartPopup, LoseRevivePopup, LosePlayOnPopup>();
  registry.Add<AlertButton, WinButton, PauseButton, LoseButton, LoseFillButton, PromoSlot>();

  registry.Add<BoosterBadge>();
}

}  // namespace Kelvane::Zovavod
