/*
 * Runs marketing campaigns: it looks up the one for a spot, plays it through the step that fits
 * its type, and treats the outcome, which may request a further campaign. Running campaigns are
 * kept in a map with one place per type, and a campaign leaves the map before its outcome is
 * treated, so a follow-up of the same type can run. A bought product is routed by its source, and
 * store orders are paid, then saved, then released to the store. Orders left over from an earlier
 * run wait until a module is loaded and the offers are known.
 */
#include "core/campaigns/tovrik_service.hpp"

#include <cmath>
#include <functional>

#include <fmt/format.h>

#include "core/analytics/analytics_service.hpp"
#include "core/analytics/framework_events.hpp"
#include "core/audio/audio_service.hpp"
#include "core/campaigns/tovrik_campaigns.hpp"
#include "core/campaigns/tovrik_initializer.hpp"
#include "core/common/ads_mediator.hpp"
#include "core/common/binding_ids.hpp"
#include "core/common/engine_events_facade.hpp"
#include "core/deep_links/deep_link_campaigns_service.hpp"
#include "core/marketing/campaign_extensions.hpp"
#include "core/marketing/main_thread_relay.hpp"
#include "core/marketing/purchase_handler.hpp"
#include "core/marketing/tovrik_config.hpp"
#include "core/modules/module_history.hpp"
#include "core/network/network_service.hpp"
#include "core/network/network_time_service.hpp"
#include "core/panels/panel_helper.hpp"
#include "core/panels/panel_interface.hpp"
#include "core/profile/common_profile.hpp"
#include "core/saves/profile_service.hpp"
#include "core/store/store.hpp"
#include "core/system_view/fullscreen_spinner.hpp"
#include "core/system_view/screen_blur.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/async/time.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/log.hpp"
#include "engine/describe/enum_info.hpp"
#include "engine/di/container.hpp"
#include "engine/host/host.hpp"
#include "sdk/tovrik_manager.hpp"

namespace Kelvane::Core {

using Tovrik::CampaignType;
using Tovrik::ICampaign;
using Tovrik::TovrikManager;
using enum CampaignResult;

namespace {

/// Seconds that the store has to answer a purchase.
constexpr float StoreTimeout = 10;

/// Only an SDK that has started hears of anything.
void SyncSdk() {
  if (TovrikManager::Initialized()) TovrikManager::Sync();
}

/// What a purchase that did not go through is reported with.
std::string_view FailureText(const StorePurchaseOutcome& outcome) {
  // The reason is tested before the kind, so a fetch that failed for lack of a network reads
  // "no_internet" and not "fetch_error".
  switch (outcome.Why) {
    case StorePurchaseOutcome::Reason::NoInternet:
      return "no_internet";
    case StorePurchaseOutcome::Reason::UserCancelled:
      return "user_cancelled";
    default:
      return outcome.Result == StorePurchaseOutcome::Kind::FetchError ? "fetch_error" : "purchase_error";
  }
}

std::string_view ShowStateName(AdShowState state) {
  // The enum's value is the index, so the names must stay in the order in which `AdShowState`
  // declares its values. Anything past the ninth name reads "Unknown".
  constexpr std::string_view Names[]{"NoInternet", "NotReady",   "AlreadyShowing", "MediatorError", "Timeout",
                                     "Canceled",   "Unexpected", "Showed",         "Closed"};
  const auto index = static_cast<size_t>(state);
  return index < std::size(Names) ? Names[index] : "Unknown";
}

}  // namespace

TovrikService::TovrikService(IAdsMediator* mediator, ICampaignHandler* campaignHandler, PurchaseHandler& purchases,
                             Container& container, TovrikConfig& config, CommonProfile& profile, Wallet& wallet,
                             IModuleHistory& moduleHistory, NetworkService& network, IEngineEventsFacade& facade,
                             AnalyticsService& analytics, TovrikCampaigns& campaigns, BlurController& blur,
                             NetworkTimeService& networkTime, NavigationService::Request& navigation,
                             IInterstitialCampaigns& interstitials, IRewardedVideoProducts& rewardedVideos,
                             DeepLinkCampaignsService* deepLinks)
    : _mediator(mediator),
      _campaignHandler(campaignHandler),
      _purchaseHandler(purchases),
      _container(container),
      _config(config),
      _profile(profile),
      _wallet(wallet),
      _moduleHistory(moduleHistory),
      _networkService(network),
      _facade(facade),
      _analytics(analytics),
      _tovrikCampaigns(campaigns),
      _blurController(blur),
      _networkTimeService(networkTime),
      _navigationRequest(navigation),
      _interstitials(interstitials),
      _rewardedVideos(rewardedVideos),
      _deepLinks(deepLinks),
      _currentContainer(&container) {
  // Subscribed here and not in `InitializeAsync`, so that a module loaded or an offer finished
  // before this service starts is still noticed.
  _moduleSubscriptions.Add(
      _moduleHistory.OnModuleLoaded().Subscribe([this](Container* module) { OnModuleLoaded(*module); }));
  _moduleSubscriptions.Add(
      _moduleHistory.OnModuleUnloaded().Subscribe([this](Container* module) { OnModuleUnloaded(*module); }));
  _moduleSubscriptions.Add(
      TovrikManager::Lto::OnFinished().Subscribe([this](const Tovrik::LtoInfo& offer) { OnLtoFinished(offer); }));
}

// The attribution forwarder stands above the runner, so its declaration serves.
class MediaSourceUpdater;
class SocialService;

void TovrikService::Describe(Type<TovrikService>& type) {
  type.Bases<Service, ICampaignRunner, ICampaignStepsHost>();
  // The start below reads the SDK's state, so the service that starts the SDK has to come before
  // this one.
  RequireService<AudioService, NetworkService, ProfileService, MediaSourceUpdater, TovrikInitializer,
                 DeepLinkCampaignsService, SocialService, TovrikCampaigns, Wallet>(type);
}

bool TovrikService::EnableLogging() const { return _config.EnableServiceLogging; }

void TovrikService::LogError(std::string_view message) { Log::Error(fmt::format("[TovrikService]: {}", message)); }

void TovrikService::Log(std::string_view message) { LogRunnerLine(message); }

// Start and the app's signals

Task<> TovrikService::InitializeAsync() {
  // The offers that sold the orders a quit cut short are known once the SDK has read its configuration, and have
  // been taken in on the frame after.
  const auto configLoaded = [this] {
    // The flag is set at once but the delivery waits a frame. If a module loads in between, it
    // sees the flag and delivers itself, which clears the due flag, and the posted step then does
    // nothing. The weak pointer covers a runner that is gone by the time the step runs.
    _offersKnown = true;
    FrameLoop::Post([this, alive = std::weak_ptr<bool>(_alive)] {
      if (alive.lock() && _unfinishedOrdersDue) DeliverUnfinishedStorePurchases();
    });
  };
  AddDisposer(RelayToMainThread(TovrikManager::OnConfigLoaded(), configLoaded));
  // Read while the services before this one started: nothing would tell of it again.
  if (TovrikManager::IsConfigLoaded()) configLoaded();
  AddDisposer(_profile.Env.Subscribe([](Tovrik::Environment environment) {
    // A value equal to the SDK's own environment is passed over, so that subscribing does not cost
    // a needless sync.
    if (!TovrikManager::Initialized() || environment == TovrikManager::Environment()) return;
    TovrikManager::SetEnvironment(environment);
    TovrikManager::Sync();
  }));
  // The first state is skipped, so the sync follows a return of the network and not the
  // subscription itself.
  AddDisposer(
      _networkService.Reachability()
          .Skip(1)
          .Where([](NetworkService::NetworkState state) { return state == NetworkService::NetworkState::Reachable; })
          .Subscribe([](NetworkService::NetworkState) { SyncSdk(); }));
  // The app's own focus, which a running campaign does not hold back as it does the facade's.
  AddDisposer(
      Host::Current().OnFocusChanged().Where(std::identity()).Subscribe([this](bool) { FocusGainedHandler(); }));
  if (_mediator) {
    AddDisposer(_mediator->OnBannerEvent().Subscribe([](const AdShowResult& result) {
      if (result.State == AdShowState::Closed) return;
      // A shown banner without impression data is not tracked at all. Other states count as
      // failures, with a text such as "Timeout: no answer" when the error is "no answer".
      if (result.State == AdShowState::Showed && result.Impression) {
        TovrikManager::TrackAdsImpression(CampaignType::Banner, *result.Impression);
      } else if (result.State != AdShowState::Showed) {
        TovrikManager::TrackImpressionFailFor(CampaignType::Banner,
                                              fmt::format("{}: {}", ShowStateName(result.State), result.Error));
      }
    }));
    AddDisposer(_mediator->OnBannerClicked().Subscribe(
        [](const AdImpression&) { TovrikManager::TrackAdsClickFor(CampaignType::Banner); }));
    AddDisposer(_wallet.NonConsumables.Get(NonConsumableType::NoAds).Changes().Subscribe([this](bool) {
      _mediator->RefreshBanner();
    }));
  }
  return {};
}

void TovrikService::Terminate() {
  // These subscriptions were made in the constructor and are held apart from the service's
  // disposers, so they are ended here by hand.
  _moduleSubscriptions.Dispose();
  Service::Terminate();
}

void TovrikService::FocusGainedHandler() {
  // With nothing running, each return to the app syncs. During a campaign only a long absence
  // does: with a limit of 300, 300 seconds away changes nothing and 301 lead to a sync. An absence
  // of unknown length counts as short.
  if (AnyCampaignInProgress()) {
    const std::optional<int> away = _profile.SecondsAway(Time::UtcNow());
    if (!away || !(_config.ForceSyncOnFocusAfter < static_cast<float>(*away))) return;
  }
  _networkTimeService.MarkAsUnprotected();
  SyncSdk();
}

void TovrikService::OnModuleLoaded(Container& container) {
  // The app's own container stands for "no module loaded", so any other value here means that the
  // last module was not reported as unloaded. The new one is taken on all the same.
  if (_currentContainer != &_container) LogError("Unexpected container change");
  _currentContainer = &container;
  // As a phone's store hands them over once the game is up, and its offers are known.
  if (!std::exchange(_unfinishedOrdersDelivered, true)) {
    _unfinishedOrdersDue = true;
    // If neither test holds, the due flag stays set and the step posted by the configuration
    // signal delivers later. An active offer proves that the configuration has been read, even if
    // its signal has not arrived yet.
    if (_offersKnown || !TovrikManager::Lto::GetActiveLtoOffers().empty()) DeliverUnfinishedStorePurchases();
  }
}

void TovrikService::OnModuleUnloaded(Container& container) {
  if (&container != _currentContainer) LogError("Unexpected container change");
  _currentContainer = &_container;
}

void TovrikService::OnLtoFinished(const Tovrik::LtoInfo& offer) {
  // Listeners hear of the end before the SDK is asked about the spot.
  _onWillLtoFinished.OnNext(offer);
  _campaignParamsBuffer.clear();
  _campaignParamsBuffer[_config.CampaignParam] = offer.CampaignName;
  // The returned campaign is dropped and not played; the call is made for the request alone.
  _tovrikCampaigns.CampaignFor(_config.OfferFinishedEvent, _campaignParamsBuffer, /*silent=*/false);
}

// `PauseTime` must be set, because it is dereferenced without a check; the session start tests it
// before calling.
int TovrikService::AwayTime(std::string_view spot) const {
  const DateTime now = Time::UtcNow();
  // The device's clock was turned back: no time away until it is past the pause again.
  if (now < *_profile.PauseTime)
    LogError(
        fmt::format("Trying to send {} but away time less than 0. Probably time change detected. Set it to 0", spot));
  return _profile.SecondsAway(now).value_or(0);
}

Task<CampaignResult> TovrikService::RequestSessionStartCampaign() {
  // The session starts once per run, and later calls end here without a request.
  if (_sessionStarted) co_return None;
  std::string spot = _config.SessionStartedEvent;
  SpotParameters parameters;
  if (!_profile.ConsentGivenEventSent.Value()) {
    // Set and saved before the request, so a quit during the campaign does not send the consent
    // event again at the next start. This first start uses the consent spot in place of the
    // session spot and carries neither away time nor deep link.
    _profile.ConsentGivenEventSent.Set(true);
    _profile.Save();
    spot = _config.ConsentGivenEvent;
  } else if (_profile.PauseTime) {
    parameters[_config.AwayTimeParam] = AwayTime(spot);
    if (_deepLinks && !_deepLinks->ActualDeepLink().Value().empty())
      parameters[_config.DeepLinkParam] = _deepLinks->ActualDeepLink().Value();
    // The pause has been reported now; keeping it would count the same absence again.
    _profile.PauseTime.reset();
  }
  _profile.SeeMoment(Time::UtcNow());
  _profile.Save();
  // Must be set before the request, since `RunCampaign` logs an error for campaigns that run
  // earlier, and a second call during the wait has to find it set.
  _sessionStarted = true;
  co_return co_await RequestCampaign(spot, parameters);
}

// Requests

std::optional<CampaignHandle> TovrikService::CampaignFor(const std::string& spot, const SpotParameters& parameters,
                                                         bool silent) {
  // Without a spot there is nothing to ask the SDK, and the empty result makes `RunCampaign` end
  // with `None`.
  if (spot.empty()) return std::nullopt;
  if (WritesInfoLines()) {
    std::string pairs;
    for (const auto& [key, value] : parameters) {
      if (!pairs.empty()) pairs += ", ";
      pairs += key + "=" + std::visit([](const auto& typed) { return fmt::format("{}", typed); }, value);
    }
    Log(fmt::format("Request campaign for {} from Tovrik SDK\nCustom params: {}", spot,
                    pairs.empty() ? "empty" : pairs));
  }
  std::shared_ptr<ICampaign> campaign = _tovrikCampaigns.CampaignFor(spot, parameters, silent);
  if (!campaign) return std::nullopt;
  return CampaignHandle{spot, std::move(campaign), parameters};
}

// Not a coroutine itself: the lookup reads the references before this returns, and the coroutine
// it starts takes its arguments by value. A caller's spot and parameters may therefore go away
// while the campaign still runs.
Task<CampaignResult> TovrikService::RequestCampaign(const std::string& spot, const SpotParameters& parameters,
                                                    CancellationToken token) {
  return RunCampaign(CampaignFor(spot, parameters, /*silent=*/false), std::move(token), {}, parameters);
}

Task<CampaignResult> TovrikService::RequestCampaignWithProduct(std::string spot, std::string productType,
                                                               SpotParameters parameters, CancellationToken token) {
  return RunCampaign(CampaignFor(spot, parameters, /*silent=*/false), std::move(token), std::move(productType),
                     std::move(parameters));
}

Task<CampaignResult> TovrikService::RunCampaign(CampaignHandle handle, CancellationToken token) {
  return RunCampaign(std::optional(std::move(handle)), std::move(token), {}, {});
}

Task<CampaignResult> TovrikService::RunCampaign(std::optional<CampaignHandle> handle, CancellationToken token,
                                                std::string productType, SpotParameters parameters) {
  // A lookup that found nothing can be passed in as it is and ends as `None`, with no blur and no
  // postprocessing.
  if (!handle || !handle->Campaign) co_return None;
  const std::shared_ptr<const ICampaign> campaign = handle->Campaign;
  if (dynamic_cast<const Tovrik::BannerCampaign*>(campaign.get())) co_return None;
  if (!_sessionStarted) LogError("Running campaign before session start is a bad idea.");
  const CampaignType type = campaign->Type;
  // The limit is per type: a campaign of another type may run beside this one, while a second of
  // the same type is refused without being postprocessed.
  if (const auto running = _currentCampaigns.find(type); running != _currentCampaigns.end()) {
    LogError(fmt::format(
        "Trying to run campaign {} but there is another campaign of the same type in progress - {}: {} started by '{}'",
        campaign->Name, NameOf(type), running->second.Campaign->Name, running->second.Placement));
    co_return None;
  }

  // Released on every way out, the postprocessor's failures included.
  const Disposable blur = _blurController.Blur();
  CampaignResult result = None;
  {
    // The inner scope ends before the postprocessor runs. By then the type is free again and pause
    // and focus events flow, so a follow-up campaign of the same type is not refused. The blur
    // outside the scope stays through the follow-ups.
    const Disposable events = _facade.DisablePauseAndFocusEvents();
    _currentCampaigns.emplace(type, *handle);
    const Disposable unregister([this, type] { _currentCampaigns.erase(type); });
    try {
      result = co_await PlayCampaign(*handle, token, productType, parameters);
    } catch (...) {
      // A failure while playing becomes `None` and does not reach the caller, so the postprocessor
      // still gets its turn.
      Log::Exception(std::current_exception());
      result = None;
    }
  }
  co_await CampaignPostprocessor(handle->Placement, campaign, result, token);
  co_return result;
}

Task<CampaignResult> TovrikService::PlayCampaign(CampaignHandle handle, CancellationToken token,
                                                 std::string productType, SpotParameters parameters) {
  const std::shared_ptr<const ICampaign> campaign = handle.Campaign;
  // A delayed campaign of this type gives way to the new one and is reported as failed. Taking it
  // off the list also tells the waiting `AwaitDelayed` to drop its result. One match is enough, as
  // that method keeps a single entry per type.
  for (int index = 0; index < _delayed.Count(); ++index) {
    if (_delayed[index]->Type != campaign->Type) continue;
    TovrikManager::TrackImpressionFailFor(campaign->Type, "Canceled by another campaign");
    _delayed.RemoveAt(index);
    break;
  }
  // The banner is held off while whichever step runs the campaign.
  const auto holdBanner = [this] { return _mediator ? _mediator->TemporaryDisableBanner() : Disposable(); };
  // The campaign handler has the first choice, so a campaign it supports never reaches the steps
  // below.
  if (_campaignHandler && _campaignHandler->IsCampaignSupported(*campaign)) {
    const Disposable banner = holdBanner();
    co_return co_await _campaignHandler->ProcessCampaign(campaign, handle.Placement, productType, token);
  }
  if (const auto rateReview = std::dynamic_pointer_cast<const Tovrik::RateReviewCampaign>(campaign)) {
    const Disposable banner = holdBanner();
    co_return co_await ShowRateReviewCampaign(handle.Placement, rateReview);
  }
  const auto deepLink = std::dynamic_pointer_cast<const DeepLinkCampaign>(campaign);
  const auto withProducts = std::dynamic_pointer_cast<const Tovrik::ICampaignWithProducts>(campaign);
  const auto interstitial = std::dynamic_pointer_cast<const Tovrik::InterstitialCampaign>(campaign);
  // A campaign that no step can play ends here, before the banner is held off for nothing.
  if (!withProducts && !interstitial) co_return None;

  const Disposable banner = holdBanner();
  // A deep link campaign that also has products would match the next test too, so this one has to
  // come first.
  if (deepLink) co_return co_await ShowDeepLinkCampaign(handle.Placement, productType, deepLink, parameters, token);
  if (withProducts) co_return co_await ShowCampaign(handle.Placement, productType, withProducts, parameters, token);
  co_return co_await _interstitials.ShowInterCampaign(handle.Placement, interstitial, token);
}

// Reports the outcome and requests the follow-up that belongs to it. It returns `None` on every
// path; the caller of a campaign gets the result of playing it, not this one.
Task<CampaignResult> TovrikService::CampaignPostprocessor(std::string spot, std::shared_ptr<const ICampaign> campaign,
                                                          CampaignResult result, CancellationToken token) {
  if (!campaign) co_return None;
  _campaignParamsBuffer.clear();
  _campaignParamsBuffer[_config.SourceParam] = spot;
  const ICampaign* raw = campaign.get();
  if (dynamic_cast<const Tovrik::InterstitialCampaign*>(raw)) {
    // A declined interstitial counts as shown, just like an applied one. Results such as
    // `NoInternet` or `Aborted` lead to no event and no follow-up.
    if (result == Applied || result == Declined) {
      _analytics.LogEvent(InterstitialAdEvent(spot));
      co_await FollowUp(_config.InterstitialShowedEvent, token);
    } else if (result == Failed) {
      _analytics.LogEvent(InterstitialFailedEvent(spot));
      co_await FollowUp(_config.InterstitialFailedEvent, token);
    }
    co_return None;
  }
  // A rewarded video with another result, such as `Declined`, goes on to the tests below and can
  // still be reported as closed.
  if (dynamic_cast<const Tovrik::RewardedVideoCampaign*>(raw) && (result == Failed || result == Applied)) {
    co_await FollowUp(result == Failed ? _config.RewardedVideoFailedEvent : _config.RewardedVideoShowedEvent, token);
    co_return None;
  }
  if (dynamic_cast<const Tovrik::MixedCampaign*>(raw) && result == Applied &&
      (CampaignExtensions::IsWheelOffer(*raw) || CampaignExtensions::IsEndlessPromo(*raw))) {
    const std::string_view popup = CampaignExtensions::IsWheelOffer(*raw) ? std::string_view(Ids::WheelOfferSuccessId)
                                                                          : Ids::EndlessPromoSuccessId;
    co_await ShowSuccessPopup(std::string(popup));
    co_return None;
  }
  const auto* withScreen = dynamic_cast<const Tovrik::ICampaignWithCreative*>(raw);
  // A campaign without a visible screen has nothing the player could have closed, so declining it
  // is not reported.
  if (withScreen && result == Declined && NormalizedScreenType(withScreen->Screen) != Tovrik::ScreenType::NoUI) {
    _analytics.LogEvent(CampaignClosedEvent(spot, campaign->Name));
    _campaignParamsBuffer[_config.CampaignParam] = campaign->Name;
    _campaignParamsBuffer[_config.CampaignTypeParam] = static_cast<int>(campaign->Type);
    co_await FollowUp(_config.CampaignClosedEvent, token);
  }
  co_return None;
}

Task<> TovrikService::ShowSuccessPopup(std::string id) {
  IPanel* loader = _container.TryResolve<IPanel>(id);
  if (!loader) co_return;
  // The offer's last winnings, claimed as it closes, are told first.
  if (const PanelHelper* panels = _container.TryResolve<PanelHelper>()) {
    // A popup that opens during these two frames is still waited for, while an immediate check
    // would miss it.
    co_await DelayFrames(2);
    co_await WaitUntil([panels] { return !panels->IsAnyPopupShown(); });
  }
  const Ref<Panel> panel = co_await loader->LoadAnyPanel();
  if (panel) co_await panel->ShowAsync();
}

Task<> TovrikService::FollowUp(std::string spot, CancellationToken token) {
  // Passes a copy, because the follow-up's own postprocessing and a finished offer both clear the
  // shared buffer. The follow-up goes through a full run, so a chain ends when a spot has no
  // campaign or an outcome asks for nothing more.
  co_await RequestCampaign(spot, SpotParameters(_campaignParamsBuffer), std::move(token));
}

void TovrikService::DelayCampaign(std::string spot, std::shared_ptr<const ICampaign> campaign,
                                  Task<CampaignResult> outcome) {
  AwaitDelayed(std::move(spot), std::move(campaign), std::move(outcome)).Forget();
}

Task<> TovrikService::AwaitDelayed(std::string spot, std::shared_ptr<const ICampaign> campaign,
                                   Task<CampaignResult> outcome) {
  bool earlier = false;
  // Runs backwards, so that a removal does not shift the entries still to be looked at.
  for (int index = _delayed.Count() - 1; index >= 0; --index) {
    if (_delayed[index]->Type != campaign->Type) continue;
    earlier = true;
    _delayed.RemoveAt(index);
  }
  if (earlier) LogError(fmt::format("There is existing delayed campaign with type {}!", NameOf(campaign->Type)));
  _delayed.Add(campaign);
  const CampaignResult result = co_await outcome;
  // The removal doubles as a test. If the campaign is no longer listed, a newer one replaced it or
  // a running one canceled it, and its result must not start a follow-up.
  if (!_delayed.Remove(campaign)) co_return;
  co_await CampaignPostprocessor(spot, campaign, result, {});
}

// Products

Task<CampaignResult> TovrikService::ShowCampaign(std::string placement, std::string productType,
                                                 std::shared_ptr<const Tovrik::ICampaignWithProducts> campaign,
                                                 SpotParameters parameters, CancellationToken token) {
  std::vector<ProductDef> products = ConvertProducts(*campaign);
  // A mismatch is logged but does not stop the campaign: with 3 products of which 2 could be
  // parsed, it goes on with those 2.
  if (products.size() != campaign->Products.size())
    LogError(fmt::format("Count of products in campaign {} doesn't equal to count of parsed products {}",
                         campaign->Products.size(), products.size()));
  FilterProducts(products, productType);
  // Past this point the list has at least one product, which the path without a screen relies on
  // when it takes the first.
  if (products.empty()) {
    LogError(fmt::format("No products in campaign: {}. ProductType: {}", campaign->Name, productType));
    TovrikManager::TrackImpressionFailFor(campaign->Type, "No products in campaign");
    co_return None;
  }
  switch (NormalizedScreenType(campaign->Screen)) {
    case Tovrik::ScreenType::Custom:
    case Tovrik::ScreenType::Image:
    case Tovrik::ScreenType::Bundle:
      co_return co_await ProcessCampaignWithCreative(placement, productType, campaign, std::move(products),
                                                     std::move(parameters), token);
    case Tovrik::ScreenType::NoUI:
      co_return co_await ProcessCampaignWithNoCreative(placement, campaign, std::move(products), token);
    default:
      co_return None;
  }
}

Task<CampaignResult> TovrikService::ProcessCampaignWithNoCreative(
    std::string placement, std::shared_ptr<const Tovrik::ICampaignWithProducts> campaign,
    std::vector<ProductDef> products, CancellationToken token) {
  // Checked before the impression is tracked, so a canceled campaign counts as failed and not as
  // shown.
  if (token.IsCancellationRequested()) {
    TovrikManager::TrackImpressionFailFor(campaign->Type, "Operation canceled");
    co_return Aborted;
  }
  TrackShowImpression(placement, *campaign);
  // With no screen there is no choice to make, so the first product is bought at once and the
  // others are ignored.
  co_return co_await PurchaseProduct(std::move(products.front()), placement, campaign, token);
}

void TovrikService::TrackShowImpression(const std::string& placement, const ICampaign& campaign) {
  // The steps of this chain count towards the parent campaign and not as impressions of their own.
  if (CampaignExtensions::GetScreenId(campaign) == "endless_promo_chain_offers") {
    TovrikManager::TrackParentCampaignImpression(campaign.Type);
  } else {
    TovrikManager::TrackImpression(campaign.Type);
  }
  const auto* withScreen = dynamic_cast<const Tovrik::ICampaignWithCreative*>(&campaign);
  if (withScreen && NormalizedScreenType(withScreen->Screen) != Tovrik::ScreenType::NoUI)
    _analytics.LogEvent(CampaignShownEvent(placement, campaign.Name));
}

Task<CampaignResult> TovrikService::PurchaseProduct(ProductDef product, std::string placement,
                                                    std::shared_ptr<const ICampaign> campaign,
                                                    CancellationToken token) {
  // Refused before any click is tracked, as there is no way to grant such a product here.
  if (product.Source == ProductSource::Custom) co_return Failed;
  // A promotion's own product is counted as a click on the campaign; everything else is counted
  // under its product id.
  if (product.Source == ProductSource::PromoProduct && dynamic_cast<const PromoProduct*>(product.Origin.get())) {
    TovrikManager::TrackClickFor(campaign->Type);
  } else {
    TovrikManager::TrackProductClickFor(campaign->Type, product.Id);
  }
  switch (product.Source) {
    case ProductSource::InApp:
    case ProductSource::Subscription:
      co_return co_await GetInAppProduct(std::move(product), std::move(placement), std::move(campaign),
                                         std::move(token));
    case ProductSource::RewardedVideo:
      co_return co_await _rewardedVideos.GetRewardedVideoProduct(std::move(product), placement, campaign, token);
    case ProductSource::Bonus:
      co_return GetBonusProduct(product, placement, campaign);
    case ProductSource::InternalLink:
      // A product of another origin type skips the navigation but is still applied and counted
      // below.
      if (const auto* link = dynamic_cast<const Tovrik::InternalLinkProduct*>(product.Origin.get()))
        _navigationRequest.NavigateTo(link->Link);
      ApplyOrdinaryProduct(product, placement, campaign);
      co_return Applied;
    case ProductSource::InfoProduct:
      ApplyOrdinaryProduct(product, placement, campaign);
      co_return Applied;
    case ProductSource::ExternalLink:
      co_return co_await GetExternalLinkProduct(std::move(product), std::move(placement), std::move(campaign),
                                                std::move(token));
    case ProductSource::PromoProduct:
      co_return co_await GetPromoProduct(std::move(product), std::move(placement), std::move(campaign),
                                         std::move(token));
    default:
      co_return None;
  }
}

namespace {

// Gives nothing when the product has no context, lacks the attribute or holds something other than
// text there; callers take that as "no link needed".
std::optional<std::string> RequiredDeepLink(const ProductDef& product) {
  if (!product.Context) return std::nullopt;
  const auto found = product.Context->find(TovrikConfig::DeepLinkAttribute);
  if (found == product.Context->end()) return std::nullopt;
  const auto* link = std::get_if<std::string>(&found->second);
  return link ? std::optional(*link) : std::nullopt;
}

}  // namespace

CampaignResult TovrikService::GetBonusProduct(const ProductDef& product, const std::string& placement,
                                              std::shared_ptr<const ICampaign> campaign) {
  // A product that asks for the link gift/7 while gift/8 was claimed pays nothing and ends as
  // `None`. One that names no link is always paid.
  if (const std::optional<std::string> required = RequiredDeepLink(product);
      required && *required != _claimedDeepLink) {
    Log(fmt::format("Product {} pays only when the game is opened by its deep link", product.Id));
    return None;
  }
  _purchaseHandler.ApplyPurchase(PurchaseInfo(product, placement, std::move(campaign)));
  TovrikManager::TrackFreeBonusGranted(product.Id);
  return Applied;
}

Task<CampaignResult> TovrikService::GetInAppProduct(ProductDef product, std::string placement,
                                                    std::shared_ptr<const ICampaign> campaign,
                                                    CancellationToken token) {
  // The network and the store are checked before input is locked and the spinner shown, so a
  // purchase that cannot start does not flash on the screen.
  if (!_networkService.IsNetworkReachable()) co_return NoInternet;
  IStore* store = _container.TryResolve<IStore>();
  if (!store) {
    Log(fmt::format("Product {} can't be bought: there is no store", product.Id));
    co_return Failed;
  }
  // Released together on every way out.
  const Disposable input = store->LockInput();
  // Declared outside the test so that it lasts to the end of the method, and it stays empty where
  // no spinner is bound.
  Disposable spinner;
  if (FullscreenSpinner* fullscreen = _container.TryResolve<FullscreenSpinner>())
    spinner = co_await fullscreen->ShowAsDisposable();

  _analytics.LogEvent(BuyEvent(campaign->Name, product.Id));
  const StorePurchaseOutcome outcome = co_await store->Purchase(product, campaign->Name, StoreTimeout, token);
  using Kind = StorePurchaseOutcome::Kind;
  using Reason = StorePurchaseOutcome::Reason;
  if (outcome.Result == Kind::Bought) {
    _analytics.LogEvent(BuySuccessEvent(campaign->Name, product.Id));
  } else {
    _analytics.LogEvent(BuyFailedEvent(campaign->Name, product.Id, FailureText(outcome)));
  }
  // Turns the store's answer into a campaign result. A player who cancels gives `Declined`, which
  // the postprocessor can report as a closed campaign, while a missing network gives `NoInternet`
  // and the remaining failures give `Failed`.
  switch (outcome.Result) {
    case Kind::Bought:
      // The store's report of the finished purchase, which grants the payouts.
      DeliverStorePurchase(
          *store, outcome.OrderId,
          PurchaseInfo(product.Type, product.Source, product.Id, outcome.PriceText, outcome.Price, outcome.Currency,
                       placement, "", campaign, product.Payout.value_or(std::vector<PayoutDef>()), product.Context));
      co_return Applied;
    case Kind::FetchError:
      co_return outcome.Why == Reason::NoInternet ? NoInternet : Failed;
    case Kind::PurchaseError:
      co_return outcome.Why == Reason::UserCancelled ? Declined : Failed;
    default:
      co_return Failed;
  }
}

// Pays an order at most once by keeping its id in the profile. If order A1 is already listed, it
// is not paid again but still queued, so that the store can let it go. A purchase without an id
// cannot be recognized later: it is paid on each call and never queued.
void TovrikService::DeliverStorePurchase(IStore& store, const std::string& orderId, const PurchaseInfo& info) {
  if (orderId.empty() || !_profile.DeliveredStoreOrders.contains(orderId)) {
    _purchaseHandler.ApplyPurchase(info);
    if (!orderId.empty()) _profile.DeliveredStoreOrders.insert(orderId);
  }
  if (!orderId.empty()) _ordersToFinish.emplace_back(&store, orderId);
  // While someone holds the orders they only gather in the queue; the last release finishes them
  // together.
  if (_ordersHeld == 0) FinishDeliveredOrders();
}

// Holds are counted, so they may overlap: with two open, the first release leaves the count at 1
// and the second finishes the orders. The handle refers to the runner and must be released while
// the runner exists.
Disposable TovrikService::HoldDeliveredOrders() {
  ++_ordersHeld;
  return Disposable([this] {
    if (--_ordersHeld == 0) FinishDeliveredOrders();
  });
}

void TovrikService::FinishDeliveredOrders() {
  if (_ordersToFinish.empty()) return;
  // The payouts, and what the offer made of them, are on disk before the store lets the orders go. While the save
  // fails the store keeps them, to hand over at the next start, which pays what did not reach the disk.
  if (!_profile.SaveNow()) {
    Log::Warning(fmt::format("[TovrikService] {} delivered orders stay with the store, as the save failed",
                             _ordersToFinish.size()));
    // The queue is left as it is, so a later delivery in the same run tries the save again with
    // these orders included.
    return;
  }
  // Grouped by store, so that each store gets a single call with all its orders.
  std::map<IStore*, std::vector<std::string>> finished;
  // The queue is emptied before a store is called, so a delivery made from within that call does
  // not finish the same orders twice.
  for (auto& [store, order] : std::exchange(_ordersToFinish, {})) finished[store].push_back(std::move(order));
  for (const auto& [store, orders] : finished) store->FinishPurchases(orders);
}

void TovrikService::DeliverUnfinishedStorePurchases() {
  // Cleared first, so that of the two triggers, the module's load and the configuration signal,
  // only one delivers.
  _unfinishedOrdersDue = false;
  IStore* store = _container.TryResolve<IStore>();
  if (!store) return;
  const std::vector<UnfinishedStorePurchase> orders = store->UnfinishedPurchases();
  // All of them are paid before the save and the ledger are written, once.
  const Disposable held = HoldDeliveredOrders();
  for (const UnfinishedStorePurchase& order : orders) DeliverCutShortOrder(*store, order);
}

// Pays an order that an earlier run left with the store and, if its offer is still active, lets
// the offer's processor count it. Payment does not depend on the offer: when the campaign, the
// processor or the product cannot be found, the order is paid all the same and only the
// processor's part is left out.
void TovrikService::DeliverCutShortOrder(IStore& store, const UnfinishedStorePurchase& order) {
  Log(fmt::format("Delivering the order {} of {}, which a quit cut short", order.Charged.OrderId, order.ProductId));
  // An offer that keeps a record of what it sold counts the order as it would have before the quit.
  std::shared_ptr<const Tovrik::ICampaignWithProducts> campaign = ActiveOfferCampaign(order.Campaign);
  IBonusProcessor* processor =
      campaign ? _container.TryResolve<IBonusProcessor>(CampaignExtensions::GetScreenId(*campaign)) : nullptr;
  std::optional<ProductDef> sold;
  if (processor) {
    for (ProductDef& product : ConvertProducts(*campaign))
      if (product.Id == order.ProductId) sold = std::move(product);
  }
  // From here on a campaign that is not null means that both the processor and the sold product
  // were found, which the last line relies on.
  if (!sold) campaign = nullptr;
  // Read before the delivery below, which adds the id to the profile; read afterwards, it would
  // make a new order look paid and the processor would be skipped.
  const bool paid = _profile.DeliveredStoreOrders.contains(order.Charged.OrderId);
  if (sold && !paid) {
    try {
      processor->Initialize(campaign->Name, *campaign);
    } catch (...) {
      Log::Exception(std::current_exception());
      // A processor that could not be set up is not asked to count the order, but the player is
      // still paid.
      campaign = nullptr;
    }
  }
  // Paid as from no campaign, as before the offers were asked: quietly, with no popup over the start.
  DeliverStorePurchase(
      store, order.Charged.OrderId,
      PurchaseInfo(order.Type, ProductSource::InApp, order.ProductId, order.Charged.PriceText, order.Charged.Price,
                   order.Charged.Currency, "", "", nullptr, order.Payout, sold ? sold->Context : std::nullopt));
  // Runs after the payouts are applied and still within the caller's hold, so the save that
  // follows includes what the processor changed in the profile.
  if (campaign && !paid) processor->ProcessDeliveredOrder(*sold, campaign);
}

// Finds the campaign of an active offer by name. The offer gives only its spot, so the campaign
// itself is requested silently for that spot.
std::shared_ptr<const Tovrik::ICampaignWithProducts> TovrikService::ActiveOfferCampaign(const std::string& name) {
  if (name.empty()) return nullptr;
  for (const std::shared_ptr<Tovrik::LtoInfo>& offer : Tovrik::TovrikManager::Lto::GetActiveLtoOffers()) {
    if (!offer || offer->CampaignName != name) continue;
    auto campaign = std::dynamic_pointer_cast<const Tovrik::ICampaignWithProducts>(
        _tovrikCampaigns.CampaignFor(offer->Spot, {}, /*silent=*/true));
    // The spot may answer with a different campaign than the one that sold the order, so the name
    // is compared again and the search goes on if it differs.
    if (campaign && campaign->Name == name) return campaign;
  }
  return nullptr;
}

void TovrikService::ApplyOrdinaryProduct(const ProductDef& product, const std::string& placement,
                                         std::shared_ptr<const ICampaign> campaign) {
  _purchaseHandler.ApplyPurchase(PurchaseInfo(product, placement, std::move(campaign)));
  TovrikManager::TrackOrdinaryProductUsed(product.Id);
}

DeepLinkCampaign::ValidationResult TovrikService::ValidateProductDeepLink(const ProductDef& product,
                                                                          const std::string& actualDeepLink) const {
  using enum DeepLinkCampaign::ValidationResult;
  // The order of the tests decides the answer. For a product that needs gift/7, a used gift/7
  // gives `AlreadyClaimed` even when the game was opened without a link; after that come no link
  // at all, and a different one such as gift/8, which gives `DeeplinkNotEqual`.
  const std::optional<std::string> required = RequiredDeepLink(product);
  if (!required) return Success;
  if (_profile.UsedDeepLinks.contains(*required)) return AlreadyClaimed;
  if (actualDeepLink.empty()) return DeeplinkIsEmpty;
  return actualDeepLink == *required ? Success : DeeplinkNotEqual;
}

void TovrikService::ApplyProductDeepLink(const ProductDef& product, const std::string& actualDeepLink) {
  const std::optional<std::string> required = RequiredDeepLink(product);
  if (!required) return;
  // Stops a link that does not belong to the product from being marked as used.
  if (*required != actualDeepLink) {
    LogError(fmt::format("Product {} deeplink \"{}\" can't applied because it not equal actual deeplink \"{}\".",
                         product.Id, *required, actualDeepLink));
    return;
  }
  // `ValidateProductDeepLink` reads this set, so from now on the link counts as claimed for every
  // product that needs it. The save follows at once to carry the claim over to the next start.
  _profile.UsedDeepLinks.insert(actualDeepLink);
  _profile.Save();
}

}  // namespace Kelvane::Core
