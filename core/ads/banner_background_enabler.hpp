#pragma once

#include "core/services/service.hpp"

namespace Kelvane::Core {

class BannerBackground;
class IAdsMediator;
class ICampaignRunner;
template <class TPanel>
class IPanelOf;
class TovrikConfig;
class Wallet;

/// Shows the banner's background strip while the game wants a banner and the player has not bought the ads away. It
/// follows the wish, not the banner itself, so the strip also shows while the banner is held off or has no fill.
class BannerBackgroundEnabler final : public Service {
 public:
  BannerBackgroundEnabler(IAdsMediator& adsMediator, IPanelOf<BannerBackground>& bannerBackgroundLoader,
                          ICampaignRunner& campaigns, Wallet& wallet, TovrikConfig& config);
  static void Describe(Type<BannerBackgroundEnabler>& type);

 private:
  Task<> InitializeAsync() override;
  void BannerEventHandler(bool visible);
  /// Runs until the strip matches the latest wish.
  Task<> SetVisibility(bool visible);
  void InvalidatePanel(BannerBackground& panel);
  void CloseBannerButtonClickedHandler();

  IAdsMediator& _adsMediator;
  IPanelOf<BannerBackground>& _bannerBackgroundLoader;
  ICampaignRunner& _campaigns;
  Wallet& _wallet;
  TovrikConfig& _config;
  Disposable _closeSubscription;
  bool _visibilityTransitionInProgress = false;
  bool _targetVisibility = false;
};

}  // namespace Kelvane::Core
