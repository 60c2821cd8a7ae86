#pragma once

#include "engine/async/object.hpp"
#include "engine/describe/type_fwd.hpp"
#include "engine/di/lifecycle.hpp"

namespace Kelvane::Zovavod {

class PopupsController;
class PurchasesRewardClaimer;
class RuntimeManager;
class TovrikServiceWrapper;

/// Keeps the level paused for as long as anything holds it: a popup, a campaign, a claim of rewards, or its own ending.
class GameState final : public Object, public IDisposable {
 public:
  GameState(RuntimeManager& runtimeManager, TovrikServiceWrapper& campaigns, PurchasesRewardClaimer& rewardClaimer,
            PopupsController& popups);
  static void Describe(Type<GameState>& type);

  bool IsGameLooping() const { return _holds == 0; }
  Disposable Hold();
  /// From now on popups, campaigns and claims hold the level by themselves.
  void Watch();
  /// Leaves the app's pause off for the next level.
  void Dispose() override;

 private:
  void SetHold(Disposable& hold, bool isHeld);

  RuntimeManager& _runtimeManager;
  TovrikServiceWrapper& _campaigns;
  PurchasesRewardClaimer& _rewardClaimer;
  PopupsController& _popups;
  int _holds = 0;
  Disposable _campaignHold;
  Disposable _claimHold;
  Disposable _popupHold;
};

}  // namespace Kelvane::Zovavod
