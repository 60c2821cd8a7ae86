/*
 * Passes an acceptance on to the base panel only after the click sound has been awaited; further
 * presses are dropped until Initialize clears the flag.
 */
#include "game/ui/panels/zovavod_gdpr_panel.hpp"

#include "core/audio/audio_service.hpp"
#include "engine/base/errors.hpp"
#include "engine/base/log.hpp"
#include "game/audio/sound_tables.hpp"

namespace Kelvane::Zovavod {

void ZovavodGDPRPanel::Accept() {
  if (std::exchange(_accepting, true)) return;
  AcceptAfterClick().Forget();
}

Task<> ZovavodGDPRPanel::AcceptAfterClick() {
  try {
    co_await Audio().PlaySound(UiSounds::Click);
  } catch (const Error&) {
    Log::Exception(std::current_exception());
  }
  Core::GdprPanel::Accept();
}

}  // namespace Kelvane::Zovavod
