#pragma once

#include <optional>

#include "core/ads/mediation_sdk.hpp"
#include "core/common/ads_mediator.hpp"
#include "core/services/service.hpp"
#include "libs/utilities/retry.hpp"

namespace Kelvane::Core {

class CommonProfile;
class IBannerAdFilter;
class MaxMediatorConfig;
class NetworkService;
class TovrikConfig;
class UserInfo;
class Wallet;

/// The ads over the ad-mediation library: a bottom banner, interstitials and rewarded videos. The service is ready at
/// once; the library starts in the background when the network is first reachable, and loads wait for it.
class MaxMediator final : public Service, public IAdsMediator {
 public:
  enum class MediatorState { Disabled, WaitingForNetwork, Initializing, Working };

  MaxMediator(Wallet& wallet, CommonProfile& profile, MaxMediatorConfig& config, UserInfo& userInfo,
              NetworkService& network, IBannerAdFilter* bannerFilter, IMediationSdk& sdk, IHeaderBidding& headerBidding,
              TovrikConfig& tovrikConfig);
  static void Describe(Type<MaxMediator>& type);
  std::string LogTag() const override { return "MaxMediator"; }

  ReactiveProperty<bool>& IsBannerRequired() override { return _bannerRequired; }
  ReadOnlyReactiveProperty<bool> IsBannerActive() const override { return _bannerActive; }
  Observable<AdShowResult> OnBannerEvent() const override { return _onBannerEvent; }
  Observable<AdImpression> OnBannerClicked() const override { return _onBannerClicked; }
  /// Pixels: the library's screen density times the banner's height in points and the extra strip of the "Tovrik"
  /// settings.
  int BannerHeight() const override;
  Color BannerBackgroundColor() const override;
  void SetBannerBackgroundColor(Color color) override;
  Color BannerCloseColor() const override;
  /// Adds a hold; disposing it takes the hold away once.
  Disposable TemporaryDisableBanner() override;
  void RefreshBanner() override;

  bool IsRewardedVideoReady() const override { return IsReady(_reward); }
  bool IsInterVideoReady() const override { return IsReady(_inter); }
  /// At once when the video is ready or the unit is not set; otherwise the one pending load, shared by every caller.
  Task<AdLoadResult> LoadRewardVideoAsync() override { return LoadVideo(_reward); }
  Task<AdLoadResult> LoadInterVideoAsync() override { return LoadVideo(_inter); }
  /// A rewarded video ends `Showed` only when its reward came; closed before it, `Closed`.
  Task<AdShowResult> ShowRewardedVideoAsync(std::string placement, ShowCallbacks callbacks) override;
  Task<AdShowResult> ShowInterVideoAsync(std::string placement, ShowCallbacks callbacks) override;

  ReadOnlyReactiveProperty<MediatorState> State() const { return _mediatorState; }
  using Service::State;
  /// What the library reported when it started; empty until then.
  const MediationConfiguration& Configuration() const { return _configuration; }
  /// The live banner holds. Setting it to 0 drops them all.
  ReactiveProperty<int>& BannerDeactivations() { return _bannerDeactivations; }
  void ShowMediationDebugger() { _sdk.ShowDebugger(); }

 protected:
  Task<> InitializeAsync() override;
  void Terminate() override;
  bool EnableVerboseLogging() const override;
  bool EnableLogging() const override;

 private:
  /// What one of the two full-screen formats holds.
  struct Format {
    AdFormat Kind;
    std::string_view Prefix;
    std::string_view Name;
    std::string UnitId;
    Utilities::ExponentialBackoff Backoff{1000, 64000};
    std::optional<CancellationSource> Retry;
    std::optional<CompletionSource<AdLoadResult>> Loader;
    std::optional<CompletionSource<>> Shower;
    std::optional<AdInfo> Info;
    DisposableSet LoadHandlers;
  };
  struct Show;

  Format& FormatOf(AdFormat kind) { return kind == AdFormat::Rewarded ? _reward : _inter; }
  bool IsReady(const Format& format) const;
  AdImpression GetImpression(const AdInfo& info) const;
  bool IsMuted() const;

  Task<> DelayedInitialization();
  void InitializePrebid();
  void InitializePrebidVideo(const std::string& slotId, const std::string& adUnitId);
  void InitializePrebidBanners();
  IHeaderBidding::Callbacks AttachPrebidTo(std::string adUnitId);

  Task<AdLoadResult> LoadVideo(Format& format);
  Task<> LoadBody(AdFormat kind);
  void OnLoaded(Format& format, const AdEvent& event);
  void OnLoadFailed(Format& format, const AdEvent& event);
  Task<> RetryLoad(AdFormat kind);
  Task<AdShowResult> ShowVideo(AdFormat kind, std::string placement, ShowCallbacks callbacks);
  Task<> SimulateShow(std::shared_ptr<Show> show);
  void OnShowEvent(const std::shared_ptr<Show>& show, const AdEvent& event);

  void InitializeBanner();
  Task<> RefreshBannerNextFrame();
  void ShowBanner();
  void HideBanner();

  Wallet& _wallet;
  CommonProfile& _profile;
  MaxMediatorConfig& _config;
  UserInfo& _userInfo;
  NetworkService& _network;
  IBannerAdFilter* _bannerFilter;
  IMediationSdk& _sdk;
  IHeaderBidding& _headerBidding;
  TovrikConfig& _tovrikConfig;

  Subject<AdShowResult> _onBannerEvent;
  Subject<AdImpression> _onBannerClicked;
  ReactiveProperty<int> _bannerDeactivations;
  ReactiveProperty<bool> _bannerRequired;
  ReactiveProperty<bool> _bannerActive;
  ReactiveProperty<MediatorState> _mediatorState{MediatorState::Disabled};
  CompletionSource<> _initialization;
  MediationConfiguration _configuration;
  std::string _bannerAdUnitId;
  DisposableSet _bannerHandlers;
  bool _isTablet = false;
  float _screenDensity = 1;
  Format _inter{.Kind = AdFormat::Interstitial, .Prefix = "InterVideo - ", .Name = "InterVideo"};
  Format _reward{.Kind = AdFormat::Rewarded, .Prefix = "RewardVideo - ", .Name = "RewardVideo"};
};

void DescribeEnum(Enum<MaxMediator::MediatorState>& values);

}  // namespace Kelvane::Core
