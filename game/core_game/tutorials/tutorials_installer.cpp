/*
 * Registers the event listener, the tutorial logic and its two views with the scene's container,
 * so that they can be handed to one another. The views are components that already exist in the
 * scene and are bound as instances; the rest are bound by type.
 */
#include "game/core_game/tutorials/tutorials_installer.hpp"

#include "game/core_game/tutorials/game_events_listener.hpp"
#include "game/core_game/tutorials/game_modules_unlocker.hpp"
#include "game/core_game/tutorials/level_ftue_events_sender.hpp"
#include "game/core_game/tutorials/swipe_hint.hpp"
#include "game/core_game/tutorials/tutor_display.hpp"
#include "game/core_game/tutorials/tutor_list.hpp"
#include "game/core_game/tutorials/tutor_progress.hpp"
#include "game/core_game/tutorials/tutor_views.hpp"

namespace Kelvane::Zovavod {

void TutorialsInstaller::Describe(Type<TutorialsInstaller>& type) {
  type.Bases<Installer>();
  type.Field("_pointer", &TutorialsInstaller::_pointer);
  type.Field("_message", &TutorialsInstaller::_message);
}

void TutorialsInstaller::InstallBindings(Container& container) {
  container.Bind<GameEventsListener>().WithBases().NonLazy();
  container.Bind<GameModulesUnLocker>().NonLazy();
  container.Bind<LevelFtueEventsSender>().As<IInitializable>();

  // Both references are dereferenced here, so they must be assigned in the scene before the
  // bindings are installed.
  container.BindInstance(*_pointer);
  container.BindInstance(*_message);
  container.Bind<TutorialProgress>();
  // Bound under its own type too, because OnFtueTutorShown is not part of ITutorList.
  container.Bind<TutorList>().Also<ITutorList>();
  container.Bind<TutorDisplay>().WithBases();
  container.Bind<SwipeHintProcessor>();
  container.Bind<SwipeHintWaiter>().As<Core::IBeginable, ITickable>();
}

}  // namespace Kelvane::Zovavod
