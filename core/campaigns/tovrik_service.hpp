#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/creatives/creative_panel.hpp"
#include "core/marketing/app_campaigns.hpp"
#include "core/marketing/campaign_runner.hpp"
#include "core/marketing/campaign_steps.hpp"
#include "core/marketing/product_def.hpp"
#include "core/navigation/navigation_service.hpp"
#include "core/services/service.hpp"
#include "engine/reactive/reactive_collection.hpp"
#include "sdk/model/lto_info.hpp"

namespace Kelvane {
class Container;
}  // namespace Kelvane

namespace Kelvane::Core {

class AnalyticsService;
class BlurController;
class CommonProfile;
class DeepLinkCampaignsService;
class IStore;
struct UnfinishedStorePurchase;
struct PurchaseInfo;
class IAdsMediator;
class IEngineEventsFacade;
class IModuleHistory;
class NetworkService;
class NetworkTimeService;
class PurchaseHandler;
class TovrikCampaigns;
class TovrikConfig;
class Wallet;

/// The campaign runner: asks the marketing SDK for the campaign of a spot, runs at most one campaign of each type at a
/// time, takes the chosen product, and tells the SDK how it went through the follow-up spots.
class TovrikService final : public Service, public ICampaignRunner, public ICampaignStepsHost {
 public:
  TovrikService(IAdsMediator* mediator, ICampaignHandler* campaignHandler, PurchaseHandler& purchases,
                Container& container, TovrikConfig& config, CommonProfile& profile, Wallet& wallet,
                IModuleHistory& moduleHistory, NetworkService& network, IEngineEventsFacade& facade,
                AnalyticsService& analytics, TovrikCampaigns& campaigns, BlurController& blur,
                NetworkTimeService& networkTime, NavigationService::Request& navigation,
                IInterstitialCampaigns& interstitials, IRewardedVideoProducts& rewardedVideos,
                DeepLinkCampaignsService* deepLinks);
  static void Describe(Type<TovrikService>& type);
  std::string LogTag() const override { return "Tovrik"; }
  /// As the section "Tovrik" says.
  bool EnableLogging() const override;

  bool AnyCampaignInProgress() const override { return !_currentCampaigns.empty(); }
  bool SessionStarted() const override { return _sessionStarted; }
  /// "consent_given" at the very first start of an installation, "session_start" with the time away and any pending
  /// deep link later.
  Task<CampaignResult> RequestSessionStartCampaign() override;

  /// Nothing for an empty spot or when the SDK has no campaign there. The handle keeps the caller's parameters.
  std::optional<CampaignHandle> CampaignFor(const std::string& spot, const SpotParameters& parameters,
                                            bool silent) override;
  Task<CampaignResult> RequestCampaign(const std::string& spot, const SpotParameters& parameters = {},
                                       CancellationToken token = {}) override;
  /// Shows only the products that pay `productType`.
  Task<CampaignResult> RequestCampaignWithProduct(std::string spot, std::string productType,
                                                  SpotParameters parameters = {}, CancellationToken token = {});
  Task<CampaignResult> RunCampaign(CampaignHandle handle, CancellationToken token) override;
  Task<CampaignResult> RunCampaign(std::optional<CampaignHandle> handle, CancellationToken token,
                                   std::string productType, SpotParameters parameters);

  /// Keeps a campaign whose step answered `Delayed` until its real outcome arrives, and then post-processes it,
  /// unless a newer campaign of its type has run meanwhile.
  void DelayCampaign(std::string spot, std::shared_ptr<const Tovrik::ICampaign> campaign,
                     Task<CampaignResult> outcome) override;
  const ReactiveCollection<std::shared_ptr<const Tovrik::ICampaign>>& Delayed() const override { return _delayed; }
  Container& CurrentContainer() const override { return *_currentContainer; }

  Task<CampaignResult> ShowCampaign(std::string placement, std::string productType,
                                    std::shared_ptr<const Tovrik::ICampaignWithProducts> campaign,
                                    SpotParameters parameters, CancellationToken token);
  /// Runs the step of the product's source.
  Task<CampaignResult> PurchaseProduct(ProductDef product, std::string placement,
                                       std::shared_ptr<const Tovrik::ICampaign> campaign, CancellationToken token);
  /// Pays a bought order unless this save already holds it. Once that is saved the store may forget the order: at
  /// once, or when the hold of the offer that sold it ends.
  void DeliverStorePurchase(IStore& store, const std::string& orderId, const PurchaseInfo& info);
  Disposable HoldDeliveredOrders();
  void FinishDeliveredOrders();
  /// The orders that a quit cut short between the store's charge and their payouts, with one save and one write of
  /// the store's ledger for all.
  void DeliverUnfinishedStorePurchases();
  /// Through the processor of the offer that sold it, while that offer runs.
  void DeliverCutShortOrder(IStore& store, const UnfinishedStorePurchase& order);
  /// The campaign of a running limited-time offer, by its name.
  std::shared_ptr<const Tovrik::ICampaignWithProducts> ActiveOfferCampaign(const std::string& name);
  void ApplyOrdinaryProduct(const ProductDef& product, const std::string& placement,
                            std::shared_ptr<const Tovrik::ICampaign> campaign);
  DeepLinkCampaign::ValidationResult ValidateProductDeepLink(const ProductDef& product,
                                                             const std::string& actualDeepLink) const;
  void ApplyProductDeepLink(const ProductDef& product, const std::string& actualDeepLink);
  /// Finds the panel that draws the campaign's screen, makes sure its content can be had, loads it and has it prepare
  /// its creative. A panel comes only with None; without one, the result says why.
  Task<std::pair<Ref<CreativePanel>, CampaignResult>> PrepareCreativeForShow(
      std::shared_ptr<const Tovrik::ICampaignWithCreative> campaign, float timeout, CancellationToken token);
  Task<std::pair<Ref<CreativePanel>, CampaignResult>> PrepareCreativeForShow(
      std::shared_ptr<const Tovrik::ICampaignWithCreative> campaign, Tovrik::ScreenType screenType,
      std::string screenId, float timeout, CancellationToken token);
  /// The id of the panel that shows a screen: its own for a custom one, the framework's for pictures and bundles.
  static std::string PanelIdFor(const Tovrik::ICampaignWithCreative& campaign);
  /// An impression of the campaign's type (of its parent for an endless chain), and the analytics event for a
  /// campaign that the player sees.
  void TrackShowImpression(const std::string& placement, const Tovrik::ICampaign& campaign);

  /// Announces the offer, then tells the SDK at "offer_finished"; nothing is shown.
  void OnLtoFinished(const Tovrik::LtoInfo& offer);
  Observable<Tovrik::LtoInfo> OnWillLtoFinished() const { return _onWillLtoFinished; }
  Observable<std::shared_ptr<const Tovrik::ICampaign>> OnCampaignUpdated() const { return _onCampaignUpdated; }

  static void LogError(std::string_view message);
  /// "[frame][TovrikService]: message", where services write their info lines.
  static void Log(std::string_view message);

  /// Asks the player to rate the game: Applied when the store's page or prompt opened.
  Task<CampaignResult> ShowRateReviewCampaign(std::string spot,
                                              std::shared_ptr<const Tovrik::RateReviewCampaign> campaign);
  /// Shows the bonus only when the deep link that opened the app is the one its first product requires, and has not
  /// been claimed; otherwise the error panel tells the player why.
  Task<CampaignResult> ShowDeepLinkCampaign(std::string placement, std::string productType,
                                            std::shared_ptr<const DeepLinkCampaign> campaign, SpotParameters parameters,
                                            CancellationToken token);
  /// The error panel with one message; ends when the player has closed it.
  Task<> ShowErrorPopup(std::string description);

 private:
  Task<> InitializeAsync() override;
  void Terminate() override;

  Task<CampaignResult> PlayCampaign(CampaignHandle handle, CancellationToken token, std::string productType,
                                    SpotParameters parameters);
  Task<CampaignResult> CampaignPostprocessor(std::string spot, std::shared_ptr<const Tovrik::ICampaign> campaign,
                                             CampaignResult result, CancellationToken token);
  Task<> FollowUp(std::string spot, CancellationToken token);
  /// The popup bound under the id, once no other popup is up, and not waited for beyond its showing; none when nothing
  /// is bound.
  Task<> ShowSuccessPopup(std::string id);
  Task<> AwaitDelayed(std::string spot, std::shared_ptr<const Tovrik::ICampaign> campaign,
                      Task<CampaignResult> outcome);
  struct CreativeShow;
  Task<CampaignResult> ProcessCampaignWithCreative(std::string placement, std::string productType,
                                                   std::shared_ptr<const Tovrik::ICampaignWithProducts> campaign,
                                                   std::vector<ProductDef> products, SpotParameters parameters,
                                                   CancellationToken token);
  Task<CampaignResult> ShowCreative(std::shared_ptr<CreativeShow> show);
  Task<> OnBuyProductClicked(std::shared_ptr<CreativeShow> show, ProductDef product);
  void OnCampaignUpdates(std::shared_ptr<CreativeShow> show, std::shared_ptr<const Tovrik::ICampaign> update);
  bool PostprocessApply(CreativeShow& show);
  bool TrySwapCampaign(CreativeShow& show, const std::shared_ptr<const Tovrik::ICampaign>& other) const;
  Task<CampaignResult> ProcessCampaignWithNoCreative(std::string placement,
                                                     std::shared_ptr<const Tovrik::ICampaignWithProducts> campaign,
                                                     std::vector<ProductDef> products, CancellationToken token);
  /// Pays a bonus; one that requires a deep link only while that link's campaign is shown.
  CampaignResult GetBonusProduct(const ProductDef& product, const std::string& placement,
                                 std::shared_ptr<const Tovrik::ICampaign> campaign);
  /// Buys the product in the store, and applies it as the store reports it bought.
  Task<CampaignResult> GetInAppProduct(ProductDef product, std::string placement,
                                       std::shared_ptr<const Tovrik::ICampaign> campaign, CancellationToken token);
  /// Sends the player to the product's link, and pays only when the app comes back with the deep link it requires.
  Task<CampaignResult> GetExternalLinkProduct(ProductDef product, std::string placement,
                                              std::shared_ptr<const Tovrik::ICampaign> campaign,
                                              CancellationToken token);
  /// Shares the app, opens a promotion's destination or visits another app; only the visit can pay.
  Task<CampaignResult> GetPromoProduct(ProductDef product, std::string placement,
                                       std::shared_ptr<const Tovrik::ICampaign> campaign, CancellationToken token);

  void FocusGainedHandler();
  void OnModuleLoaded(Container& container);
  void OnModuleUnloaded(Container& container);
  /// Whole seconds since the app last lost focus; 0, with an error, when the clock went back.
  int AwayTime(std::string_view spot) const;

  IAdsMediator* _mediator;
  ICampaignHandler* _campaignHandler;
  PurchaseHandler& _purchaseHandler;
  Container& _container;
  TovrikConfig& _config;
  CommonProfile& _profile;
  Wallet& _wallet;
  IModuleHistory& _moduleHistory;
  NetworkService& _networkService;
  IEngineEventsFacade& _facade;
  AnalyticsService& _analytics;
  TovrikCampaigns& _tovrikCampaigns;
  BlurController& _blurController;
  NetworkTimeService& _networkTimeService;
  NavigationService::Request& _navigationRequest;
  IInterstitialCampaigns& _interstitials;
  IRewardedVideoProducts& _rewardedVideos;
  DeepLinkCampaignsService* _deepLinks;
  Container* _currentContainer;
  std::map<Tovrik::CampaignType, CampaignHandle> _currentCampaigns;
  ReactiveCollection<std::shared_ptr<const Tovrik::ICampaign>> _delayed;
  /// Refilled for every follow-up spot.
  SpotParameters _campaignParamsBuffer;
  Subject<Tovrik::LtoInfo> _onWillLtoFinished;
  Subject<std::shared_ptr<const Tovrik::ICampaign>> _onCampaignUpdated;
  DisposableSet _moduleSubscriptions;
  /// Delivered and not yet saved, and the holds that keep them so.
  std::vector<std::pair<IStore*, std::string>> _ordersToFinish;
  int _ordersHeld = 0;
  /// The link whose bonus campaign is being shown, empty otherwise.
  std::string _claimedDeepLink;
  bool _unfinishedOrdersDelivered = false;
  bool _unfinishedOrdersDue = false;
  bool _offersKnown = false;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  bool _sessionStarted = false;
};

}  // namespace Kelvane::Core
