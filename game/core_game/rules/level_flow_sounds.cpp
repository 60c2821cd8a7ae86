/*
 * Plays the sounds that mark a level's start, loss, continuation and win. Lose pauses the level's
 * sounds where Win stops the music, so that CarryOn can take the paused sounds up again after a
 * revive. Most calls do not wait for the audio service; Restart returns its task, so a caller can
 * wait for the sound.
 */
#include "game/core_game/rules/level_flow_sounds.hpp"

#include "core/audio/audio_service.hpp"
#include "game/audio/music_provider.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/data/current/common_levels_progress.hpp"

namespace Kelvane::Zovavod {

using Core::CategoryOf;

LevelFlowSounds::LevelFlowSounds(Core::AudioService& audio, MusicProvider& music, CommonLevelsProgress& levelsProgress)
    : _audio(audio), _music(music), _levelsProgress(levelsProgress) {}

void LevelFlowSounds::Begin() const {
  _audio.StopSound(AmbientSoundCategory::Ambient).Forget();
  // Music that is already playing is not to start over.
  _audio.PlaySound(_music.GameMusicKey, {.FromBeginning = false}).Forget();
}

void LevelFlowSounds::Lose(LevelLostReason reason) const {
  // Both categories are paused before the losing sound is requested.
  _audio.PauseAllSoundsInCategory(CategoryOf<InGameSounds>).Forget();
  _audio.PauseAllSoundsInCategory(CategoryOf<AmbientMusicCategory>).Forget();
  _audio.PlaySound(IsSpace() ? OtherSoundsCategory::LoseSpace : OtherSoundsCategory::Lose).Forget();
  // Played on top of the losing sound, for this one reason.
  if (reason == LevelLostReason::FarmerIndicatorOut) _audio.PlaySound(_music.AiLostSound).Forget();
}

void LevelFlowSounds::CarryOn() const {
  _audio.PlaySound(_music.GameMusicKey).Forget();
  _audio.ResumeAllSoundsInCategory(CategoryOf<InGameSounds>).Forget();
  Restart().Forget();
}

Task<> LevelFlowSounds::Restart() const { return _audio.PlaySound(InGameSounds::Restart); }

void LevelFlowSounds::Win() const {
  _audio.PlaySound(IsSpace() ? OtherSoundsCategory::WinSpace : OtherSoundsCategory::Win).Forget();
  StopMusic();
}

void LevelFlowSounds::StopLevelSounds() const { _audio.StopAllSoundInCategory(CategoryOf<InGameSounds>).Forget(); }

void LevelFlowSounds::StopMusic() const { _audio.StopAllSoundInCategory(CategoryOf<AmbientMusicCategory>).Forget(); }

void LevelFlowSounds::ResumeMusic() const {
  _audio.ResumeAllSoundsInCategory(CategoryOf<AmbientMusicCategory>).Forget();
}

// An event level counts as none of the league's, even while the league is on, the same precedence
// as in WinPopup::WonLevelNumber.
bool LevelFlowSounds::IsSpace() const { return _levelsProgress.IsSpaceLeague() && !_levelsProgress.IsEventLevel(); }

}  // namespace Kelvane::Zovavod
