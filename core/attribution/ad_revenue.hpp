#pragma once

#include <string>

#include "core/ads/mediation_sdk.hpp"
#include "core/services/service.hpp"

namespace Kelvane::Core {

class AdjustController;
class AttributionConfig;
class FirebaseDriver;
class MaxMediatorConfig;
class UserInfo;

/// Hands every paid ad impression of the ad-mediation library to one back end, once the service has started; a
/// service that failed or stopped drops them.
class AdRevenueService : public Service {
 public:
  explicit AdRevenueService(IMediationSdk& mediation);
  static void Describe(Type<AdRevenueService>& type);

 protected:
  virtual void SendRevenue(const std::string& adUnitId, const AdInfo& adInfo, AdFormat format) = 0;
  void Terminate() override;

 private:
  Task<> HandleRevenue(std::string adUnitId, AdInfo adInfo, AdFormat format);

  Disposable _subscription;
};

/// To the attribution vendor.
class AdjustAdRevenue final : public AdRevenueService {
 public:
  AdjustAdRevenue(IMediationSdk& mediation, AdjustController& adjust) : AdRevenueService(mediation), _adjust(adjust) {}
  static void Describe(Type<AdjustAdRevenue>& type);
  std::string LogTag() const override { return "Adjust"; }

 private:
  void SendRevenue(const std::string& adUnitId, const AdInfo& adInfo, AdFormat format) override;

  AdjustController& _adjust;
};

/// To the analytics vendor as "ad_impression", past the analytics service; each revenue is also published.
class FirebaseAdRevenue final : public AdRevenueService {
 public:
  FirebaseAdRevenue(IMediationSdk& mediation, FirebaseDriver& driver) : AdRevenueService(mediation), _driver(driver) {}
  static void Describe(Type<FirebaseAdRevenue>& type);
  std::string LogTag() const override { return "FirebaseAdRevenue"; }

  Observable<double> AdRevenue() const { return _adRevenue; }

 private:
  void SendRevenue(const std::string& adUnitId, const AdInfo& adInfo, AdFormat format) override;

  FirebaseDriver& _driver;
  Subject<double> _adRevenue;
};

/// The ad-quality vendor's library.
class IAdQualitySdk {
 public:
  enum class AdType { Unknown, Banner, Interstitial, RewardedVideo };
  /// How much the library writes to the device's log.
  enum class LogLevel { None, Info };
  struct Callbacks {
    std::function<void()> Succeeded;
    std::function<void(int code, std::string message)> Failed;
  };

  virtual ~IAdQualitySdk() = default;
  virtual void Initialize(const std::string& appKey, const std::string& userId, bool testMode, LogLevel logLevel,
                          Callbacks callbacks) = 0;
  virtual void SendCustomMediationRevenue(AdType type, double revenue) = 0;
};

/// Journals as "ad-quality", and answers a frame after it is started.
class DesktopAdQualitySdk final : public IAdQualitySdk {
 public:
  void Initialize(const std::string& appKey, const std::string& userId, bool testMode, LogLevel logLevel,
                  Callbacks callbacks) override;
  void SendCustomMediationRevenue(AdType type, double revenue) override;
};

/// To the ad-quality vendor, whose library starts only with a key in the configuration.
class IronSourceAdRevenue final : public AdRevenueService {
 public:
  enum class InitStatus { Waiting, Unsupported, Success, Fail };

  IronSourceAdRevenue(IMediationSdk& mediation, AttributionConfig& config, MaxMediatorConfig& mediator, UserInfo& user,
                      IAdQualitySdk& sdk)
      : AdRevenueService(mediation), _config(config), _mediator(mediator), _user(user), _sdk(sdk) {}
  static void Describe(Type<IronSourceAdRevenue>& type);
  std::string LogTag() const override { return "IronSourceAdRevenue"; }

  InitStatus Status() const { return _status; }

 private:
  Task<> InitializeAsync() override;
  void SendRevenue(const std::string& adUnitId, const AdInfo& adInfo, AdFormat format) override;
  Task<> SendWhenStarted(std::string adUnitId, double revenue, AdFormat format);

  AttributionConfig& _config;
  MaxMediatorConfig& _mediator;
  UserInfo& _user;
  IAdQualitySdk& _sdk;
  InitStatus _status = InitStatus::Waiting;
};

}  // namespace Kelvane::Core
