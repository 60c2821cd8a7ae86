#include "tools/debug/core_game/debug_swiper.hpp"

#include "engine/assets/assets.hpp"
#include "engine/async/waits.hpp"
#include "game/core_game/movement/mover.hpp"
#include "game/core_game/rules/level_state.hpp"
#include "game/core_game/scene/spawner.hpp"

namespace Kelvane::Tools {

void SwipeAnimalData::Describe(Type<SwipeAnimalData>& type) {
  type.Field("Delay", &SwipeAnimalData::Delay);
  type.Field("Id", &SwipeAnimalData::Id);
  type.Field("SwipeDirection", &SwipeAnimalData::SwipeDirection);
}

DebugSwiper::DebugSwiper(Zovavod::ILevelState& levelState, Zovavod::Spawner& spawner)
    : _levelState(levelState),
      _spawner(spawner),
      _resets(levelState.OnResetLevel().Subscribe([this] { _untilReset.Renew(); })) {}

Task<> DebugSwiper::Swipe() {
  co_await Yield(FramePhase::FixedUpdate);
  const auto script = Assets::Current().Load<std::vector<SwipeAnimalData>>("debug/swipes");
  for (const SwipeAnimalData& swipe : *script) MakeSwipeWithDelay(swipe).Forget();
}

Task<> DebugSwiper::MakeSwipeWithDelay(SwipeAnimalData swipe) {
  co_await Delay(swipe.Delay, _untilReset.Token());
  const auto movable =
      FindFirst(_levelState.CurrentLevel()->Movables, [&](const auto& each) { return each->Id == swipe.Id; });
  if (const auto* object = movable ? _spawner.FindLevelObject<Zovavod::LevelMovableObject>(*movable) : nullptr) {
    object->GetMover().TryMove(swipe.SwipeDirection);
  }
}

}  // namespace Kelvane::Tools
