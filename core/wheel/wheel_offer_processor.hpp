#pragma once

#include <string>

#include "core/marketing/campaign_steps.hpp"
#include "engine/base/disposable.hpp"

namespace Kelvane::Core {

class CommonProfile;
class ProfileCleanerService;

/// Keeps the saved progress of a wheel offer: it creates its record before the wheel first shows, and for every spin
/// that is paid marks the sector won and moves on to the next spin; after the last one it completes the offer and has
/// the record cleared. A record of an earlier showing of the offer is forgotten.
class WheelOfferProcessor final : public IBonusProcessor {
 public:
  WheelOfferProcessor(CommonProfile& commonProfile, ProfileCleanerService& profileCleaner);

  /// False once the offer is completed, now or at an earlier showing: it shows no more. Throws for a campaign without
  /// screen attributes or without an active offer of its name.
  bool Initialize(const std::string& campaignName, const Tovrik::ICampaignWithProducts& campaign) override;
  /// Sets the panel's `CloseAfterPurchase`.
  Task<> ProcessPurchase(CreativePanel& creativePanel, const ProductDef& productDef, const Tovrik::ICampaign& campaign,
                         CampaignResult campaignResult) override;
  void ProcessDeliveredOrder(const ProductDef& productDef,
                             const std::shared_ptr<const Tovrik::ICampaignWithProducts>& campaign) override;

  /// The step itself; true once the last spin is paid.
  bool ProcessPurchase(const Tovrik::ICampaign& campaign, CampaignResult campaignResult);

 private:
  CommonProfile& _commonProfile;
  ProfileCleanerService& _profileCleaner;
  Disposable _completion;
};

}  // namespace Kelvane::Core
