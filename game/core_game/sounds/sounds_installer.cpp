/*
 * Registers the level's sound objects with the container: the common sounds, the animal voices,
 * the feedback factory and the disabler that stops effects at the end.
 */
#include "game/core_game/sounds/sounds_installer.hpp"

#include "core/audio/audio_service.hpp"
#include "core/profile/common_profile.hpp"
#include "game/core_game/looks/props_source_setup.hpp"
#include "game/core_game/rules/level_state.hpp"
#include "game/core_game/sounds/audio_manager.hpp"
#include "game/core_game/sounds/game_sounds_disabler.hpp"
#include "game/core_game/sounds/movable_feedback_factory.hpp"
#include "game/data/modules/module_tokens.hpp"

namespace Kelvane::Zovavod {

void SoundsInstaller::Describe(Type<SoundsInstaller>& type) {
  type.Bases<Installer>();
  type.Field("_commonSounds", &SoundsInstaller::_commonSounds);
}

void SoundsInstaller::InstallBindings(Container& container) {
  // Dereferenced here, so the asset must be set before the bindings are installed.
  container.BindValue(*_commonSounds);
  container.Bind<AudioManager>().Also<ITickable>();
  container.Bind<MovableFeedbackFactory>();
  container.Bind<GameSoundsDisabler>().As<IInitializable>();
}

}  // namespace Kelvane::Zovavod
