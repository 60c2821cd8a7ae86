/*
 * Runs the banner, interstitials and rewarded videos over one mediation library. InitializeAsync
 * sets the library up and leaves DelayedInitialization to wait for the network; once the library
 * has answered, the state becomes Working and both video formats start to load. A format keeps its
 * loaded ad and its pending load and show as completion sources, which library events complete. A
 * failed load is retried after a growing or reset backoff delay, and a finished library show loads
 * the next ad. RefreshBanner works the banner out anew when the network, the state, the wish or
 * the guards change.
 */
#include "core/ads/max_mediator.hpp"

#include <cmath>

#include "core/ads/banner_filter.hpp"
#include "core/ads/disposable_counter.hpp"
#include "core/ads/max_mediator_config.hpp"
#include "core/analytics/analytics_service.hpp"
#include "core/common/build_info.hpp"
#include "core/common/user_info.hpp"
#include "core/config/config_service.hpp"
#include "core/device/device_type.hpp"
#include "core/marketing/tovrik_config.hpp"
#include "core/navigation/application_helper.hpp"
#include "core/network/network_service.hpp"
#include "core/profile/common_profile.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/async/waits.hpp"
#include "engine/host/host.hpp"

namespace Kelvane::Core {

// Requirements only name the services that start first, so their declarations are enough.
class GoogleConsent;
class UserConsent;

/// One running show of a full-screen format.
struct MaxMediator::Show {
  AdFormat Kind;
  AdShowResult Result;
  ShowCallbacks Callbacks;
  // Completed when the ad is hidden or fails to display. The format holds a copy that shares its
  // state, which is how Terminate can cancel a show it has no other hold on.
  CompletionSource<> Shower;
};

namespace {

/// The texts that differ between the two formats.
struct FormatTexts {
  std::string_view EmptyUnit;
  std::string_view LoadedButNotReady;
  std::string_view CannotLoad;
  std::string_view DebugLabel;
};

const FormatTexts& TextsOf(AdFormat kind) {
  static const FormatTexts Inter{"InterAdUnitId is empty", "ShowInterVideoAsync failed - video still not ready to show",
                                 "Can't load interstitial video ", "IV"};
  static const FormatTexts Reward{"RewardAdUnitId is empty",
                                  "LoadRewardVideoAsync failed - video still not ready to show",
                                  "Can't load reward video ", "RV"};
  // Every kind but Rewarded gets the interstitial's texts.
  return kind == AdFormat::Rewarded ? Reward : Inter;
}

/// The editor stands in for the library: no pre-bids, no banner, and its logging only when asked for.
bool InEditor() { return Host::Current().Platform() == RuntimePlatform::Editor; }

bool IsMutedState(AudioState state) { return state == AudioState::Muted || state == AudioState::TemporaryMuted; }

// One made-up name fills all the text fields but the unit: the label "RV-Displayed" becomes
// "RV-Displayed-DebugMenu".
AdInfo CreateDebugAdInfo(const std::string& adUnitId, const std::string& label) {
  const std::string name = label + "-DebugMenu";
  return {.AdUnitId = adUnitId, .NetworkName = name, .NetworkPlacement = name, .CreativeId = name, .Placement = name};
}

}  // namespace

void DescribeEnum(Enum<MaxMediator::MediatorState>& values) {
  using enum MaxMediator::MediatorState;
  values.Add(Disabled, "Disabled").Add(WaitingForNetwork, "WaitingForNetwork");
  values.Add(Initializing, "Initializing").Add(Working, "Working");
}

MaxMediator::MaxMediator(Wallet& wallet, CommonProfile& profile, MaxMediatorConfig& config, UserInfo& userInfo,
                         NetworkService& network, IBannerAdFilter* bannerFilter, IMediationSdk& sdk,
                         IHeaderBidding& headerBidding, TovrikConfig& tovrikConfig)
    : _wallet(wallet),
      _profile(profile),
      _config(config),
      _userInfo(userInfo),
      _network(network),
      _bannerFilter(bannerFilter),
      _sdk(sdk),
      _headerBidding(headerBidding),
      _tovrikConfig(tovrikConfig) {}

void MaxMediator::Describe(Type<MaxMediator>& type) {
  type.Bases<Service, IAdsMediator>();
  // The mediation learns the privacy answer before it starts.
  RequireService<UserInfo, NetworkService, ConfigService, AnalyticsService, UserConsent, GoogleConsent>(type);
}

Task<> MaxMediator::InitializeAsync() {
  // The host always plays an Android phone.
  _bannerAdUnitId = _config.BannerAdUnitIdGPS;
  _inter.UnitId = _config.InterAdUnitIdGPS;
  _reward.UnitId = _config.RewardAdUnitIdGPS;

  // In the editor the library's chatter comes only when it is asked for.
  _sdk.SetVerboseLogging(BuildInfo::IsDevelopment() && (EnableVerboseLogging() || !InEditor()));
  // The key, the user, the mute and the consent subscription are all set up before
  // DelayedInitialization can start the library.
  _sdk.SetSdkKey(_config.SdkKey);
  _sdk.SetUserId(_userInfo.Id);
  _sdk.SetMuted(IsMuted());
  _sdk.SetExtraParameter("return_audio_focus", "true");
  _sdk.SetExtraParameter("enable_black_screen_fixes", "true");
  // Follows the answer for as long as the service runs. Every state other than Applied counts as
  // no consent.
  AddDisposer(_profile.Gdpr.Subscribe([this](GdprState gdpr) { _sdk.SetHasUserConsent(gdpr == GdprState::Applied); }));
  AddDisposer(_wallet.NonConsumables.Get(NonConsumableType::NoAds).Subscribe([this](bool noAds) {
    if (noAds) HideBanner();
  }));
  _isTablet = _sdk.IsTablet();
  _screenDensity = _sdk.ScreenDensity();
  // Subscribes before the state first changes, so the later step to Working brings up a banner
  // that was asked for earlier.
  InitializeBanner();
  // Not awaited: without a network this can take as long as the player stays offline, and the
  // service's start must not hang on it.
  DelayedInitialization().Forget();
  return {};
}

Task<> MaxMediator::DelayedInitialization() {
  _mediatorState.Set(MediatorState::WaitingForNetwork);
  // Looks once a second of game time. The state is checked after each wait, so a service that was
  // disabled meanwhile leaves the loop.
  while (!_network.IsNetworkReachable()) {
    co_await Delay(1, Clock::Scaled);
    if (Service::State() == ServiceState::Disabled) {
      _mediatorState.Set(MediatorState::Disabled);
      co_return;
    }
  }
  _mediatorState.Set(MediatorState::Initializing);
  // The answer can come after the service has gone or after Terminate has cancelled the wait. The
  // weak pointer is tested before any member is touched, and a completed source makes a second
  // answer do nothing.
  _sdk.Initialize([this, alive = weak_from_this(), initialization = _initialization](MediationConfiguration answer) {
    if (alive.expired() || initialization.IsCompleted()) return;
    _configuration = std::move(answer);
    // The configuration and the country are stored before the source completes, so code that it
    // resumes finds both.
    _userInfo.CountryCode.Set(_configuration.CountryCode);
    initialization.TrySetResult();
  });
  // Pre-bids are asked for without waiting for the library's answer.
  InitializePrebid();
  InitializePrebidVideo(_config.PrebidInterAndroid, _inter.UnitId);
  InitializePrebidVideo(_config.PrebidRewAndroid, _reward.UnitId);
  InitializePrebidBanners();

  // Cancellation by Terminate arrives here as false rather than as an exception.
  const bool initialized = co_await _initialization.GetTask().UnlessCanceled();
  if (!initialized || Service::State() == ServiceState::Disabled) {
    _mediatorState.Set(MediatorState::Disabled);
    co_return;
  }
  // Set before the loads, because IsReady refuses every ad in another state.
  _mediatorState.Set(MediatorState::Working);
  LoadRewardVideoAsync().Forget();
  LoadInterVideoAsync().Forget();
}

void MaxMediator::InitializePrebid() {
  if (InEditor()) return;
  const std::string& appId = _config.PrebidAppIdAndroid;
  // Without an app id the problem is logged and header bidding is not started.
  if (appId.empty()) {
    return LogError("Pre-bidding is built in for Android, but the configuration sets no app id for it");
  }
  _headerBidding.Initialize(appId);
  _headerBidding.UseMediation();
  if (BuildInfo::IsDevelopment()) {
    _headerBidding.SetLogging(true);
  } else {
    _sdk.SetVerboseLogging(false);
  }
  AddDisposer(_profile.PrebidTestMode.Subscribe([this](bool test) { _headerBidding.SetTestMode(test); }));
}

void MaxMediator::InitializePrebidVideo(const std::string& slotId, const std::string& adUnitId) {
  // An empty slot means that this unit gets no pre-bid.
  if (InEditor() || slotId.empty()) return;
  _headerBidding.RequestVideo(320, 480, slotId, AttachPrebidTo(adUnitId));
}

void MaxMediator::InitializePrebidBanners() {
  if (InEditor()) return;
  const bool tablet = DeviceTypeChecker::IsTablet();
  const std::string& slotId = tablet ? _config.PrebidBannerTabAndroid : _config.PrebidBannerPhoneAndroid;
  if (slotId.empty()) return;
  // The heights of 90 and 50 are the same as those BannerHeight counts with.
  _headerBidding.RequestBanner(tablet ? 728 : 320, tablet ? 90 : 50, slotId, AttachPrebidTo(_bannerAdUnitId));
}

IHeaderBidding::Callbacks MaxMediator::AttachPrebidTo(std::string adUnitId) {
  // A bid can be answered after the service has gone, hence the weak pointer. A success and a
  // failure are both stored as a parameter of the ad unit, each under its own key.
  const auto attach = [this, alive = weak_from_this(), adUnitId](const std::string& key, const std::string& value) {
    if (!alive.expired()) _sdk.SetLocalExtraParameter(adUnitId, key, value);
  };
  // The keys are read now and travel with the callbacks, so nothing is asked of the header bidding
  // when the answer comes.
  return {.Succeeded = [attach, key = _headerBidding.ResponseKey()](std::string response) { attach(key, response); },
          .Failed = [attach, key = _headerBidding.ErrorKey()](std::string error) { attach(key, error); }};
}

void MaxMediator::Terminate() {
  // Goes first, so code resumed by the cancellations below already finds the mediator disabled.
  _mediatorState.Set(MediatorState::Disabled);
  // The state change above does reach RefreshBanner, but that returns unless the state is Working,
  // so the banner has to be taken down here.
  HideBanner();
  _initialization.TrySetCanceled();
  for (Format* format : {&_reward, &_inter}) {
    // Whoever awaits a load or a show would otherwise wait for a library event that may never
    // come. Sources that have already completed are left as they are.
    if (format->Loader) format->Loader->TrySetCanceled();
    if (format->Shower) format->Shower->TrySetCanceled();
  }
  Service::Terminate();
}

bool MaxMediator::EnableVerboseLogging() const { return _config.EnableLogging; }

bool MaxMediator::EnableLogging() const { return _config.EnableLogging; }

bool MaxMediator::IsReady(const Format& format) const {
  // Three things must agree: the mediator works, OnLoaded has stored the ad's details, and the
  // library still has the ad. A show clears the details at its start, so a spent ad is not offered
  // again.
  return _mediatorState.Value() == MediatorState::Working && format.Info && _sdk.IsReady(format.Kind, format.UnitId);
}

AdImpression MaxMediator::GetImpression(const AdInfo& info) const {
  auto impression = std::make_shared<Tovrik::ApplovinAdsImpression>();
  impression->Id = info.AdUnitId;
  impression->Network = info.NetworkName;
  impression->Precision = info.RevenuePrecision;
  impression->Revenue = info.Revenue;
  return impression;
}

bool MaxMediator::IsMuted() const { return IsMutedState(_profile.Music.Value()); }

// Loads

Task<AdLoadResult> MaxMediator::LoadVideo(Format& format) {
  if (format.UnitId.empty())
    return FromResult(AdLoadResult::MediatorError(std::string(TextsOf(format.Kind).EmptyUnit)));
  if (IsReady(format)) return FromResult(AdLoadResult::Ready(GetImpression(*format.Info)));
  // A format has one load at a time. Callers that come while it is pending share its task; a
  // completed source belongs to an earlier attempt and is replaced.
  if (!format.Loader || format.Loader->IsCompleted()) {
    format.Loader = CompletionSource<AdLoadResult>();
    // Taken before LoadBody starts, so the caller keeps the task of this attempt even if the
    // format's source is replaced meanwhile.
    const Task<AdLoadResult> pending = format.Loader->GetTask();
    LoadBody(format.Kind).Forget();
    return pending;
  }
  return format.Loader->GetTask();
}

Task<> MaxMediator::LoadBody(AdFormat kind) {
  Format& format = FormatOf(kind);
  if (format.UnitId.empty()) co_return;
  // A copy for the same reason: after the wait below, the result must go to the attempt that this
  // call was started for.
  const CompletionSource<AdLoadResult> loader = *format.Loader;
  // A load asked for too early stays pending until the library is ready. If Terminate cancels the
  // initialization, the load ends as Canceled.
  if (!_initialization.IsCompleted() && !co_await _initialization.GetTask().UnlessCanceled()) {
    loader.TrySetResult(AdLoadResult::Canceled());
    co_return;
  }
  if (Service::State() == ServiceState::Disabled || _mediatorState.Value() == MediatorState::Disabled) {
    loader.TrySetResult(AdLoadResult::Canceled());
    co_return;
  }
  if (IsReady(format)) {
    loader.TrySetResult(AdLoadResult::Ready(GetImpression(*format.Info)));
    co_return;
  }
  // The old details and the old subscription go together, so a format has one listener for loads
  // at most.
  format.Info.reset();
  format.LoadHandlers.Clear();
  // Subscribed before Load is called, so an answer given during that call is not missed. The
  // stream carries the events of all formats and units, which is why both are compared.
  format.LoadHandlers += _sdk.Events().Subscribe([this, kind](const AdEvent& event) {
    Format& target = FormatOf(kind);
    if (event.Format != kind || event.AdUnitId != target.UnitId) return;
    if (event.What == AdEvent::Kind::Loaded) OnLoaded(target, event);
    if (event.What == AdEvent::Kind::LoadFailed) OnLoadFailed(target, event);
  });
  // This load takes the place of a waiting retry. The field is emptied before the cancellation, so
  // code that it resumes does not find the old source there.
  if (format.Retry) std::exchange(format.Retry, std::nullopt)->Cancel();
  _sdk.Load(kind, format.UnitId);
}

void MaxMediator::OnLoaded(Format& format, const AdEvent& event) {
  // A load takes one answer; later events of the unit no longer reach these handlers.
  format.LoadHandlers.Clear();
  // A success starts the delays over, so the next failure does not inherit the long wait of
  // earlier ones.
  format.Backoff.Reset();
  if (!format.Loader) return;
  const CompletionSource<AdLoadResult> loader = *format.Loader;
  if (_mediatorState.Value() == MediatorState::Disabled) {
    loader.TrySetResult(AdLoadResult::Canceled());
    return;
  }
  // Stored before the check, since IsReady needs it, and taken back below if the library has no ad
  // after all.
  format.Info = event.Info;
  if (!IsReady(format)) {
    LogError(fmt::format("{}SDK said that video is loaded but it still unavailable to show", format.Prefix));
    format.Info.reset();
    loader.TrySetResult(AdLoadResult::MediatorError(std::string(TextsOf(format.Kind).LoadedButNotReady)));
    return;
  }
  loader.TrySetResult(AdLoadResult::Ready(GetImpression(*format.Info)));
}

void MaxMediator::OnLoadFailed(Format& format, const AdEvent& event) {
  format.LoadHandlers.Clear();
  LogError(fmt::format("{}{}{}. Error: {}", format.Prefix, TextsOf(format.Kind).CannotLoad, format.UnitId,
                       event.Error.Message));
  // Completed before the retry is scheduled: LoadVideo begins a new load only once the former
  // source is complete.
  if (format.Loader) format.Loader->TrySetResult(AdLoadResult::MediatorError(event.Error.ToString()));
  RetryLoad(format.Kind).Forget();
}

Task<> MaxMediator::RetryLoad(AdFormat kind) {
  Format& format = FormatOf(kind);
  const CancellationSource retry;
  // Kept in the format so that LoadBody can cut the delay short when somebody else asks for a load
  // first.
  format.Retry = retry;
  // The backoff counts in milliseconds and Delay in seconds: 2500 becomes 2.5. The cast comes
  // before the division, which would otherwise drop the fraction.
  const auto delay = static_cast<float>(format.Backoff.NextDelay()) / 1000;
  if (!co_await Delay(delay, Clock::Scaled, retry.Token()).UnlessCanceled()) co_return;
  // During the delay another caller may have loaded an ad or begun to. Then there is nothing left
  // to do.
  if (!IsReady(format) && (!format.Loader || format.Loader->IsCompleted())) LoadVideo(format).Forget();
}

// Shows

Task<AdShowResult> MaxMediator::ShowRewardedVideoAsync(std::string placement, ShowCallbacks callbacks) {
  return ShowVideo(AdFormat::Rewarded, std::move(placement), std::move(callbacks));
}

Task<AdShowResult> MaxMediator::ShowInterVideoAsync(std::string placement, ShowCallbacks callbacks) {
  return ShowVideo(AdFormat::Interstitial, std::move(placement), std::move(callbacks));
}

Task<AdShowResult> MaxMediator::ShowVideo(AdFormat kind, std::string placement, ShowCallbacks callbacks) {
  Format& format = FormatOf(kind);
  if (format.UnitId.empty()) co_return AdShowResult::MediatorError(std::string(TextsOf(kind).EmptyUnit));
  // Does not wait for an ad: it starts a load for a later call and answers at once.
  if (!IsReady(format)) {
    LoadVideo(format).Forget();
    co_return AdShowResult::NotReady();
  }
  // A show clears the ad's details at its start, so this line is reached with a show running only
  // if the next ad has loaded meanwhile.
  if (format.Shower) co_return AdShowResult::AlreadyShowing();

  // Shared between this coroutine and the event handler, which writes the result that is returned
  // at the end.
  const auto show = std::make_shared<Show>(Show{.Kind = kind, .Callbacks = std::move(callbacks)});
  format.Info.reset();
  // Set before the first wait, so a call that comes during the show can see it.
  format.Shower = show->Shower;
  if (_profile.SkipAds.Value()) {
    co_await SimulateShow(show);
    co_return show->Result;
  }

  // Set again before every show, because the player may have changed the sound since the start.
  _sdk.SetMuted(IsMuted());
  // Subscribed before the ad is shown, so that its first events are not lost.
  Disposable handlers = _sdk.Events().Subscribe([this, show, unit = format.UnitId](const AdEvent& event) {
    if (event.Format == show->Kind && event.AdUnitId == unit) OnShowEvent(show, event);
  });
  co_await ApplicationHelper::CallAndWaitForApplicationRestore(
      [this, kind, unit = format.UnitId, placement] { _sdk.Show(kind, unit, placement); });
  // The app's return does not tell how the ad ended. That comes with Hidden or DisplayFailed,
  // which completes this source, while a cancellation by Terminate replaces whatever was gathered
  // so far.
  if (!co_await show->Shower.GetTask().UnlessCanceled()) show->Result = AdShowResult::Canceled();
  handlers.Dispose();
  // Frees the format first, then starts on the next ad before the caller gets the result.
  FormatOf(kind).Shower.reset();
  LoadVideo(FormatOf(kind)).Forget();
  co_return show->Result;
}

// Sends a made-up Displayed and a made-up Hidden through OnShowEvent, a frame apart, so the
// callback and the impression take the same path as in a show by the library.
Task<> MaxMediator::SimulateShow(std::shared_ptr<Show> show) {
  Format& format = FormatOf(show->Kind);
  const std::string label(TextsOf(show->Kind).DebugLabel);
  show->Result.Displayed = true;
  OnShowEvent(show, {.What = AdEvent::Kind::Displayed,
                     .Format = show->Kind,
                     .AdUnitId = format.UnitId,
                     .Info = CreateDebugAdInfo(format.UnitId, label + "-Displayed")});
  co_await NextFrame();
  OnShowEvent(show, {.What = AdEvent::Kind::Hidden,
                     .Format = show->Kind,
                     .AdUnitId = format.UnitId,
                     .Info = CreateDebugAdInfo(format.UnitId, label + "-Hidden")});
  co_await NextFrame();
  co_await show->Shower.GetTask().UnlessCanceled();
  FormatOf(show->Kind).Shower.reset();
}

void MaxMediator::OnShowEvent(const std::shared_ptr<Show>& show, const AdEvent& event) {
  AdShowResult& result = show->Result;
  switch (event.What) {
    case AdEvent::Kind::Displayed:
      result.Displayed = true;
      if (show->Callbacks.Displayed) show->Callbacks.Displayed(GetImpression(event.Info));
      break;
    case AdEvent::Kind::Clicked:
      if (show->Callbacks.Clicked) show->Callbacks.Clicked(GetImpression(event.Info));
      break;
    case AdEvent::Kind::ReceivedReward:
      // A rewarded video counts as shown when the reward arrives, not when it closes. An
      // interstitial has no reward and counts when it is hidden.
      if (show->Kind == AdFormat::Rewarded) result.State = AdShowState::Showed;
      break;
    case AdEvent::Kind::Hidden:
      if (show->Kind == AdFormat::Interstitial) result.State = AdShowState::Showed;
      result.Impression = GetImpression(event.Info);
      // Ends the wait in ShowVideo. The impression is stored before it, because the waiting code
      // may read the result straight away.
      show->Shower.TrySetResult();
      break;
    case AdEvent::Kind::DisplayFailed:
      LogError(fmt::format("Failed to show {} with id {}", FormatOf(show->Kind).Name, event.AdUnitId));
      // Replaces the whole result, including what an earlier event had set.
      result = AdShowResult::MediatorError(event.Error.ToString());
      show->Shower.TrySetResult();
      break;
    // Load events of the same unit also pass through here and do not concern the show.
    default:
      break;
  }
}

// Banner

int MaxMediator::BannerHeight() const {
  const float points = _tovrikConfig.BannerBackgroundAdditionalHeight + (_isTablet ? 90.f : 50.f);
  // A density of 3, a phone and 10 extra points give 3 * (10 + 50) = 180 pixels. Fractions are cut
  // off: 131.25 becomes 131.
  return static_cast<int>(std::trunc(_screenDensity * points));
}

Color MaxMediator::BannerBackgroundColor() const { return _config.BannerBackgroundColor; }
void MaxMediator::SetBannerBackgroundColor(Color color) { _config.BannerBackgroundColor = color; }
Color MaxMediator::BannerCloseColor() const { return _config.BannerCloseColor; }

// Guards add up: with two held the count is 2, and the banner may return once both are disposed.
Disposable MaxMediator::TemporaryDisableBanner() { return DisposableCounter(_bannerDeactivations); }

void MaxMediator::InitializeBanner() {
  AddDisposer(_network.Reachability().Changes().Subscribe([this](NetworkService::NetworkState) { RefreshBanner(); }));
  AddDisposer(_mediatorState.Changes().Subscribe([this](MediatorState) { RefreshBanner(); }));
  AddDisposer(_bannerRequired.Changes().Subscribe([this](bool) { RefreshBanner(); }));
  // Waits a frame, so a guard dropped and another taken at once cause no flicker: the count goes
  // from 1 to 0 and back to 1, and the refresh sees 1.
  AddDisposer(_bannerDeactivations.Changes().Subscribe([this](int) { RefreshBannerNextFrame().Forget(); }));
}

Task<> MaxMediator::RefreshBannerNextFrame() {
  co_await NextFrame();
  RefreshBanner();
}

void MaxMediator::RefreshBanner() {
  // Nothing is lost by returning early, as the change to Working calls this method again.
  if (_mediatorState.Value() != MediatorState::Working) return;
  // A player who bought the end of adverts never gets the banner back, whatever the filter says.
  const bool asked = _bannerRequired.Value() && _bannerDeactivations.Value() <= 0 &&
                     !_wallet.NonConsumables.Get(NonConsumableType::NoAds).Value();
  // The filter is asked only when everything else speaks for the banner. Without a filter nothing
  // is vetoed.
  const bool vetoed = asked && _bannerFilter && !_bannerFilter->IsBannerAllowed();
  if (vetoed) Log(fmt::format("The banner filter {} keeps the banner hidden", _bannerFilter->FilterName()));
  const bool wanted = asked && !vetoed;
  // ShowBanner creates a new banner on each call, so a refresh that changes nothing must stop
  // here.
  if (wanted == _bannerActive.Value()) return;
  if (wanted) {
    // The active flag stays false, so the next change of the network tries again.
    if (!_network.IsNetworkReachable()) return;
    ShowBanner();
  } else {
    HideBanner();
  }
  // Set after the library has been told, so subscribers hear of a step already taken. In the
  // editor nothing is shown, yet the flag still follows the wish.
  _bannerActive.Set(wanted);
}

void MaxMediator::ShowBanner() {
  if (InEditor() || _bannerAdUnitId.empty()) return;
  _bannerHandlers.Clear();
  // In place before the banner is created, so its first load is reported too.
  _bannerHandlers += _sdk.Events().Subscribe([this](const AdEvent& event) {
    if (event.Format != AdFormat::Banner || event.AdUnitId != _bannerAdUnitId) return;
    switch (event.What) {
      case AdEvent::Kind::Clicked:
        _onBannerClicked.OnNext(GetImpression(event.Info));
        break;
      case AdEvent::Kind::Loaded:
        _onBannerEvent.OnNext({.State = AdShowState::Showed, .Impression = GetImpression(event.Info)});
        break;
      case AdEvent::Kind::LoadFailed:
        LogError(fmt::format("Banner with id {} failed to display:\n{}", event.AdUnitId, event.Error.ToString()));
        _onBannerEvent.OnNext(AdShowResult::MediatorError(
            fmt::format("Failed to display banner. ErrorCode: {} for adUnitId {}", event.Error.Code, _bannerAdUnitId)));
        break;
      default:
        break;
    }
  });
  _sdk.CreateBanner(_bannerAdUnitId);
  _sdk.SetBannerExtraParameter(_bannerAdUnitId, "adaptive_banner", "false");
  // Transparent, which leaves the colour to the strip that the game draws itself.
  _sdk.SetBannerBackgroundColor(_bannerAdUnitId, {0, 0, 0, 0});
  _sdk.ShowBanner(_bannerAdUnitId);
}

void MaxMediator::HideBanner() {
  if (InEditor() || _bannerAdUnitId.empty()) return;
  _sdk.HideBanner(_bannerAdUnitId);
  // Destroyed and not just hidden, because the next ShowBanner creates the banner from new.
  _sdk.DestroyBanner(_bannerAdUnitId);
  _bannerHandlers.Clear();
}

}  // namespace Kelvane::Core
