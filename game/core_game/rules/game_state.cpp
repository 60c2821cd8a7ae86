/*
 * Pauses the level by counting holds. Hold adds one and returns a handle that gives it back, and
 * Watch keeps one such handle each for campaigns, claims and popups, switched through SetHold.
 */
#include "game/core_game/rules/game_state.hpp"

#include "engine/async/frame_loop.hpp"
#include "engine/describe/type.hpp"
#include "game/campaigns/purchases_reward_claimer.hpp"
#include "game/campaigns/tovrik_service_wrapper.hpp"
#include "game/core_game/rules/runtime_manager.hpp"
#include "game/popups/popups_controller.hpp"

namespace Kelvane::Zovavod {

GameState::GameState(RuntimeManager& runtimeManager, TovrikServiceWrapper& campaigns,
                     PurchasesRewardClaimer& rewardClaimer, PopupsController& popups)
    : _runtimeManager(runtimeManager), _campaigns(campaigns), _rewardClaimer(rewardClaimer), _popups(popups) {}

void GameState::Describe(Type<GameState>& type) { type.Bases<IDisposable>(); }

Disposable GameState::Hold() {
  ++_holds;
  _runtimeManager.Pause();
  return Disposable([this] {
    // Two holds need two releases: the first leaves 1 and the level stays paused, the second
    // reaches 0 and resumes it. Once the scope has ended a release no longer resumes, and that is
    // left to Dispose.
    if (--_holds == 0 && !GetScope().IsEnded()) _runtimeManager.Resume();
  });
}

void GameState::Watch() {
  Scope& scope = GetScope();
  scope.Own(FrameLoop::Current().Every(FramePhase::Update,
                                       [this] { SetHold(_campaignHold, _campaigns.AnyCampaignInProgress()); }));
  scope.Own(_rewardClaimer.ClaimStarted().Subscribe([this] { SetHold(_claimHold, true); }));
  scope.Own(_rewardClaimer.ClaimFinished().Subscribe([this] { SetHold(_claimHold, false); }));
  scope.Own(_popups.ActivePopups().OnChanged().Subscribe([this] { SetHold(_popupHold, _popups.HasAnyActivePopup()); }));
}

void GameState::Dispose() { _runtimeManager.Resume(); }

void GameState::SetHold(Disposable& hold, bool isHeld) {
  // Acts on a change only. The campaign check runs every frame, and without this comparison it
  // would pause the level anew each time.
  if (isHeld != static_cast<bool>(hold)) hold = isHeld ? Hold() : Disposable();
}

}  // namespace Kelvane::Zovavod
