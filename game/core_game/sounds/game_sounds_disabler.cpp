/*
 * Waits for the core game's result, then asks the audio service to stop the sounds of a fixed list
 * of effect categories.
 */
#include "game/core_game/sounds/game_sounds_disabler.hpp"

#include "core/audio/audio_service.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/data/modules/module_tokens.hpp"

namespace Kelvane::Zovavod {

Task<> GameSoundsDisabler::StopAtEnd() {
  using Core::CategoryOf;
  co_await _token.WaitForResult();
  for (const std::string_view category :
       {CategoryOf<BoosterSounds>, CategoryOf<BarrierHitSounds>, CategoryOf<OtherAnimalsHitSounds>,
        CategoryOf<MergeSounds>, CategoryOf<WolfSounds>, CategoryOf<WolfWildwestSounds>, CategoryOf<WolfCarsSounds>,
        CategoryOf<WolfZooSounds>, CategoryOf<WolfBackToSchoolSounds>}) {
    // Not awaited, so a slow stop in one category does not hold up the next.
    _audioService.StopAllSoundInCategory(category).Forget();
  }
}

}  // namespace Kelvane::Zovavod
