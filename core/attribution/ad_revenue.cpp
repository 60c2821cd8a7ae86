/*
 * Passes paid ad impressions on to attribution, analytics and ad-quality back ends, with one
 * service for each. The base class subscribes in its constructor, moves the events to the frame
 * loop, waits there until the service has started and then calls SendRevenue, which the derived
 * classes fill in. The ad-quality service waits a second time, because its library may answer
 * after the service's own start is over. On the desktop that library is replaced by one that
 * writes its calls to a journal.
 */
#include "core/attribution/ad_revenue.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/ads/max_mediator_config.hpp"
#include "core/attribution/adjust_controller.hpp"
#include "core/attribution/attribution_config.hpp"
#include "core/common/build_info.hpp"
#include "core/common/user_info.hpp"
#include "core/config/config_service.hpp"
#include "core/consent/gdpr.hpp"
#include "core/vendors/firebase_services.hpp"
#include "core/vendors/vendor_drivers.hpp"
#include "engine/async/frame_loop.hpp"
#include "engine/async/waits.hpp"
#include "engine/host/host.hpp"

namespace Kelvane::Core {

namespace {

// These labels go out as the analytics event's ad_format, so changing one changes the reported
// data. A format without a label gives an empty string.
std::string FormatLabel(AdFormat format) {
  switch (format) {
    case AdFormat::Banner:
      return "BANNER";
    case AdFormat::Interstitial:
      return "INTER";
    case AdFormat::Rewarded:
      return "REWARDED";
  }
  return "";
}

bool IsStarting(ServiceState state) {
  return state == ServiceState::WaitingForDependencies || state == ServiceState::Initializing;
}

}  // namespace

AdRevenueService::AdRevenueService(IMediationSdk& mediation) {
  // The library may report from any thread.
  auto alive = std::make_shared<bool>(true);
  Disposable events = mediation.Events().Subscribe([this, alive](const AdEvent& event) {
    if (event.What != AdEvent::Kind::RevenuePaid) return;
    // The flag is checked when the posted call runs, not when it is queued, because the
    // subscription may have been disposed in between.
    FrameLoop::Post([this, alive, event] {
      if (*alive) HandleRevenue(event.AdUnitId, event.Info, event.Format).Forget();
    });
  });
  _subscription = Disposable([alive, events = std::make_shared<Disposable>(std::move(events))] {
    events->Dispose();
    *alive = false;
  });
}

void AdRevenueService::Describe(Type<AdRevenueService>& type) { type.Bases<Service>(); }

// Takes its arguments by value, because the coroutine can wait over many frames, after the event
// that they came from is gone. An impression paid during the start is held here and sent once the
// service is up.
Task<> AdRevenueService::HandleRevenue(std::string adUnitId, AdInfo adInfo, AdFormat format) {
  while (IsStarting(State())) co_await NextFrame();
  if (State() == ServiceState::Disabled || State() == ServiceState::Failed) co_return;
  SendRevenue(adUnitId, adInfo, format);
}

void AdRevenueService::Terminate() {
  _subscription.Dispose();
  Service::Terminate();
}

void AdjustAdRevenue::Describe(Type<AdjustAdRevenue>& type) {
  type.Bases<AdRevenueService>();
  RequireService<AdjustController, ConfigService>(type);
}

// The revenue goes out as it came, labelled USD without conversion; the ad format is not passed
// on.
void AdjustAdRevenue::SendRevenue(const std::string& adUnitId, const AdInfo& adInfo, AdFormat) {
  _adjust.Backend().TrackAdRevenue({.Source = "applovin_max_sdk",
                                    .Revenue = adInfo.Revenue,
                                    .Currency = "USD",
                                    .Network = adInfo.NetworkName,
                                    .Unit = adUnitId,
                                    .Placement = adInfo.Placement});
}

void FirebaseAdRevenue::Describe(Type<FirebaseAdRevenue>& type) {
  type.Bases<AdRevenueService>();
  RequireService<FirebaseInitializer, ConfigService, FirebaseDriver>(type);
}

void FirebaseAdRevenue::SendRevenue(const std::string& adUnitId, const AdInfo& adInfo, AdFormat format) {
  _driver.SendEventInternal("ad_impression", {{"ad_platform", std::string("AppLovin")},
                                              {"ad_source", adInfo.NetworkName},
                                              {"ad_unit_name", adUnitId},
                                              {"ad_format", std::string(FormatLabel(format))},
                                              {"value", adInfo.Revenue},
                                              {"currency", std::string("USD")}});
  _adRevenue.OnNext(adInfo.Revenue);
}

void DesktopAdQualitySdk::Initialize(const std::string& appKey, const std::string& userId, bool testMode,
                                     LogLevel logLevel, Callbacks callbacks) {
  Host::Current()
      .JournalOf("ad-quality")
      .Write({{"call", "initialize"},
              {"key_set", !appKey.empty()},
              {"user_id", userId},
              {"test_mode", testMode},
              {"log_level", logLevel == LogLevel::None ? "none" : "info"}});
  // Posted and not called directly, so that the answer comes after Initialize has returned.
  FrameLoop::Post([callbacks = std::move(callbacks)] {
    if (callbacks.Succeeded) callbacks.Succeeded();
  });
}

// The type is written as its number in the enum, so RewardedVideo is 3; reordering AdType would
// change what the journal's numbers mean.
void DesktopAdQualitySdk::SendCustomMediationRevenue(AdType type, double revenue) {
  Host::Current()
      .JournalOf("ad-quality")
      .Write({{"call", "revenue"}, {"type", static_cast<int>(type)}, {"revenue", revenue}});
}

void IronSourceAdRevenue::Describe(Type<IronSourceAdRevenue>& type) {
  type.Bases<AdRevenueService>();
  RequireService<UserInfo, UserConsent, ConfigService>(type);
}

Task<> IronSourceAdRevenue::InitializeAsync() {
  // The game ships for Android, and the desktop stands in for it.
  const std::string& key = _config.IronSourceAdQualityGPS;
  // Without a key the library is not started, and the status set here makes SendWhenStarted drop
  // impressions instead of waiting for an answer that will not come.
  if (key.empty()) {
    _status = InitStatus::Unsupported;
    co_return;
  }
  // Players' phones keep quiet; every other build tells what the library does.
  const BuildInfo& build = BuildInfo::Info();
  // Both conditions must hold: a release build for another environment still logs at Info.
  const bool quiet = build.Type == BuildType::Release && build.Environment == Environment::Production;
  // The answer is not awaited here, so this method can end while the status is still Waiting; the
  // callbacks change it later.
  _sdk.Initialize(key, _user.Id, BuildInfo::IsDevelopment(),
                  quiet ? IAdQualitySdk::LogLevel::None : IAdQualitySdk::LogLevel::Info,
                  {.Succeeded = [this] { _status = InitStatus::Success; },
                   .Failed =
                       [this](int code, std::string message) {
                         // No network and a slow configuration still let the library measure.
                         if (code == 4 || code == 5) {
                           _status = InitStatus::Success;
                           return;
                         }
                         LogError(fmt::format("Failed to initialize. Code={}; Message={}", code, message));
                         // Leaving Waiting lets the sends held in SendWhenStarted end without
                         // sending; Terminate then stops further events.
                         _status = InitStatus::Fail;
                         Terminate();
                       }});
}

void IronSourceAdRevenue::SendRevenue(const std::string& adUnitId, const AdInfo& adInfo, AdFormat format) {
  SendWhenStarted(adUnitId, adInfo.Revenue, format).Forget();
}

Task<> IronSourceAdRevenue::SendWhenStarted(std::string adUnitId, double revenue, AdFormat format) {
  while (_status == InitStatus::Waiting) co_await NextFrame();
  if (_status != InitStatus::Success) co_return;
  using enum IAdQualitySdk::AdType;
  IAdQualitySdk::AdType type = Unknown;
  // The configured unit ids decide before the format does: a unit equal to InterAdUnitIdGPS is
  // Interstitial even if the event says Banner. The format serves only for units that match none
  // of the three ids.
  if (adUnitId == _mediator.InterAdUnitIdGPS) {
    type = Interstitial;
  } else if (adUnitId == _mediator.BannerAdUnitIdGPS) {
    type = Banner;
  } else if (adUnitId == _mediator.RewardAdUnitIdGPS) {
    type = RewardedVideo;
  } else if (format == AdFormat::Banner) {
    type = Banner;
  } else if (format == AdFormat::Interstitial) {
    type = Interstitial;
  } else if (format == AdFormat::Rewarded) {
    type = RewardedVideo;
  } else {
    // After this message the revenue is still sent, as Unknown.
    LogError("Can't determine ad type for " + adUnitId);
  }
  _sdk.SendCustomMediationRevenue(type, revenue);
}

}  // namespace Kelvane::Core
