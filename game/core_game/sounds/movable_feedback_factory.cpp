/*
 * Picks the feedback objects for a spawned movable by its prop type and variant, and ties them to
 * what drives them. Attach creates the objects through the container, and Drive subscribes each to
 * the movable's state, the mute switch, the end of the level and the pause. The combined
 * disposable that comes back holds these ties, so the caller must keep it while the feedback is
 * wanted.
 */
#include "game/core_game/sounds/movable_feedback_factory.hpp"

#include "core/audio/audio_service.hpp"
#include "core/haptics/vibration_service.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/di/container.hpp"
#include "game/core_game/looks/props_source_setup.hpp"
#include "game/core_game/rules/game_timer_manager.hpp"
#include "game/core_game/rules/level_state.hpp"
#include "game/core_game/sounds/animal_feedback.hpp"
#include "game/core_game/sounds/prop_sound_players.hpp"
#include "game/core_game/sounds/wolf_sound_player.hpp"
#include "game/data/levels/movable.hpp"

namespace Kelvane::Zovavod {

Disposable MovableFeedbackFactory::Attach(const std::shared_ptr<Movable>& movable) {
  const PropsSourceSetup& setup = *_container.Resolve<PropsSetupProvider>().Setup;
  const int variant = movable->VariantType;
  switch (movable->PropType) {
    case PropType::Animal: {
      const auto& sounds = setup.AnimalSetup.at(variant).PropSounds;
      // An animal has two independent feedbacks, sound and haptics, released together.
      return Combine(Drive(_container.Create<AnimalAudioSource>(sounds), *movable),
                     Drive(_container.Create<AnimalHaptics>(), *movable));
    }
    case PropType::Cart:
      return Drive(_container.Create<CartSoundPlayer>(setup.CartSetup.at(variant).PropSounds), *movable);
    case PropType::AI:
      return Drive(_container.Create<FarmerSoundPlayer>(setup.AISetup.at(variant).PropSounds), *movable);
    case PropType::Bloodsucker:
      return Drive(_container.Create<WolfSoundPlayer>(setup.BloodsuckerSetup.at(variant).PropSounds), *movable);
    default:
      // Other kinds get an empty disposable, so the caller need not tell them apart.
      return {};
  }
}

Disposable MovableFeedbackFactory::Drive(const std::shared_ptr<MovableFeedback>& feedback, const Movable& movable) {
  const Observable<> switchedOff =
      _container.Resolve<Core::CommonProfile>()
          .Sounds.Where([](Core::AudioState state) { return state == Core::AudioState::Muted; })
          .AsUnit();
  // The identity filter lets only true through, so a level that is no longer stopped triggers
  // nothing.
  const Observable<> levelStopped = _container.Resolve<ILevelState>().IsLevelStopped().Where(std::identity()).AsUnit();
  // The lambdas hold the shared pointer and so keep the feedback alive, while the pause manager is
  // handed a plain reference.
  return Combine(movable.ElementState.Subscribe([feedback](ElementState state) { feedback->UpdateState(state); }),
                 switchedOff.Merge(levelStopped).Subscribe([feedback] { feedback->StopPlay(); }),
                 _container.Resolve<RuntimeManager>().AddPauseable(*feedback),
                 Disposable([feedback] { feedback->DeInitialize(); }));
}

}  // namespace Kelvane::Zovavod
