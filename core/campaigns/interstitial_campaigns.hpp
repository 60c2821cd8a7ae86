#pragma once

#include "core/common/ad_results.hpp"
#include "core/marketing/campaign_steps.hpp"

namespace Kelvane {
class Container;
}  // namespace Kelvane

namespace Kelvane::Core {

class AdsCountdownPanel;
class CommonProfile;
class IAdsMediator;
class ICampaignRunner;
class IEngineEventsFacade;
class IModuleHistory;
class NetworkService;
class PurchaseHandler;
class TovrikConfig;
class Wallet;

/// Decides whether an admitted interstitial plays now, after a loader or an inform panel, later as soon as it has
/// loaded, or behind a countdown popup, and plays it with the game muted. How often a spot gets one is the marketing
/// SDK's answer, not this step's.
class InterstitialCampaigns final : public IInterstitialCampaigns {
 public:
  InterstitialCampaigns(Container& container, IAdsMediator* mediator, NetworkService& network, Wallet& wallet,
                        CommonProfile& profile, TovrikConfig& config, IEngineEventsFacade& facade,
                        IModuleHistory& moduleHistory, PurchaseHandler& purchaseHandler)
      : _container(container),
        _mediator(mediator),
        _networkService(network),
        _wallet(wallet),
        _profile(profile),
        _config(config),
        _facade(facade),
        _moduleHistory(moduleHistory),
        _purchaseHandler(purchaseHandler) {}

  /// `Delayed` hands the real outcome to the runner's delayed campaigns.
  Task<CampaignResult> ShowInterCampaign(std::string spot, std::shared_ptr<const Tovrik::InterstitialCampaign> campaign,
                                         CancellationToken token) override;

  /// The screen's "countdown_active", false when absent.
  static bool CountdownActive(const Tovrik::InterScreen& screen);
  /// The screen's "countdown_timer" in whole seconds, the nearest with halves to the even one; 5 when absent.
  static int CountdownSeconds(const Tovrik::InterScreen& screen);

 private:
  /// The runner, found on first use: it is made with this step.
  ICampaignStepsHost& Host() const;
  ICampaignRunner& Runner() const;

  /// Behind the loader panel, kept for at least the screen's least time of game time.
  Task<AdLoadResult> LoadBehindLoader(Tovrik::InterScreen screen, CancellationToken token);
  Task<> Inform(float seconds, CancellationToken token);
  Task<CampaignResult> ShowIterVideoAd(std::string placement);
  Task<CampaignResult> ShowInterCampaignDelayed(std::string spot,
                                                std::shared_ptr<const Tovrik::InterstitialCampaign> campaign,
                                                CancellationToken token);
  Task<CampaignResult> ShowInterCampaignWithCountdownDelayed(
      std::string spot, std::shared_ptr<const Tovrik::InterstitialCampaign> campaign, CancellationToken token);
  Task<CampaignResult> ShowInterCampaignWithCountdownDelayedInternal(
      std::string spot, std::shared_ptr<const Tovrik::InterstitialCampaign> campaign, CancellationToken token);
  /// Runs the close-button campaign; applied, it closes the countdown.
  Task<> OnCountdownCloseClicked(CancellationToken token);
  bool IsDelayed(const std::shared_ptr<const Tovrik::InterstitialCampaign>& campaign) const;
  void ReportLoadFailure(const AdLoadResult& load) const;

  Container& _container;
  IAdsMediator* _mediator;
  NetworkService& _networkService;
  Wallet& _wallet;
  CommonProfile& _profile;
  TovrikConfig& _config;
  IEngineEventsFacade& _facade;
  IModuleHistory& _moduleHistory;
  PurchaseHandler& _purchaseHandler;
  /// The countdown popup that is on the screen, if any.
  AdsCountdownPanel* _countdown = nullptr;
};

}  // namespace Kelvane::Core
