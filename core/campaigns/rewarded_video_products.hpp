#pragma once

#include "core/marketing/campaign_steps.hpp"

namespace Kelvane {
class Container;
}  // namespace Kelvane

namespace Kelvane::Core {

class AnalyticsService;
class CommonProfile;
class FullscreenSpinner;
class IAdsMediator;
class NetworkService;
class PurchaseHandler;
class TovrikConfig;
class Wallet;

/// Plays the rewarded video of a product through the ads mediator, counts the completed views, and grants the
/// product's payouts on every view that completes its required number.
class RewardedVideoProducts final : public IRewardedVideoProducts {
 public:
  RewardedVideoProducts(Container& container, IAdsMediator* mediator, NetworkService& network,
                        FullscreenSpinner& spinner, AnalyticsService& analytics, CommonProfile& profile, Wallet& wallet,
                        PurchaseHandler* purchaseHandler, TovrikConfig& config)
      : _container(container),
        _mediator(mediator),
        _networkService(network),
        _spinner(spinner),
        _analytics(analytics),
        _profile(profile),
        _wallet(wallet),
        _purchaseHandler(purchaseHandler),
        _config(config) {}

  /// `Applied` when the view granted the product, `None` when more views are needed, `Declined` when the player
  /// closed the video early, `NoInternet` or `Failed` when no video could be played.
  Task<CampaignResult> GetRewardedVideoProduct(ProductDef product, std::string placement,
                                               std::shared_ptr<const Tovrik::ICampaign> campaign,
                                               CancellationToken token) override;

 private:
  /// The runner, found on first use: it is made with this step.
  ICampaignStepsHost& Host() const;
  /// Counts the view; grants the product when the view completes its count.
  CampaignResult Reward(const ProductDef& product, const std::string& placement,
                        std::shared_ptr<const Tovrik::ICampaign> campaign);

  Container& _container;
  IAdsMediator* _mediator;
  NetworkService& _networkService;
  FullscreenSpinner& _spinner;
  AnalyticsService& _analytics;
  CommonProfile& _profile;
  Wallet& _wallet;
  PurchaseHandler* _purchaseHandler;
  TovrikConfig& _config;
};

}  // namespace Kelvane::Core
