/*
 * Keeps the strip behind the banner in line with the game's wish for a banner and the purchase
 * that ends ads. A change of either reaches BannerEventHandler, which records the target and
 * starts SetVisibility unless it is already running. A running transition looks at the target
 * again after every step, so shows and hides never overlap, however fast the wish changes. A click
 * on the close button asks for a campaign.
 */
#include "core/ads/banner_background_enabler.hpp"

#include "core/ads/banner_background.hpp"
#include "core/common/ads_mediator.hpp"
#include "core/config/config_service.hpp"
#include "core/marketing/campaign_runner.hpp"
#include "core/marketing/tovrik_config.hpp"
#include "core/panels/panel_interface.hpp"
#include "core/wallet/wallet.hpp"

namespace Kelvane::Core {

// The requirement names a service that starts first; its declaration is enough.
class TovrikService;
namespace {

constexpr const char* BannerCloseButtonSpot = "banner_close_button";

}  // namespace

BannerBackgroundEnabler::BannerBackgroundEnabler(IAdsMediator& adsMediator,
                                                 IPanelOf<BannerBackground>& bannerBackgroundLoader,
                                                 ICampaignRunner& campaigns, Wallet& wallet, TovrikConfig& config)
    : _adsMediator(adsMediator),
      _bannerBackgroundLoader(bannerBackgroundLoader),
      _campaigns(campaigns),
      _wallet(wallet),
      _config(config) {}

void BannerBackgroundEnabler::Describe(Type<BannerBackgroundEnabler>& type) {
  type.Bases<Service>();
  RequireService<Wallet, ConfigService, TovrikService>(type);
  RequireServiceIfBound<IAdsMediator>(type);
}

Task<> BannerBackgroundEnabler::InitializeAsync() {
  AddDisposer(_wallet.NonConsumables.Get(NonConsumableType::NoAds).Changes().Subscribe([this](bool) {
    // Passes on the current wish rather than the purchase, because the handler reads the wallet
    // itself.
    BannerEventHandler(_adsMediator.IsBannerRequired().Value());
  }));
  AddDisposer(_adsMediator.IsBannerRequired().Subscribe([this](bool required) { BannerEventHandler(required); }));
  return {};
}

void BannerBackgroundEnabler::BannerEventHandler(bool visible) {
  _targetVisibility = visible && !_wallet.NonConsumables.Get(NonConsumableType::NoAds).Value();
  // During a transition it is enough to change the target, as the loop in SetVisibility picks it
  // up.
  if (!_visibilityTransitionInProgress) SetVisibility(_targetVisibility).Forget();
}

Task<> BannerBackgroundEnabler::SetVisibility(bool visible) {
  _visibilityTransitionInProgress = true;
  // Clears the flag on every way out, exceptions included. If it stayed set after a failed load,
  // no later wish would start a transition.
  const Disposable done([this] { _visibilityTransitionInProgress = false; });
  while (true) {
    if (visible && !_bannerBackgroundLoader.IsShowing()) {
      const Ref<BannerBackground> panel = co_await _bannerBackgroundLoader.LoadPanel();
      _closeSubscription = panel->OnCloseButtonClicked().Subscribe([this] { CloseBannerButtonClickedHandler(); });
      // Height and colours are in place before the panel appears. They are read here once a
      // showing, so a later change in the mediator is seen the next time the strip is shown.
      InvalidatePanel(*panel);
      co_await panel->ShowAsync();
    } else if (!visible && _bannerBackgroundLoader.IsShowing()) {
      // Dropped before the hide begins, so a click on the vanishing strip asks for no campaign.
      _closeSubscription.Dispose();
      if (BannerBackground* panel = _bannerBackgroundLoader.GetPanel()) co_await panel->HideAsync();
    }
    // If the wish turns false while the panel is being shown, the target differs from visible and
    // another round hides it. If it has turned true again by then, the two agree and the loop
    // ends.
    if (_targetVisibility == visible) break;
    visible = _targetVisibility;
  }
}

void BannerBackgroundEnabler::InvalidatePanel(BannerBackground& panel) {
  panel.SetHeight(static_cast<float>(_adsMediator.BannerHeight()));
  panel.SetColor(_adsMediator.BannerBackgroundColor(), _adsMediator.BannerCloseColor());
  panel.SetVisibleCloseBannerButton(_config.VisibleCloseBannerButton);
}

void BannerBackgroundEnabler::CloseBannerButtonClickedHandler() {
  _campaigns.RequestCampaign(BannerCloseButtonSpot).Forget();
}

}  // namespace Kelvane::Core
