/*
 * Makes the interface's component types known to the engine's registry, in one call that takes the
 * registry and keeps no state. A new UI component needs a place in one of these lists as well as
 * its own Describe.
 */
#include "game/ui/components.hpp"

#include "engine/scene/component_registry.hpp"
#include "game/ui/flying/finished_building_particles.hpp"
#include "game/ui/layout/screen_adaptation.hpp"
#include "game/ui/loading/app_splash.hpp"
#include "game/ui/loading/spinner_panel.hpp"
#include "game/ui/panels/settings_panel.hpp"
#include "game/ui/panels/zovavod_gdpr_panel.hpp"
#include "game/ui/tutorials/tutor_bubble.hpp"
#include "game/ui/tutorials/tutor_hand.hpp"
#include "game/ui/tutorials/tutorial_container.hpp"
#include "game/ui/widgets/auto_show_popup_sound_handler.hpp"
#include "game/ui/widgets/booster_badge.hpp"
#include "game/ui/widgets/button_effects.hpp"
#include "game/ui/widgets/button_shake_animation.hpp"
#include "game/ui/widgets/event_system_tracker.hpp"
#include "game/ui/widgets/local_rotate.hpp"
#include "game/ui/widgets/mode_look.hpp"
#include "game/ui/widgets/slider_visuals.hpp"
#include "game/ui/widgets/switch_toggle.hpp"
#include "game/ui/widgets/ui_counter.hpp"
#include "game/ui/widgets/ui_menu.hpp"
#include "game/ui/widgets/video_player_focus_processor.hpp"

namespace Kelvane::Zovavod {

// The grouping into calls is for reading only, as each call adds its types to the same registry.
// Plain described structs such as AnimationParams are not listed, since they live as fields inside
// components.
void RegisterUiComponents(ComponentRegistry& registry) {
  registry.Add<AppSplash, SpinnerPanel, SettingsPanel, ZovavodGDPRPanel>();
  // FinishedBuildingParticles sits among the widgets although its code belongs to the flying
  // views.
  registry.Add<BoosterBadge, ButtonShakeAnimation, FinishedBuildingParticles>();
  registry.Add<ButtonClickScale, ButtonClickShake, ImageTextButton, SwitchToggle, LocalRotate, ModeLook>();
  registry.Add<SliderImageFill, SliderRadialHandleRotate, uiCounter, UIDialogsParent, UIMenu>();
  registry.Add<AutoShowPopupSoundHandler, EventSystemTracker, VideoPlayerFocusProcessor>();
  registry.Add<CenteredGridLayoutGroup, ExpandWidthToMaxLayout, RawImageTileToHeightMatcher>();
  registry.Add<ChangeUIScaleByResolution, ChangeUIPositionByResolution>();
  // The container listed here is the type that ZovavodInstaller holds by reference and binds for
  // the whole app.
  registry.Add<TutorHand, TutorBubble, TutorKeepClear, TutorialContainer, TutorialPointer, TutorialMessage>();
}

}  // namespace Kelvane::Zovavod
