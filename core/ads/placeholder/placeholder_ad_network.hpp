#pragma once

#include <set>
#include <utility>

#include "core/ads/mediation_sdk.hpp"
#include "core/common/binding_ids.hpp"
#include "core/panels/panel_interface.hpp"
#include "engine/async/object.hpp"
#include "engine/describe/injection.hpp"

namespace Kelvane::Core {

class IPlatformNavigationStack;
class PlaceholderAdPanel;
class PlaceholderBanner;

/// What the ad network's library does on a phone, on this machine: it fills every request with a placeholder of our
/// own, shown over the whole window with game time standing still and every other control locked, and answers each
/// call a moment later on the main thread. What it was asked is journalled as "ads". Its answers can be scripted.
class PlaceholderAdNetwork final : public Object, public IMediationSdk, public IHeaderBidding {
 public:
  /// How the network answers from now on.
  enum class Outcome {
    Fill,
    /// Nothing loads, and what had loaded expires.
    NoFill,
    /// Ads load, but none reaches the screen.
    DisplayFailure,
    /// Ads show, and the player closes each a second in.
    EarlyClose
  };

  PlaceholderAdNetwork(Named<IPanelOf<PlaceholderAdPanel>, Ids::PlaceholderAdId> adPanel,
                       Named<IPanelOf<PlaceholderBanner>, Ids::PlaceholderBannerId> bannerPanel,
                       IPlatformNavigationStack& navigationStack);

  void Script(Outcome outcome);
  Outcome Scripted() const { return _outcome; }
  bool IsShowing() const { return _showing; }
  /// Seconds left on the countdown of the ad on the screen, or 0.
  float Remaining() const;

  /// The length of each kind of ad.
  float RewardedSeconds = 8;
  float InterstitialSeconds = 5;
  /// What an impression pays, in US dollars: the stand-in's own figures, near a typical market's.
  double RewardedRevenue = 0.02;
  double InterstitialRevenue = 0.01;

  void SetVerboseLogging(bool enabled) override;
  void SetSdkKey(const std::string& key) override;
  void SetUserId(const std::string& id) override;
  void SetMuted(bool muted) override;
  void SetExtraParameter(const std::string& key, const std::string& value) override;
  void SetHasUserConsent(bool consent) override;
  void SetTargetingKeywords(std::optional<std::vector<std::string>> keywords) override;
  void Initialize(std::function<void(MediationConfiguration)> initialized) override;
  bool IsInitialized() const override { return _initialized; }
  bool IsTablet() const override;
  float ScreenDensity() const override;
  void SetLocalExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) override;
  Observable<AdEvent> Events() const override { return _events; }
  void Load(AdFormat format, const std::string& adUnitId) override;
  bool IsReady(AdFormat format, const std::string& adUnitId) const override;
  void Show(AdFormat format, const std::string& adUnitId, const std::string& placement) override;
  void CreateBanner(const std::string& adUnitId) override;
  void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) override;
  void SetBannerBackgroundColor(const std::string& adUnitId, Color color) override;
  void ShowBanner(const std::string& adUnitId) override;
  void HideBanner(const std::string& adUnitId) override;
  void DestroyBanner(const std::string& adUnitId) override;
  void ShowDebugger() override;

  void Initialize(const std::string& appId) override;
  void UseMediation() override;
  void SetLogging(bool enabled) override;
  void SetTestMode(bool enabled) override;
  void RequestBanner(int width, int height, const std::string& slotId, Callbacks callbacks) override;
  void RequestVideo(int width, int height, const std::string& slotId, Callbacks callbacks) override;
  std::string ResponseKey() const override { return "prebid_response"; }
  std::string ErrorKey() const override { return "prebid_error"; }

 private:
  using Unit = std::pair<AdFormat, std::string>;

  /// Delivers on the main thread in the next frame, as the library's callbacks come.
  void Post(AdEvent event);
  AdInfo InfoOf(AdFormat format, const std::string& adUnitId, const std::string& placement) const;
  Task<> StartUp(std::function<void(MediationConfiguration)> initialized);
  Task<> LoadAd(AdFormat format, std::string adUnitId);
  Task<> ShowAd(AdFormat format, std::string adUnitId, std::string placement);
  Task<> FollowBanner();

  IPanelOf<PlaceholderAdPanel>& _adPanel;
  IPanelOf<PlaceholderBanner>& _bannerPanel;
  IPlatformNavigationStack& _navigationStack;
  Subject<AdEvent> _events;
  std::set<Unit> _loaded;
  std::string _banner;
  bool _bannerShown = false;
  bool _followingBanner = false;
  bool _initialized = false;
  bool _showing = false;
  Outcome _outcome = Outcome::Fill;
};

void DescribeEnum(Enum<PlaceholderAdNetwork::Outcome>& values);
void DescribeEnum(Enum<AdFormat>& values);

}  // namespace Kelvane::Core
