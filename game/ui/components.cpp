#include "game/ui/components.hpp"

#include "engine/scene/component_registry.hpp"
#include "game/ui/hud/boosters_ui.hpp"
#include "game/ui/hud/core_ui.hpp"
#include "game/ui/hud/farmer_indicator.hpp"
#include "game/ui/hud/game_lto_controller.hpp"
#include "game/ui/hud/hud_installer.hpp"
#include "game/ui/hud/level_stack_view.hpp"
#include "game/ui/hud/level_title.hpp"
#include "game/ui/hud/safe_area_helper.hpp"
#include "game/ui/hud/timer_view.hpp"
#include "game/ui/layout/screen_adaptation.hpp"
#include "game/ui/loading/app_splash.hpp"
#include "game/ui/loading/spinner_panel.hpp"
#include "game/ui/popups/alert_popup.hpp"
#include "game/ui/popups/common_rewarded_screen.hpp"
#include "game/ui/popups/in_app_success_popup.hpp"
#include "game/ui/popups/lose_popups.hpp"
#include "game/ui/popups/pause_popup.hpp"
#include "game/ui/popups/popup_installers.hpp"
#include "game/ui/popups/rewarded_error_popup.hpp"
#include "game/ui/popups/win_popup.hpp"
#include "game/ui/widgets/auto_show_popup_sound_handler.hpp"
#include "game/ui/widgets/booster_badge.hpp"
#include "game/ui/widgets/button_effects.hpp"
#include "game/ui/widgets/button_shake_animation.hpp"
#include "game/ui/widgets/event_system_tracker.hpp"
#include "game/ui/widgets/local_rotate.hpp"
#include "game/ui/widgets/slider_visuals.hpp"
#include "game/ui/widgets/switch_toggle.hpp"
#include "game/ui/widgets/ui_counter.hpp"
#include "game/ui/widgets/ui_menu.hpp"
#include "game/ui/widgets/video_player_focus_processor.hpp"

namespace Kelvane::Zovavod {

void RegisterUiComponents(ComponentRegistry& registry) {
  registry.Add<AppSplash, SpinnerPanel>();

  registry.Add<PopupsInstaller, BasePanelsInstaller, CoreGamePanelsInstaller>();
  registry.Add<AlertPopup, InAppSuccessPopup, RewardedErrorPopup, CommonRewardedScreen, WinPopup, PausePopup>();
  registry.Add<LosePopup, LoseRestartPopup, LoseRevivePopup, LosePlayOnPopup>();
  registry.Add<AlertButton, WinButton, PauseButton, LoseButton, LoseFillButton, PromoSlot>();

  registry.Add<HudInstaller, CoreUI, SafeAreaHelper, LevelTitle, GameLtoController>();
  registry.Add<ProgressBar, TimerView, FarmerIndicator, FarmerProgressAnimator>();
  registry.Add<LevelStackView, StackElementView, BoostersUI, BoosterVisual>();

  registry.Add<BoosterBadge, ButtonShakeAnimation>();
  registry.Add<ButtonClickScale, ButtonClickShake, ImageTextButton, SwitchToggle, LocalRotate>();
  registry.Add<SliderImageFill, SliderRadialHandleRotate, uiCounter, UIDialogsParent, UIMenu>();
  registry.Add<AutoShowPopupSoundHandler, EventSystemTracker, VideoPlayerFocusProcessor>();
  registry.Add<CenteredGridLayoutGroup, ExpandWidthToMaxLayout, RawImageTileToHeightMatcher>();
  registry.Add<ChangeUIScaleByResolution, ChangeUIPositionByResolution>();
}

}  // namespace Kelvane::Zovavod
