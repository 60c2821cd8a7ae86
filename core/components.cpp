/*
 * Puts the core's component types into the given registry: start-up, audio, ads and consent
 * directly, the panels through RegisterPanelComponents. A new type of the first kinds needs a
 * place in one of these lists, while a panel belongs in that function.
 */
#include "core/components.hpp"

#include "core/ads/banner_background.hpp"
#include "core/ads/placeholder/placeholder_ad_panel.hpp"
#include "core/ads/placeholder/placeholder_banner.hpp"
#include "core/ads/reward_load_error_popup.hpp"
#include "core/app/bootstrapper.hpp"
#include "core/app/core_installer.hpp"
#include "core/audio/audio_invoker.hpp"
#include "core/consent/consent_platform.hpp"
#include "core/consent/gdpr_panel.hpp"
#include "core/panels/components.hpp"
#include "engine/scene/component_registry.hpp"

namespace Kelvane::Core {

void RegisterCoreComponents(ComponentRegistry& registry) {
  registry.Add<Bootstrapper, CoreInstaller>();
  registry.Add<AudioInvoker, ButtonAudioInvoker>();
  RegisterPanelComponents(registry);
  registry.Add<BannerBackground, PlaceholderAdPanel, PlaceholderBanner, RewardLoadErrorPopup>();
  registry.Add<GdprPanel, NativeGdprPanel, ConsentFormPopup>();
}

}  // namespace Kelvane::Core
