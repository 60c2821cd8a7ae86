/*
 * Finds the level in the active scene and answers questions about it from that scene's container.
 * Find checks that a level is there before it hands out a LiveLevel, and the other methods rely on
 * this: Info dereferences the current level unchecked. Just the container's address is stored, so
 * each call resolves its services afresh and reports the present state.
 */
#include "tools/driver/live_level.hpp"

#include "engine/input/event_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"
#include "game/core_game/rules/level_stack.hpp"
#include "game/core_game/rules/level_state.hpp"
#include "game/core_game/rules/runtime_manager.hpp"
#include "game/core_game/scene/level_fitters.hpp"
#include "game/data/modules/module_tokens.hpp"

namespace Kelvane::Tools {

using namespace Zovavod;

void DescribeEnum(Enum<PlayState>& values) {
  values.Add(PlayState::None, "None", {}, "none");
  values.Add(PlayState::Playing, "Playing", {}, "playing");
  values.Add(PlayState::Paused, "Paused", {}, "paused");
  values.Add(PlayState::Won, "Won", {}, "won");
  values.Add(PlayState::Lost, "Lost", {}, "lost");
}

std::optional<LiveLevel> LiveLevel::Find() {
  Container* container = World::Current().ActiveScene().GetContainer();
  // Has comes before the Resolve below, so a started scene without an ILevelState gives nothing.
  const bool isLevel = container && container->IsStarted() && container->Has<ILevelState>();
  if (!isLevel || !container->Resolve<ILevelState>().CurrentLevel()) return std::nullopt;
  return LiveLevel(*container);
}

PlayState LiveLevel::CurrentState() {
  const auto level = Find();
  return level ? level->State() : PlayState::None;
}

const LevelInfo& LiveLevel::Info() const { return *Get<ILevelState>().CurrentLevel(); }

const Movables& LiveLevel::Stack() const { return Get<ILevelStack>().Animals(); }

// The order settles states that overlap: a finished token gives None even after a win, and a
// stopped level is Won or Lost even while the game is paused.
PlayState LiveLevel::State() const {
  const auto& state = Get<ILevelState>();
  if (Get<ZovavodToken>().IsFinished()) return PlayState::None;
  if (state.IsLevelStopped().Value())
    return state.LostReason() == LevelLostReason::None ? PlayState::Won : PlayState::Lost;
  return Get<RuntimeManager>().IsGamePaused() ? PlayState::Paused : PlayState::Playing;
}

bool LiveLevel::TakesSwipes() const {
  // One point stands for the field: interface over a corner but not the centre does not count.
  const Vec2 center = ToScreen(Grid::GetCenterWorld(Info().Bounds()));
  return State() == PlayState::Playing && !EventSystem::Current().IsLocked() &&
         EventSystem::RaycastInterface(center).empty();
}

Vec2 LiveLevel::ToScreen(Vec3 point) const { return Get<ICameraProvider>().GetCamera().WorldToScreenPoint(point); }

}  // namespace Kelvane::Tools
