#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/marketing/campaign_result.hpp"
#include "core/marketing/product_def.hpp"
#include "engine/async/task.hpp"
#include "engine/reactive/reactive_collection.hpp"
#include "sdk/model/campaigns.hpp"

namespace Kelvane {
class Container;
}  // namespace Kelvane

namespace Kelvane::Core {

class CreativePanel;

/// What the ad steps need of the runner that dispatches to them.
class ICampaignStepsHost {
 public:
  virtual ~ICampaignStepsHost() = default;
  /// The container of the module that is loaded now, in which a campaign's panels are found.
  virtual Container& CurrentContainer() const = 0;
  /// The delayed campaigns, at most one of each type.
  virtual const ReactiveCollection<std::shared_ptr<const Tovrik::ICampaign>>& Delayed() const = 0;
  /// Keeps a campaign whose step answered `Delayed` until its real outcome arrives.
  virtual void DelayCampaign(std::string spot, std::shared_ptr<const Tovrik::ICampaign> campaign,
                             Task<CampaignResult> outcome) = 0;
};

/// Shows an interstitial campaign that the runner has admitted, and answers how it went.
class IInterstitialCampaigns {
 public:
  virtual ~IInterstitialCampaigns() = default;
  virtual Task<CampaignResult> ShowInterCampaign(std::string spot,
                                                 std::shared_ptr<const Tovrik::InterstitialCampaign> campaign,
                                                 CancellationToken token) = 0;
};

/// Plays the rewarded video of a product and, when it was watched, grants the product.
class IRewardedVideoProducts {
 public:
  virtual ~IRewardedVideoProducts() = default;
  virtual Task<CampaignResult> GetRewardedVideoProduct(ProductDef product, std::string placement,
                                                       std::shared_ptr<const Tovrik::ICampaign> campaign,
                                                       CancellationToken token) = 0;
};

/// A bonus feature that a creative campaign shows, bound under the campaign's screen id. The runner asks it in the
/// order of its operations here.
class IBonusProcessor {
 public:
  virtual ~IBonusProcessor() = default;

  /// False ends the campaign `Aborted`.
  virtual bool IsAvailable() { return true; }
  /// False ends the campaign `Failed`.
  virtual bool IsValidProducts(const std::vector<ProductDef>&) { return true; }
  /// False keeps a shown panel with its products when its campaign is no longer offered.
  virtual bool IsAvailableToSwapCampaign() { return true; }
  /// False: this showing of the campaign is complete already, and ends `Aborted` without showing.
  virtual bool Initialize(const std::string&, const Tovrik::ICampaignWithProducts&) { return true; }
  virtual void ModifyProducts(std::vector<ProductDef>&) {}
  virtual void PreprocessShow() {}
  /// After each product step of the shown panel, with its outcome.
  virtual Task<> ProcessPurchase(CreativePanel&, const ProductDef&, const Tovrik::ICampaign&, CampaignResult) {
    return {};
  }
  virtual void PostprocessHide(CampaignResult) {}
  /// A bought product of the campaign that a quit cut short and a later start pays, after `Initialize` and without a
  /// panel: counted as its step would have been.
  virtual void ProcessDeliveredOrder(const ProductDef&, const std::shared_ptr<const Tovrik::ICampaignWithProducts>&) {}
};

/// A game's hook that may take over any campaign before the runner's own steps.
class ICampaignHandler {
 public:
  virtual ~ICampaignHandler() = default;
  virtual bool IsCampaignSupported(const Tovrik::ICampaign& campaign) = 0;
  virtual Task<CampaignResult> ProcessCampaign(std::shared_ptr<const Tovrik::ICampaign> campaign, std::string eventName,
                                               std::string productType, CancellationToken token) = 0;
};

}  // namespace Kelvane::Core
