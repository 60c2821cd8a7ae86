#pragma once

#include "game/navigation/link_navigator_instruction.hpp"

namespace Kelvane::Zovavod {

class PurchasesRewardClaimer;
class TovrikServiceWrapper;

/// Carries out navigation requests for one module. Each runs as a task of its own.
class NavigationProvider : public Object {
 public:
  static void Describe(Type<NavigationProvider>&) {}
  void Construct(LinkNavigatorInstruction& router, PurchasesRewardClaimer& rewardClaimer,
                 TovrikServiceWrapper& campaigns);

 protected:
  /// For every request but a spot, which all modules run where they are.
  virtual Task<> GoTo(NavigationRequest request) = 0;
  /// Until the screen is free for a request: no campaign runs and its rewards have been claimed; a module may wait
  /// for more of its own.
  virtual Task<> WaitForCampaigns();

 private:
  Task<> GoToSpot(std::string spot);

  PurchasesRewardClaimer* _rewardClaimer = nullptr;
  TovrikServiceWrapper* _campaigns = nullptr;
};

}  // namespace Kelvane::Zovavod
