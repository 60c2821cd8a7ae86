#include "tools/debug/core_game/debug_hotkey.hpp"

#include "core/audio/audio_service.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/assets/assets.hpp"
#include "engine/async/frame_loop.hpp"
#include "engine/async/time.hpp"
#include "engine/base/strings.hpp"
#include "engine/input/input.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/core_game/boosters/booster_activator.hpp"
#include "game/core_game/looks/grid_layers.hpp"
#include "game/core_game/movement/collision_detector.hpp"
#include "game/core_game/rules/level_state.hpp"
#include "game/data/boosters/boosters_profile.hpp"
#include "game/data/current/common_levels_progress.hpp"
#include "game/data/levels/saved_level.hpp"
#include "tools/debug/core_game/debug_swiper.hpp"
#include "tools/debug/debug_menu.hpp"

namespace Kelvane::Tools {

using namespace Zovavod;

void DebugHotkeyKeys::Describe(Type<DebugHotkeyKeys>& type) {
  type.Field("_skipLevelKey", &DebugHotkeyKeys::SkipLevelKey);
  type.Field("_skipToNextNightLevel", &DebugHotkeyKeys::SkipToNextNightLevel);
  type.Field("_restartLevelKey", &DebugHotkeyKeys::RestartLevelKey);
  type.Field("_swipeAnimalsKey", &DebugHotkeyKeys::SwipeAnimalsKey);
  type.Field("_toggleFecneKey", &DebugHotkeyKeys::ToggleFenceKey);
  type.Field("_previousLevelKey", &DebugHotkeyKeys::PreviousLevelKey);
  type.Field("_pauseEditorKey", &DebugHotkeyKeys::PauseEditorKey);
  type.Field("_useHint", &DebugHotkeyKeys::UseHint);
  type.OnDeserialized(&DebugHotkeyKeys::LowerCase);
}

void DebugHotkeyKeys::LowerCase() {
  for (std::string* key : {&SkipLevelKey, &SkipToNextNightLevel, &RestartLevelKey, &SwipeAnimalsKey, &ToggleFenceKey,
                           &PreviousLevelKey, &PauseEditorKey, &UseHint})
    *key = Strings::ToLower(*key);
}

DebugHotkey::DebugHotkey(Container& level)
    : _level(level),
      _keys(Assets::Current().Load<DebugHotkeyKeys>("debug/hotkeys")),
      _update(FrameLoop::Current().Every(FramePhase::Update, [this] { Update(); })) {}

int DebugHotkey::NextNightStop(int passedLevels) {
  constexpr int First = 19;
  constexpr int FirstOfEveryTenth = 94;
  if (passedLevels < First) return First;
  if (passedLevels < FirstOfEveryTenth) return passedLevels - (passedLevels - First) % 15 + 15;
  return passedLevels - (passedLevels - FirstOfEveryTenth) % 10 + 10;
}

void DebugHotkey::Update() {
  // The keys then belong to its text fields.
  if (_level.Resolve<DebugMenu>().IsOpen()) return;
  const bool isRegularGame =
      _level.Resolve<CommonLevelsProgress>().GetCurrentPackName() == Core::DefaultLevelsName::Common;

  const DebugHotkeyKeys& keys = *_keys;
  if (Input::WasKeyPressed(keys.SkipLevelKey)) SkipLevel();
  if (Input::WasKeyPressed(keys.SkipToNextNightLevel) && isRegularGame) SetPassedLevels(NextNightStop);
  if (Input::WasKeyPressed(keys.RestartLevelKey)) RestartLevel();
  if (Input::WasKeyPressed(keys.SwipeAnimalsKey)) _level.Resolve<DebugSwiper>().Swipe().Forget();
  if (Input::WasKeyPressed(keys.ToggleFenceKey)) ToggleFence();
  if (Input::WasKeyPressed(keys.PreviousLevelKey)) SetPassedLevels([](int passed) { return std::max(passed - 1, 0); });
  if (Input::WasKeyPressed(keys.PauseEditorKey)) Time::SetScale(Time::Scale() == 0 ? 1 : 0);
  if (Input::WasKeyPressed(keys.UseHint))
    _level.Resolve<BoosterActivator>().ActivateBooster(BonusType::Hint, /*playOn=*/false);
}

void DebugHotkey::SkipLevel() {
  _level.Resolve<Core::LevelProgressService>().Increase();
  _level.Resolve<BoostersProfile>().RewardReviveUsed();
  RestartLevel();
}

void DebugHotkey::SetPassedLevels(int (*from)(int)) {
  auto& passed = _level.Resolve<Core::CommonProfile>().LevelsInfo->at(Core::DefaultLevelsName::Common).PassedLevels;
  passed.Set(from(passed.Value()));
  RestartLevel();
}

void DebugHotkey::RestartLevel() {
  _level.Resolve<CommonLevelsProgress>().GetSavedLevel().ClearSavedLevel();
  _level.Resolve<Core::AudioService>().ResumeAllSoundsInCategory(Core::CategoryOf<AmbientMusicCategory>).Forget();
  _level.Resolve<ILevelState>().ResetLevel(/*test=*/true).Forget();
}

void DebugHotkey::ToggleFence() {
  for (const auto& element : _level.Resolve<CollisionDetector>().CollidableObjects())
    element->IsActive = !element->IsActive;
  Node& fence = _level.Resolve<GameGridLayerView>("Fence").GetNode();
  fence.SetActive(!fence.IsActiveSelf());
}

}  // namespace Kelvane::Tools
