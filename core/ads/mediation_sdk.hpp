#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/reactive/subject.hpp"

namespace Kelvane::Core {

// What the ads mediator asks of the ad-mediation library and its header-bidding add-on. Callbacks may come on any
// thread.

enum class AdFormat { Banner, Interstitial, Rewarded };

/// The library's record of one ad.
struct AdInfo {
  std::string AdUnitId;
  std::string NetworkName;
  std::string NetworkPlacement;
  std::string CreativeId;
  std::string Placement;
  std::string RevenuePrecision;
  double Revenue = 0;
};

struct AdError {
  int Code = 0;
  std::string Message;

  std::string ToString() const;
};

/// What the library reports once it has started.
struct MediationConfiguration {
  std::string CountryCode;
};

struct AdEvent {
  /// `RevenuePaid` follows each paid impression, with the revenue in the record.
  enum class Kind { Loaded, LoadFailed, Displayed, DisplayFailed, Hidden, Clicked, ReceivedReward, RevenuePaid };

  Kind What = Kind::Loaded;
  AdFormat Format = AdFormat::Interstitial;
  std::string AdUnitId;
  AdInfo Info;
  AdError Error;
};

class IMediationSdk {
 public:
  virtual ~IMediationSdk() = default;

  virtual void SetVerboseLogging(bool enabled) = 0;
  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void SetMuted(bool muted) = 0;
  virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;
  virtual void SetHasUserConsent(bool consent) = 0;
  virtual void SetTargetingKeywords(std::optional<std::vector<std::string>> keywords) = 0;
  /// Starts the library; `initialized` is called once it is up.
  virtual void Initialize(std::function<void(MediationConfiguration)> initialized) = 0;
  virtual bool IsInitialized() const = 0;
  virtual bool IsTablet() const = 0;
  virtual float ScreenDensity() const = 0;
  /// Goes with the next auction of the unit.
  virtual void SetLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                                      const std::string& value) = 0;

  /// Every callback of every ad.
  virtual Observable<AdEvent> Events() const = 0;

  virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
  virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
  virtual void Show(AdFormat format, const std::string& adUnitId, const std::string& placement) = 0;

  /// Docked at the bottom centre.
  virtual void CreateBanner(const std::string& adUnitId) = 0;
  virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                       const std::string& value) = 0;
  virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color color) = 0;
  virtual void ShowBanner(const std::string& adUnitId) = 0;
  virtual void HideBanner(const std::string& adUnitId) = 0;
  virtual void DestroyBanner(const std::string& adUnitId) = 0;

  /// Opens the library's own screen of what it knows.
  virtual void ShowDebugger() = 0;
};

/// Pre-bids for the library's auctions.
class IHeaderBidding {
 public:
  struct Callbacks {
    std::function<void(std::string response)> Succeeded;
    std::function<void(std::string error)> Failed;
  };

  virtual ~IHeaderBidding() = default;

  virtual void Initialize(const std::string& appId) = 0;
  /// Tells the add-on that its bids go to the mediation library.
  virtual void UseMediation() = 0;
  virtual void SetLogging(bool enabled) = 0;
  virtual void SetTestMode(bool enabled) = 0;
  virtual void RequestBanner(int width, int height, const std::string& slotId, Callbacks callbacks) = 0;
  virtual void RequestVideo(int width, int height, const std::string& slotId, Callbacks callbacks) = 0;

  /// The keys under which the mediation library takes a bid or its failure.
  virtual std::string ResponseKey() const = 0;
  virtual std::string ErrorKey() const = 0;
};

}  // namespace Kelvane::Core
