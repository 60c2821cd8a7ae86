/*
 * Decides when the level's HUD is on screen and moves its top elements, boosters and offers
 * together. Level, animal and booster events end in ShowUserUI or HideUserUI, which share
 * _isTopElementsShown so that a repeated request does nothing. OnLevelReset has to come before
 * Begin, since it settles whether the level has offers. Pausing is separate and touches only the
 * in-game sounds.
 */
#include "game/core_game/hud/core_ui.hpp"

#include "core/audio/audio_service.hpp"
#include "engine/async/waits.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/campaigns/hot_session_start_helper.hpp"
#include "game/campaigns/tovrik_service_wrapper.hpp"
#include "game/core_game/boosters/booster_activator.hpp"
#include "game/core_game/hud/boosters_ui.hpp"
#include "game/core_game/hud/game_lto_controller.hpp"
#include "game/core_game/hud/level_spots.hpp"
#include "game/core_game/hud/pause_flow.hpp"
#include "game/core_game/hud/safe_area_helper.hpp"
#include "game/core_game/rules/level_exit.hpp"
#include "game/core_game/rules/level_object_helper.hpp"
#include "game/core_game/rules/level_progress.hpp"
#include "game/core_game/rules/level_state.hpp"
#include "game/data/levels/balance_config.hpp"

namespace Kelvane::Zovavod {
namespace {

constexpr float SoundFadeTime = 0.5f;

}  // namespace

void CoreUI::Describe(Type<CoreUI>& type) {
  type.Bases<Component, Core::IBeginable>();
  type.Field("_boostersUI", &CoreUI::_boostersUI);
  type.Field("_lto", &CoreUI::_lto);
  type.Field("_safeArea", &CoreUI::_safeArea);
  type.Field("_topElements", &CoreUI::_topElements);
  type.Field("_hideTopElementsPositionY", &CoreUI::_hideTopElementsPositionY);
  type.Field("_pauseButton", &CoreUI::_pauseButton);
  type.Field("_endTestButton", &CoreUI::_endTestButton);
  type.Field("_timerButton", &CoreUI::_timerButton);
  type.Field("_farmerButton", &CoreUI::_farmerButton);
}

void CoreUI::Construct(ILevelState& levelState, ILevelProgress& levelProgress, LevelObjectHelper& objects,
                       BoosterActivator& boosters, PauseFlow& pause, LevelExit& levelExit, LevelSpots& spots,
                       TovrikServiceWrapper& tovrik, BalanceConfig& balance, Core::AudioService& audio,
                       HotSessionStartHelper* hotSession) {
  // The helper is optional and may be null.
  if (hotSession) hotSession->SetScreenParam("game");
  _levelProgress = &levelProgress;
  _spots = &spots;
  _tovrik = &tovrik;
  _balance = &balance;
  _audio = &audio;

  Own(levelState.OnResetLevel().Subscribe([this](const std::shared_ptr<LevelInfo>& level) { OnLevelReset(*level); }));
  Own(levelState.OnPlayOn().Merge(levelState.OnRevive().AsUnit()).Subscribe([this] { ShowUserUI(); }));
  Own(objects.OnAnyStateChanged().Subscribe([this] {
    // Once the last animal has left the paddock there is nothing to boost, so the HUD goes. While
    // it is hidden the paddock is not even asked about.
    if (!HiddenUI() && !_levelProgress->HasAnimalsInPaddock()) HideUserUI();
  }));
  // Immediate boosters are filtered out here and below, so using one leaves the HUD where it is.
  Own(boosters.BoosterActivated().Where(std::not_fn(ImmediateBooster)).Subscribe([this] { HideUserUI(); }));
  Own(boosters.BoosterFinished().Where(std::not_fn(ImmediateBooster)).Subscribe([this, &levelState] {
    // If the booster ends on a stopped level the HUD stays away, and playing on or reviving brings
    // it back.
    if (!levelState.IsLevelStopped().Value()) ShowUserUI();
  }));

  Own(_pauseButton->OnClick().Subscribe([&pause] { pause.ShowPause(/*quiet=*/false).Forget(); }));
  Own(_endTestButton->OnClick().Subscribe([&levelExit] { levelExit.Finish({ZovavodResultType::EndPreview}); }));
  _endTestButton->GetNode().SetActive(levelExit.IsPreview() && !levelExit.IsPicture());
  // Puts the elements where _isTopElementsShown, false from the start, says they are.
  HideTopElementsImmediately();
}

void CoreUI::OnLevelReset(const LevelInfo& level) {
  _hasOffers = !level.WithTimer;
  if (_hasOffers) _lto->Initialize();
  // Runs on levels without offers too, as the level before may have left some on screen.
  _lto->Hide(/*instantly=*/true).Forget();
  // Stopped before it may start again, so a restart does not lay a second hum over the first, and
  // a level without a fence is quiet.
  _audio->StopSound(InGameSounds::ElectricIdle).Forget();
  if (level.LevelTags().ElectricFence) _audio->PlaySound(InGameSounds::ElectricIdle).Forget();
}

void CoreUI::Begin() {
  // Requested before the paddock is checked, so a level that opens without animals still gets its
  // campaign.
  if (_hasOffers) _tovrik->RequestCampaign("levelOpenedTrigger", _spots->OnLevelOpened()).Forget();
  // With no animal standing in the paddock the HUD, hidden since it was made, stays out of the way.
  if (!_levelProgress->HasAnimalsInPaddock()) return;
  ShowAfterDelay().Forget();
}

Task<> CoreUI::ShowAfterDelay() {
  co_await Delay(_balance->SecondsBeforeShowBoosters);
  // Asked again, because the animals may have left during the delay, and the handler that hides
  // the HUD does nothing while it is still hidden.
  if (_levelProgress->HasAnimalsInPaddock()) ShowUserUI();
}

void CoreUI::ShowUserUI() {
  // Play-on, revive, a finished booster and the delay can all lead here; the exchange lets only
  // the first through until the HUD is hidden again.
  if (std::exchange(_isTopElementsShown, true)) return;
  _boostersUI->ShowAllBoosters();
  ShowTopElements();
  if (_hasOffers) _lto->Show(/*instantly=*/false).Forget();
}

void CoreUI::HideUserUI() {
  if (!std::exchange(_isTopElementsShown, false)) return;
  _boostersUI->HideBoosters();
  HideTopElements();
  _lto->Hide(/*instantly=*/false).Forget();
}

void CoreUI::OnPause() {
  // The flag pairs the calls: a second pause does not start another fade, and a resume without a
  // pause does nothing.
  if (!std::exchange(_paused, true))
    _audio->PauseAllSoundsInCategory(Core::CategoryOf<InGameSounds>, SoundFadeTime).Forget();
}

void CoreUI::OnResume() {
  if (std::exchange(_paused, false))
    _audio->ResumeAllSoundsInCategory(Core::CategoryOf<InGameSounds>, SoundFadeTime).Forget();
}

Tween CoreUI::MoveTopElements(float y) {
  // An earlier move that is still running would pull against the new one. The new one is unscaled,
  // so it also plays while game time stands still.
  Tweens::KillAll(_topElements->GetNode());
  return Tweens::AnchoredMoveY(*_topElements, y, HudMoveTime).SetUnscaled();
}

// Worked out anew for each move, so it follows the safe area: 235 with an offset of 50 gives 285,
// against 0 when shown.
float CoreUI::HiddenTopPosition() const { return _hideTopElementsPositionY + _safeArea->VerticalSafeOffset().y; }

}  // namespace Kelvane::Zovavod
