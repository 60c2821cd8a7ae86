#pragma once

#include "core/marketing/purchase_handler.hpp"

namespace Kelvane::Core {
class CommonProfile;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class PurchasesRewardClaimer;

/// Tells the reward claimer what each granted product gave, as the game's rewards, and counts what the store sold.
/// The endless promo shows its own rewards, and payouts that are not the game's rewards are not shown.
class PurchaseRewardsHandler final : public Core::IPurchaseHandler {
 public:
  PurchaseRewardsHandler(PurchasesRewardClaimer& claimer, Core::CommonProfile& profile)
      : _claimer(claimer), _profile(profile) {}

  void ApplyPurchase(const Core::PurchaseInfo& info) override;

 private:
  PurchasesRewardClaimer& _claimer;
  Core::CommonProfile& _profile;
};

}  // namespace Kelvane::Zovavod
