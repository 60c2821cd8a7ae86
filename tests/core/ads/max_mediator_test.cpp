/*
 * Drives a `MaxMediator` through its start, loads, shows and banner against a scripted ad library,
 * checking both the answers callers get and the calls that reach the library. A test calls the
 * mediator, lets the fake answer through `Start`, `Send` or `Fill`, advances time or frames where
 * needed, then reads the results. The mediator must be started before the fake's `Start`, because
 * its set-up hands over the callback that the fake runs. Taking the recorded calls empties the
 * record, so a check covers only what happened since the last taking.
 */
#include "core/ads/max_mediator.hpp"

#include "core/ads/ad_loading.hpp"
#include "core/ads/banner_filter.hpp"
#include "core/ads/max_mediator_config.hpp"
#include "core/attribution/ad_revenue.hpp"
#include "core/attribution/attribution_config.hpp"
#include "core/common/build_info.hpp"
#include "core/common/user_info.hpp"
#include "core/config/common_config.hpp"
#include "core/config/remote_config_service.hpp"
#include "core/marketing/tovrik_config.hpp"
#include "core/network/network_service.hpp"
#include "core/profile/common_profile.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/async/waits.hpp"
#include "tests/support/host_test.hpp"

namespace Kelvane::Core {
namespace {

using testing::ElementsAre;
using Kind = AdEvent::Kind;

/// A mediation library that answers when the test says so, and notes what it was asked.
class FakeSdk final : public IMediationSdk, public IHeaderBidding {
 public:
  void SetVerboseLogging(bool verbose) override { Verbose = verbose; }
  void SetSdkKey(const std::string&) override {}
  void SetUserId(const std::string&) override {}
  void SetMuted(bool muted) override { Muted = muted; }
  void SetExtraParameter(const std::string&, const std::string&) override {}
  void SetHasUserConsent(bool consent) override { Consent = consent; }
  void SetTargetingKeywords(std::optional<std::vector<std::string>>) override {}
  // Keeps the callback without running it, so the mediator stays in `Initializing` until the test
  // calls `Start`. Another mediator that initializes the same fake replaces the callback, and
  // `Start` then answers the newer one.
  void Initialize(std::function<void(MediationConfiguration)> initialized) override {
    ++Initializations;
    _initialized = std::move(initialized);
  }
  // Stays false even after `Start`, so the callback is what tells the mediator that the library is
  // up.
  bool IsInitialized() const override { return false; }
  bool IsTablet() const override { return Tablet; }
  float ScreenDensity() const override { return Density; }
  // Notes the unit and the key but drops the value; the key is enough to tell a bid's response
  // from its error.
  void SetLocalExtraParameter(const std::string& unit, const std::string& key, const std::string&) override {
    Calls.push_back("extra " + unit + " " + key);
  }
  Observable<AdEvent> Events() const override { return _events; }
  void Load(AdFormat format, const std::string& unit) override { Calls.push_back("load " + Name(format) + " " + unit); }
  // Answers from `Ready`, independently of the events, so a test can report a load while the video
  // still cannot show.
  bool IsReady(AdFormat format, const std::string&) const override { return Ready.contains(format); }
  // Uses up the filled ad: the format has to be filled again before `IsReady` allows a second
  // show.
  void Show(AdFormat format, const std::string&, const std::string& placement) override {
    Calls.push_back("show " + Name(format) + " " + placement);
    Ready.erase(format);
  }
  void CreateBanner(const std::string&) override { Calls.push_back("create banner"); }
  void SetBannerExtraParameter(const std::string&, const std::string&, const std::string&) override {}
  void SetBannerBackgroundColor(const std::string&, Color) override {}
  void ShowBanner(const std::string&) override { Calls.push_back("show banner"); }
  void HideBanner(const std::string&) override { Calls.push_back("hide banner"); }
  void DestroyBanner(const std::string&) override {}
  void ShowDebugger() override {}

  // The header bidding's overload, unlike the one with a callback above. The four set-up calls
  // share one counter because the tests ask only whether any of them came.
  void Initialize(const std::string&) override { ++PrebidSetUps; }
  void UseMediation() override { ++PrebidSetUps; }
  void SetLogging(bool) override { ++PrebidSetUps; }
  void SetTestMode(bool) override { ++PrebidSetUps; }
  // Succeeds before it returns, while the video request below fails in the same way. One start
  // thus covers both outcomes of a bid.
  void RequestBanner(int width, int height, const std::string& slot, Callbacks callbacks) override {
    Calls.push_back(fmt::format("bid banner {}x{} {}", width, height, slot));
    callbacks.Succeeded("bid");
  }
  void RequestVideo(int width, int height, const std::string& slot, Callbacks callbacks) override {
    Calls.push_back(fmt::format("bid video {}x{} {}", width, height, slot));
    callbacks.Failed("none");
  }
  std::string ResponseKey() const override { return "response"; }
  std::string ErrorKey() const override { return "error"; }

  // Tells only rewarded from the rest; a banner would come out as "inter".
  static std::string Name(AdFormat format) { return format == AdFormat::Rewarded ? "rewarded" : "inter"; }
  // Runs the callback that `Initialize` kept. Before the mediator has called that, the function is
  // empty and calling it throws `std::bad_function_call`.
  void Start(std::string country = "DE") { _initialized({.CountryCode = std::move(country)}); }
  /// Sends a callback for the format's unit.
  void Send(Kind what, AdFormat format, std::string network = "net") {
    // These ids repeat the ones the fixture writes into the config, and have to change together
    // with them. The info and the error are filled in for every kind of event, so the 204 on a
    // `Loaded` event has no meaning.
    const std::string unit = format == AdFormat::Rewarded ? "rv" : format == AdFormat::Banner ? "bn" : "iv";
    _events.OnNext({.What = what,
                    .Format = format,
                    .AdUnitId = unit,
                    .Info = {.AdUnitId = unit, .NetworkName = network},
                    .Error = {.Code = 204, .Message = "No fill"}});
  }
  void Fill(AdFormat format) {
    // Readiness comes before the event, because the mediator checks it while handling `Loaded`; in
    // the other order the load would end as unavailable to show.
    Ready.insert(format);
    Send(Kind::Loaded, format);
  }
  std::vector<std::string> TakeCalls() { return std::exchange(Calls, {}); }

  std::set<AdFormat> Ready;
  std::vector<std::string> Calls;
  int Initializations = 0;
  /// Calls that set the header bidding up.
  int PrebidSetUps = 0;
  bool Muted = false;
  bool Consent = false;
  bool Verbose = false;
  bool Tablet = false;
  float Density = 2.625f;

 private:
  std::function<void(MediationConfiguration)> _initialized;
  Subject<AdEvent> _events;
};

// Lets a test open and close the banner through `Allowed`. The tests call `RefreshBanner` after a
// change, which makes the mediator ask the filter again.
class Filter final : public IBannerAdFilter {
 public:
  std::string FilterName() const override { return "test"; }
  bool IsBannerAllowed() override { return Allowed; }
  bool Allowed = true;
};

// Members are built in the order of their declaration, so what the mediator is handed exists
// before it does; keep `_mediator` last. Tests that make further mediators share the same config,
// wallet and fake library with it.
class MaxMediatorTest : public HostTest {
 protected:
  // Runs after `_mediator` has been constructed, so the ids set here count only because the
  // mediator reads the config later. For the same reason a test may still change `_config` before
  // the start.
  MaxMediatorTest() {
    _config.BannerAdUnitIdGPS = "bn";
    _config.InterAdUnitIdGPS = "iv";
    _config.RewardAdUnitIdGPS = "rv";
    _config.PrebidAppIdAndroid = "app";
    _config.PrebidInterAndroid = "slot-iv";
    _config.PrebidBannerPhoneAndroid = "slot-bn";
    _userInfo.Id = "player";
    _network->Load().Forget();
  }

  /// Starts the mediator and brings it to `Working`, both formats asked for once.
  void StartWorking() {
    // With the network there, loading gets as far as the library's `Initialize` without a frame
    // passing, so the fake can answer on the next line.
    Start();
    _sdk.Start();
    // A failed ASSERT leaves only this helper, and the test itself goes on. The calls made by the
    // start are then dropped, so the test begins with an empty record but with both preloads still
    // pending.
    ASSERT_EQ(_mediator->State().Value(), MaxMediator::MediatorState::Working);
    _sdk.TakeCalls();
  }
  void Start() { _mediator->Load().Forget(); }

  /// Loads the format and makes it ready.
  void MakeReady(AdFormat format) {
    (format == AdFormat::Rewarded ? _mediator->LoadRewardVideoAsync() : _mediator->LoadInterVideoAsync()).Forget();
    _sdk.Fill(format);
    _sdk.TakeCalls();
  }

  CommonConfig _commonConfig;
  CommonProfile _profile;
  RemoteConfigService _remote{nullptr, {}};
  std::shared_ptr<Wallet> _wallet =
      std::make_shared<Wallet>(_commonConfig, _profile, _remote, std::vector<WalletEnumeration*>());
  MaxMediatorConfig _config;
  UserInfo _userInfo{nullptr, nullptr};
  std::shared_ptr<NetworkService> _network = std::make_shared<NetworkService>();
  Filter _filter;
  // Plays both the mediation library and the header bidding, hence its two places among the
  // mediator's arguments.
  FakeSdk _sdk;
  TovrikConfig _tovrikConfig;
  std::shared_ptr<MaxMediator> _mediator = std::make_shared<MaxMediator>(
      *_wallet, _profile, _config, _userInfo, *_network, &_filter, _sdk, _sdk, _tovrikConfig);
};

TEST_F(MaxMediatorTest, StartsWhenTheNetworkComesAndThenPreloadsBothFormats) {
  _host.SetNetworkReachable(false);
  RunSeconds(1);
  Start();
  // The qualifier reaches the service's own state, which the mediator's `State()` hides. The
  // service is already `Ready` while the library is still unasked, so a missing network does not
  // hold up the app's loading.
  EXPECT_EQ(_mediator->Service::State(), ServiceState::Ready);
  EXPECT_EQ(_mediator->State().Value(), MaxMediator::MediatorState::WaitingForNetwork);
  RunSeconds(3);
  EXPECT_EQ(_sdk.Initializations, 0);

  _host.SetNetworkReachable(true);
  RunSeconds(1.1f);
  EXPECT_EQ(_mediator->State().Value(), MaxMediator::MediatorState::Initializing);
  // Both bids are settled while the library is still initializing: the failed video bid leaves its
  // error on iv, the successful banner bid its response on bn. No ad load may go out before the
  // library has answered.
  EXPECT_THAT(_sdk.TakeCalls(), ElementsAre("bid video 320x480 slot-iv", "extra iv error", "bid banner 320x50 slot-bn",
                                            "extra bn response"));
  EXPECT_GT(_sdk.PrebidSetUps, 0);

  _sdk.Start("FR");
  EXPECT_EQ(_mediator->State().Value(), MaxMediator::MediatorState::Working);
  EXPECT_EQ(_mediator->Configuration().CountryCode, "FR");
  EXPECT_EQ(_userInfo.CountryCode.Value(), "FR");
  EXPECT_THAT(_sdk.TakeCalls(), ElementsAre("load rewarded rv", "load inter iv"));
}

TEST_F(MaxMediatorTest, ConsentAndMusicReachTheLibrary) {
  // Both values are set before the start, so the mediator has to pass on the present state and not
  // just later changes. The `Declined` below then has to reach the library with no frame run.
  _profile.Gdpr.Set(GdprState::Applied);
  _profile.Music.Set(AudioState::TemporaryMuted);
  Start();
  EXPECT_TRUE(_sdk.Consent);
  EXPECT_TRUE(_sdk.Muted);
  _profile.Gdpr.Set(GdprState::Declined);
  EXPECT_FALSE(_sdk.Consent);
}

TEST_F(MaxMediatorTest, TerminatingCancelsWhatWaitsForTheLibrary) {
  Start();
  // One wait goes through the `AdsMediator` helper with a limit of 10 seconds, the other straight
  // to the mediator. The library never answers here, so only `Dispose` can end them, and it has to
  // do so within two frames.
  const Task<AdLoadResult> waiting = AdsMediator::LoadRewardVideoAsync(*_mediator, 10);
  const Task<AdLoadResult> own = _mediator->LoadInterVideoAsync();
  _mediator->Dispose();
  EXPECT_EQ(_mediator->State().Value(), MaxMediator::MediatorState::Disabled);
  RunFrames(2);
  EXPECT_EQ(waiting.Result().State, AdLoadState::Canceled);
  EXPECT_EQ(own.Result().State, AdLoadState::Canceled);
  EXPECT_EQ(_sdk.Initializations, 1);
}

TEST_F(MaxMediatorTest, CallersShareOnePendingLoadAndAReadyVideoAnswersAtOnce) {
  StartWorking();
  // The start has left a preload pending for this format, so both callers join it and the library
  // gets no new request. One fill then completes both with the same impression.
  const Task<AdLoadResult> first = _mediator->LoadRewardVideoAsync();
  const Task<AdLoadResult> second = _mediator->LoadRewardVideoAsync();
  EXPECT_THAT(_sdk.TakeCalls(), testing::IsEmpty());
  _sdk.Fill(AdFormat::Rewarded);
  EXPECT_EQ(first.Result().State, AdLoadState::Loaded);
  EXPECT_EQ(second.Result().Impression, first.Result().Impression);
  EXPECT_EQ(first.Result().Impression->Network, "net");
  EXPECT_TRUE(_mediator->IsRewardedVideoReady());
  // The fill has not been shown yet, so a further caller is given the same ready video without
  // another load.
  EXPECT_EQ(_mediator->LoadRewardVideoAsync().Result().State, AdLoadState::Loaded);
  EXPECT_THAT(_sdk.TakeCalls(), testing::IsEmpty());
}

TEST_F(MaxMediatorTest, AnEmptyUnitAnswersAtOnce) {
  // Cleared before the start, so the preload meets the empty id as well. Both results below are
  // read with no frame run: the answer has to be complete when the call returns, or a caller would
  // wait for a library that was never asked.
  _config.RewardAdUnitIdGPS.clear();
  StartWorking();
  const AdLoadResult load = _mediator->LoadRewardVideoAsync().Result();
  EXPECT_EQ(load.ToString(), "MediatorError; Error=RewardAdUnitId is empty;");
  const AdShowResult show = _mediator->ShowRewardedVideoAsync("x", {}).Result();
  EXPECT_EQ(show.ToString(), "MediatorError; Error=RewardAdUnitId is empty;");
}

TEST_F(MaxMediatorTest, FailedLoadsRetryOnTheBackOffAndAskingSkipsIt) {
  StartWorking();
  // Fails the pending load and takes the single error it logs. Taking it also clears the list, so
  // the next failure is checked against its own message alone.
  const auto fail = [&] {
    _sdk.Send(Kind::LoadFailed, AdFormat::Interstitial);
    EXPECT_THAT(TakeErrors(),
                ElementsAre(testing::HasSubstr("InterVideo - Can't load interstitial video iv. Error: No fill")));
  };
  // Brackets the retry within 0.05 seconds on either side. For 0.5 that means silence up to 0.45
  // and exactly one load by 0.55; a retry that came early or twice would fail the check.
  const auto reloadsAfter = [&](float seconds) {
    RunSeconds(seconds - 0.05f);
    EXPECT_THAT(_sdk.TakeCalls(), testing::IsEmpty()) << seconds;
    RunSeconds(0.1f);
    EXPECT_THAT(_sdk.TakeCalls(), ElementsAre("load inter iv")) << seconds;
  };
  const Task<AdLoadResult> asked = _mediator->LoadInterVideoAsync();
  fail();
  // The caller hears of the failure at once and is not kept waiting for the retry, which goes on
  // in the background with growing delays: 0.5, 1.5, then 3.5 seconds.
  EXPECT_EQ(asked.Result().State, AdLoadState::MediatorError);
  reloadsAfter(0.5f);
  fail();
  reloadsAfter(1.5f);
  fail();
  reloadsAfter(3.5f);
  _sdk.Fill(AdFormat::Interstitial);

  // A success starts the delays again; a request while a retry waits loads at once and drops the retry.
  _sdk.Ready.clear();
  _mediator->LoadInterVideoAsync().Forget();
  _sdk.TakeCalls();
  fail();
  // Stops short of the 0.5 second retry. The request then loads by itself, and the further second
  // passes the moment at which the old retry was due, so a retry left alive would show up as a
  // second load.
  RunSeconds(0.2f);
  _mediator->LoadInterVideoAsync().Forget();
  EXPECT_THAT(_sdk.TakeCalls(), ElementsAre("load inter iv"));
  RunSeconds(1);
  EXPECT_THAT(_sdk.TakeCalls(), testing::IsEmpty());
}

TEST_F(MaxMediatorTest, ALoadedVideoThatCannotShowIsAnErrorWithoutRetry) {
  StartWorking();
  const Task<AdLoadResult> load = _mediator->LoadRewardVideoAsync();
  // Uses `Send` and not `Fill`, so the library reports a load while `IsReady` stays false.
  _sdk.Send(Kind::Loaded, AdFormat::Rewarded);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("still unavailable to show")));
  EXPECT_EQ(load.Result().Error, "LoadRewardVideoAsync failed - video still not ready to show");
  // Far longer than the 3.5 seconds that the third failed load waits in the test above, so the
  // silence shows that this kind of failure schedules no retry.
  RunSeconds(70);
  EXPECT_THAT(_sdk.TakeCalls(), testing::IsEmpty());
}

TEST_F(MaxMediatorTest, ShowsEndByWhatTheLibraryReported) {
  // One run of a show: the events the library sends, and the result they must lead to. `Displayed`
  // and `Impression` describe the result, not whether the caller's callback ran.
  struct Case {
    AdFormat Format;
    std::vector<Kind> Events;
    AdShowState State;
    bool Displayed;
    bool Impression;
  };
  // A rewarded video hidden without `ReceivedReward` ends as `Closed`, with it as `Showed`; an
  // interstitial needs no reward to count as `Showed`. In the last case the failure overrides the
  // display reported before it, so the result has neither the flag nor an impression.
  for (const Case& test : std::initializer_list<Case>{
           {AdFormat::Rewarded, {Kind::Displayed, Kind::Hidden}, AdShowState::Closed, true, true},
           {AdFormat::Rewarded, {Kind::Displayed, Kind::ReceivedReward, Kind::Hidden}, AdShowState::Showed, true, true},
           {AdFormat::Interstitial, {Kind::Displayed, Kind::Hidden}, AdShowState::Showed, true, true},
           {AdFormat::Interstitial, {Kind::Displayed, Kind::DisplayFailed}, AdShowState::MediatorError, false, false},
       }) {
    SCOPED_TRACE(testing::PrintToString(test.Events.size()) + " events, " + FakeSdk::Name(test.Format));
    StartWorking();
    MakeReady(test.Format);
    int displayed = 0;
    // The callback refers to the local counter, so the show has to finish inside this pass of the
    // loop.
    const IAdsMediator::ShowCallbacks callbacks{.Displayed = [&](const AdImpression&) { ++displayed; }};
    const Task<AdShowResult> show = test.Format == AdFormat::Rewarded
                                        ? _mediator->ShowRewardedVideoAsync("spot", callbacks)
                                        : _mediator->ShowInterVideoAsync("spot", callbacks);
    for (const Kind event : test.Events) _sdk.Send(event, test.Format);
    // Gives the result time to arrive after the last event; reading it straight away could find
    // the task unfinished.
    RunSeconds(0.6f);
    ASSERT_TRUE(show.IsCompleted());
    EXPECT_EQ(show.Result().State, test.State);
    EXPECT_EQ(show.Result().Displayed, test.Displayed);
    EXPECT_EQ(show.Result().Impression != nullptr, test.Impression);
    // Holds for the failed display too: the callback runs when `Displayed` arrives, before the
    // later failure is known. A caller may therefore see its callback and still get `Displayed` as
    // false in the result.
    EXPECT_EQ(displayed, 1);
    // Whatever the end, the format loads again.
    const std::string reload =
        "load " + FakeSdk::Name(test.Format) + (test.Format == AdFormat::Rewarded ? " rv" : " iv");
    EXPECT_THAT(_sdk.TakeCalls(), testing::Contains(reload));
    // Drops the error of the failed display so that it does not carry over into later checks.
    TakeErrors();
    // The old mediator goes before the next is built, since both would listen to the same fake and
    // answer its events twice.
    _mediator->Dispose();
    _mediator = std::make_shared<MaxMediator>(*_wallet, _profile, _config, _userInfo, *_network, &_filter, _sdk, _sdk,
                                              _tovrikConfig);
  }
}

TEST_F(MaxMediatorTest, ASecondShowOfAFormatWaitsItsTurn) {
  StartWorking();
  // The preload is still pending, so the show is refused at once and nothing is left waiting for
  // the fill below.
  const Task<AdShowResult> notReady = _mediator->ShowInterVideoAsync("spot", {});
  EXPECT_EQ(notReady.Result().ToString(), "NotReady; Error=Ads mediator is not ready yet;");
  _sdk.Fill(AdFormat::Interstitial);
  const Task<AdShowResult> first = _mediator->ShowInterVideoAsync("spot", {});
  // A second interstitial is made ready while the first still shows. The refusal that follows is
  // therefore due to the running show and not to a missing ad: it comes at once as
  // `AlreadyShowing`, and the call is not queued.
  MakeReady(AdFormat::Interstitial);
  EXPECT_EQ(_mediator->ShowInterVideoAsync("spot", {}).Result().State, AdShowState::AlreadyShowing);
  // Without a `Displayed` event before it, `Hidden` alone is still enough to end an interstitial
  // as `Showed`.
  _sdk.Send(Kind::Hidden, AdFormat::Interstitial);
  RunSeconds(0.6f);
  EXPECT_EQ(first.Result().State, AdShowState::Showed);
}

TEST_F(MaxMediatorTest, SkippedAdsPlayASimulatedShowInTwoFrames) {
  StartWorking();
  _profile.SkipAds.Set(true);
  // Real videos are ready in both formats, so the empty record at the end proves that the setting
  // kept the shows from the library, and not a lack of ads.
  MakeReady(AdFormat::Interstitial);
  MakeReady(AdFormat::Rewarded);
  std::vector<std::string> networks;
  const IAdsMediator::ShowCallbacks callbacks{
      .Displayed = [&](const AdImpression& shown) { networks.push_back(shown->Network); }};
  const Task<AdShowResult> inter = _mediator->ShowInterVideoAsync("debug", callbacks);
  const Task<AdShowResult> rewarded = _mediator->ShowRewardedVideoAsync("debug", callbacks);
  RunFrames(2);
  EXPECT_EQ(inter.Result().State, AdShowState::Showed);
  // The simulated show makes up separate impressions for its two steps: the callback gets the
  // "Displayed" one, the result the "Hidden" one. The rewarded show ends as `Closed`, so skipping
  // ads does not count as a reward.
  EXPECT_EQ(inter.Result().Impression->Network, "IV-Hidden-DebugMenu");
  EXPECT_EQ(rewarded.Result().State, AdShowState::Closed);
  EXPECT_TRUE(rewarded.Result().Displayed);
  EXPECT_THAT(networks, ElementsAre("IV-Displayed-DebugMenu", "RV-Displayed-DebugMenu"));
  EXPECT_THAT(_sdk.TakeCalls(), testing::IsEmpty());
}

TEST_F(MaxMediatorTest, AWaitedLoadTimesOutWhileFramesRunAndStopsOnTheCallersToken) {
  StartWorking();
  // Every attempt fails at once without a unit: the wait must still give each frame back.
  _config.RewardAdUnitIdGPS.clear();
  std::shared_ptr<MaxMediator> noUnit = std::make_shared<MaxMediator>(*_wallet, _profile, _config, _userInfo, *_network,
                                                                      &_filter, _sdk, _sdk, _tovrikConfig);
  noUnit->Load().Forget();
  const Task<AdLoadResult> timedOut = AdsMediator::LoadRewardVideoAsync(*noUnit, 5);
  // Checks the limit of 5 seconds from both sides: still open at 4.9, ended by 5.1. If the instant
  // failures kept the wait from giving frames back, this call would not return.
  RunSeconds(4.9f);
  EXPECT_FALSE(timedOut.IsCompleted());
  RunSeconds(0.2f);
  EXPECT_EQ(timedOut.Result().ToString(), "Timeout; Error=Ad wasn't loaded during 5 seconds;");

  CancellationSource caller;
  // The waits from here on use interstitials, whose id is still set. Cancelling after 1 of 5
  // seconds must give `Canceled` by the next frame, well before the limit could give `Timeout`.
  const Task<AdLoadResult> canceled = AdsMediator::LoadInterVideoAsync(*_mediator, 5, caller.Token());
  RunSeconds(1);
  caller.Cancel();
  RunFrames(1);
  EXPECT_EQ(canceled.Result().State, AdLoadState::Canceled);

  // A new wait on the same mediator still works after the cancelled one: the caller's token ended
  // that wait, not the mediator.
  const Task<AdLoadResult> loaded = AdsMediator::LoadInterVideoAsync(*_mediator, 5);
  RunSeconds(1);
  _sdk.TakeCalls();
  _sdk.Fill(AdFormat::Interstitial);
  RunFrames(1);
  EXPECT_EQ(loaded.Result().State, AdLoadState::Loaded);
  noUnit->Dispose();
}

TEST_F(MaxMediatorTest, InTheEditorAsksForNoPreBidsLeavesTheBannerAloneAndKeepsQuietUnlessAsked) {
  TemporaryFolder data;
  // A second host in editor mode, kept for the length of the test; the folder is declared first so
  // that it outlives the host.
  Host editor({.DataFolder = data.Path(), .Editor = true});
  // The banner is wished for before the start, yet the calls below hold only the two video loads.
  // Neither a refresh nor buying off the adverts reaches the library's banner either.
  _mediator->IsBannerRequired().Set(true);
  Start();
  _sdk.Start();
  EXPECT_EQ(_mediator->State().Value(), MaxMediator::MediatorState::Working);
  EXPECT_THAT(_sdk.TakeCalls(), ElementsAre("load rewarded rv", "load inter iv"));
  EXPECT_EQ(_sdk.PrebidSetUps, 0);
  EXPECT_FALSE(_sdk.Verbose);
  _mediator->RefreshBanner();
  _wallet->NonConsumables.Change(NonConsumableType::NoAds, true);
  EXPECT_THAT(_sdk.TakeCalls(), testing::IsEmpty());

  _config.EnableLogging = true;
  const auto logging = std::make_shared<MaxMediator>(*_wallet, _profile, _config, _userInfo, *_network, &_filter, _sdk,
                                                     _sdk, _tovrikConfig);
  logging->Load().Forget();
  // The flag alone is not enough: the library turns verbose only in a development build. Comparing
  // with `IsDevelopment` keeps the check valid for either kind of build.
  EXPECT_EQ(_sdk.Verbose, BuildInfo::IsDevelopment());
}

TEST_F(MaxMediatorTest, AFilterThatKeepsTheBannerHiddenIsNamedWhereTheMediatorLogs) {
  TemporaryFolder data;
  Host editor({.DataFolder = data.Path(), .Editor = true});
  std::vector<std::string> lines;
  // The hook lasts as long as this object, and is set before the start so that no line of the
  // mediator is missed.
  const Disposable hook = Log::AddHook([&](LogChannel, std::string_view line) { lines.emplace_back(line); });
  _config.EnableLogging = true;
  _mediator->IsBannerRequired().Set(true);
  StartWorking();
  _filter.Allowed = false;
  // The line is written when the filter refuses during a refresh, and names it by `FilterName`,
  // here "test", so a log tells which filter is the cause.
  _mediator->RefreshBanner();
  EXPECT_THAT(lines,
              testing::Contains(testing::HasSubstr("[MaxMediator]: The banner filter test keeps the banner hidden")));
}

TEST_F(MaxMediatorTest, TheAdQualityLibraryWritesToTheLogEverywhereButInAProductionRelease) {
  AttributionConfig attribution;
  attribution.IronSourceAdQualityGPS = "key";
  DesktopAdQualitySdk quality;
  const auto levelIn = [&](BuildType type, Environment environment) {
    BuildInfo build;
    build.Type = type;
    build.Environment = environment;
    // The build is overridden only until the lambda returns, so each call sees just its own type
    // and environment. The last journal entry is the one to read, as earlier calls have left
    // theirs.
    const Disposable built = BuildInfo::Override(build);
    IronSourceAdRevenue revenue(_sdk, attribution, _config, _userInfo, quality);
    revenue.Load().Forget();
    RunFrames(1);
    return ReadJournal("ad-quality").back().at("log_level").get<std::string>();
  };
  // Silence needs both a release build and the production environment; changing either of the two
  // brings the level back to "info".
  EXPECT_EQ(levelIn(BuildType::Release, Environment::Production), "none");
  EXPECT_EQ(levelIn(BuildType::Release, Environment::Staging), "info");
  EXPECT_EQ(levelIn(BuildType::Development, Environment::Production), "info");
}

TEST_F(MaxMediatorTest, TheBannerFollowsTheWishTheHoldsAndTheFilter) {
  _mediator->IsBannerRequired().Set(true);
  Start();
  // The wish was set before the library was up, so it has to be kept until then and carried out
  // when the library answers.
  EXPECT_THAT(_sdk.TakeCalls(), testing::Not(testing::Contains("show banner")));
  _sdk.Start();
  EXPECT_THAT(_sdk.TakeCalls(), testing::Contains("show banner"));
  EXPECT_TRUE(_mediator->IsBannerActive().Value());

  Disposable outer = _mediator->TemporaryDisableBanner();
  Disposable inner = _mediator->TemporaryDisableBanner();
  // A hold takes effect on the next frame, not inside the call, and two holds hide the banner only
  // once.
  EXPECT_TRUE(_mediator->IsBannerActive().Value());
  RunFrames(1);
  EXPECT_FALSE(_mediator->IsBannerActive().Value());
  EXPECT_THAT(_sdk.TakeCalls(), ElementsAre("hide banner"));
  inner.Dispose();
  // Disposing the same hold twice must count once. Two holds less one leaves one, so the banner
  // stays hidden; a second deduction would reach zero and bring it back while `outer` still holds.
  inner.Dispose();
  RunFrames(2);
  EXPECT_FALSE(_mediator->IsBannerActive().Value());
  outer.Dispose();
  RunFrames(1);
  EXPECT_TRUE(_mediator->IsBannerActive().Value());

  // Unlike a hold, a refused refresh takes the banner down within the call.
  _filter.Allowed = false;
  _mediator->RefreshBanner();
  EXPECT_FALSE(_mediator->IsBannerActive().Value());
  _filter.Allowed = true;
  _sdk.TakeCalls();
  _mediator->RefreshBanner();
  // After the filter's refusal the banner is created anew and not merely shown again.
  EXPECT_THAT(_sdk.TakeCalls(), ElementsAre("create banner", "show banner"));

  std::vector<std::string> events;
  // Subscribed only now, so the list holds just the two events sent below. A banner load is
  // reported as a show result: a fill as `Showed`, a failure with the library's code 204.
  const Disposable watch =
      _mediator->OnBannerEvent().Subscribe([&](const AdShowResult& result) { events.push_back(result.ToString()); });
  _sdk.Send(Kind::Loaded, AdFormat::Banner);
  _sdk.Send(Kind::LoadFailed, AdFormat::Banner);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Banner with id bn failed to display:")));
  EXPECT_THAT(events, ElementsAre("Showed; Error=;",
                                  "MediatorError; Error=Failed to display banner. ErrorCode: 204 for adUnitId bn;"));

  _wallet->NonConsumables.Change(NonConsumableType::NoAds, true);
  // The purchase hides the banner at once, with neither a refresh nor a frame.
  EXPECT_THAT(_sdk.TakeCalls(), ElementsAre("hide banner"));
  // The next level asks for the banner again; with the adverts bought off it stays away.
  _mediator->IsBannerRequired().Set(false);
  _mediator->RefreshBanner();
  _mediator->IsBannerRequired().Set(true);
  _mediator->RefreshBanner();
  RunFrames(2);
  EXPECT_FALSE(_mediator->IsBannerActive().Value());
  EXPECT_THAT(_sdk.TakeCalls(), testing::Not(testing::Contains("show banner")));
}

TEST_F(MaxMediatorTest, TheBannerIsTheDensityTimesItsPoints) {
  EXPECT_EQ(_tovrikConfig.BannerBackgroundAdditionalHeight, 4);
  _tovrikConfig.BannerBackgroundAdditionalHeight = 0;
  Start();
  // 50 points at 2.625 pixels each make 131.25, and the height is 131.
  EXPECT_EQ(_mediator->BannerHeight(), 131);
  // The strip of the "Tovrik" settings, read when asked: 2.625 pixels a point.
  _tovrikConfig.BannerBackgroundAdditionalHeight = 4;
  // With the strip, 54 points make 141.75 and the height is 141: the fraction is cut off, not
  // rounded.
  EXPECT_EQ(_mediator->BannerHeight(), 141);
  _tovrikConfig.BannerBackgroundAdditionalHeight = 0;
  _sdk.Tablet = true;
  // A fresh mediator is loaded after `Tablet` changes, so it meets the new form from its start.
  // The taller tablet banner of 90 points gives 236.25 pixels, hence 236.
  const auto tablet = std::make_shared<MaxMediator>(*_wallet, _profile, _config, _userInfo, *_network, &_filter, _sdk,
                                                    _sdk, _tovrikConfig);
  tablet->Load().Forget();
  EXPECT_EQ(tablet->BannerHeight(), 236);
  tablet->Dispose();
}

}  // namespace
}  // namespace Kelvane::Core
