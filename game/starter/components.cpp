#include "game/starter/components.hpp"

#include "engine/scene/component_registry.hpp"
#include "game/audio/timeline_audio_tracks.hpp"
#include "game/core_game/components.hpp"
#include "game/core_game/view/components.hpp"
#include "game/meta/common/grayscale.hpp"
#include "game/meta/common/screen_offsets.hpp"
#include "game/meta/common/ui_progress_bar.hpp"
#include "game/meta/home/home_screen.hpp"
#include "game/meta/home/won_stars.hpp"
#include "game/meta/locations/components.hpp"
#include "game/meta/meta_installer.hpp"
#include "game/meta/popups/components.hpp"
#include "game/meta/popups/meta_popups_installer.hpp"
#include "game/popups/components.hpp"
#include "game/starter/popups_installer.hpp"
#include "game/starter/zovavod_app.hpp"
#include "game/starter/zovavod_installer.hpp"
#include "game/ui/components.hpp"

namespace Kelvane::Zovavod {

void RegisterGameComponents(ComponentRegistry& registry) {
  registry.Add<ZovavodApp, ZovavodInstaller, PopupsInstaller>();
  registry.Add<MetaInstaller, MetaPopupsInstaller, HomeScreen, WonStars>();
  registry.Add<AnchoredOffset, TopAnchoredOffset, PhysicalAnchoredOffset, UIProgressBar>();
  registry.Add<GrayscaleEffect, RichTextGrayscaleEffect, GrayscaleGroup>();
  RegisterLocationComponents(registry);
  RegisterLevelComponents(registry);
  RegisterLevelViewComponents(registry);
  RegisterUiComponents(registry);
  RegisterPopupComponents(registry);
  RegisterMetaPopupComponents(registry);
  RegisterAudioTimelineKinds();
}

}  // namespace Kelvane::Zovavod
