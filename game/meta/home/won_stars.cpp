/*
 * Lowers the star counter while won stars are owed, then lets the refill raise it to its target.
 * Only a level entered from the win screen sets the debt, and `FlyIn` settles it once. Sound and
 * haptic answer the counter's finished refill objects.
 */
#include "game/meta/home/won_stars.hpp"

#include <algorithm>

#include "core/audio/audio_service.hpp"
#include "core/refill/refill_service.hpp"
#include "engine/async/waits.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/data/meta/meta_config.hpp"
#include "game/data/modules/module_tokens.hpp"
#include "game/haptics/zovavod_haptic.hpp"

namespace Kelvane::Zovavod {

void WonStars::Construct(const TokenArgs& args, MetaConfig& config, Core::RefillService& refill,
                         Core::AudioService& audio, IHaptic& haptic) {
  _refill = &refill;
  _audio = &audio;
  auto& counter = GetNode().RequireComponent<Core::RefillTarget>();
  Own(counter.RefillObjectFinished().Subscribe([&] {
    audio.PlaySound(MetaVfxSounds::EarnStarsEnd).Forget();
    haptic.PerformHaptic(HapticPlacement::HudStarsIncrease).Forget();
  }));
  if (args.Source != LevelSource::WinScreen) return;
  _accrual = config.DefaultStarsAccrual;
  _owed = true;
  HoldBack();
}

void WonStars::OnEnable() {
  if (_owed) HoldBack();
}

void WonStars::HoldBack() {
  auto& counter = GetNode().RequireComponent<Core::RefillTarget>();
  // With a target of 5 and an accrual of 1 the counter reads 4; the floor keeps a smaller target
  // from giving a negative count.
  counter.UpdateCurrentCount(std::max(counter.TargetCount() - _accrual, 0));
}

Task<> WonStars::FlyIn() {
  // The debt is cleared before the first wait, so a second call ends at once and `OnEnable` no
  // longer lowers the counter mid-flight.
  if (!std::exchange(_owed, false)) co_return;
  auto& counter = GetNode().RequireComponent<Core::RefillTarget>();
  _audio->PlaySound(MetaVfxSounds::EarnStarsStart).Forget();
  _refill->OnCurrenciesChange(counter, counter.TargetCount());
  co_await NextFrame();
  co_await WaitUntil([this] { return !_refill->InProgress(); });
}

}  // namespace Kelvane::Zovavod
