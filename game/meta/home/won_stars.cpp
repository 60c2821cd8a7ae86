#include "game/meta/home/won_stars.hpp"

#include <algorithm>

#include "core/audio/audio_service.hpp"
#include "core/modules/module_history.hpp"
#include "core/refill/refill_service.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/data/meta/meta_config.hpp"
#include "game/data/modules/module_tokens.hpp"
#include "game/haptics/zovavod_haptic.hpp"

namespace Kelvane::Zovavod {

void WonStars::Construct(const TokenArgs& args, MetaConfig& config, Core::RefillService& refill,
                         Core::IModuleHistory& history, Core::AudioService& audio, IHaptic& haptic) {
  auto& counter = GetNode().RequireComponent<Core::RefillTarget>();
  Own(counter.RefillObjectFinished().Subscribe([&] {
    audio.PlaySound(MetaVfxSounds::EarnStarsEnd).Forget();
    haptic.PerformHaptic(HapticPlacement::HudStarsIncrease).Forget();
  }));
  if (args.Source != LevelSource::WinScreen) return;

  counter.UpdateCurrentCount(std::max(counter.TargetCount() - config.DefaultStarsAccrual, 0));
  Own(history.OnModuleLoaded().Take(1).Subscribe([&] {
    audio.PlaySound(MetaVfxSounds::EarnStarsStart).Forget();
    refill.OnCurrenciesChange(counter, counter.TargetCount());
  }));
}

}  // namespace Kelvane::Zovavod
