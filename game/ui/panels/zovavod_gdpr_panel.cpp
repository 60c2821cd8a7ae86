#include "game/ui/panels/zovavod_gdpr_panel.hpp"

#include "core/audio/audio_service.hpp"
#include "game/audio/sound_tables.hpp"

namespace Kelvane::Zovavod {

void ZovavodGDPRPanel::Accept() {
  Audio().PlaySound(UiSounds::Click).Forget();
  Core::GdprPanel::Accept();
}

}  // namespace Kelvane::Zovavod
