/*
 * Puts together the objects that a campaign runner works with: fakes for the marketing SDK, the
 * engine events and the remote configuration, and the engine's own classes for the rest. C++ makes
 * the members in the order in which they stand, and each service is handed references or pointers
 * to members above it, so that order is part of the design. The SDK fake comes first, the runner
 * itself is near the end, and the profile is loaded when the whole graph exists. A test makes one
 * world and reaches into its members.
 */
#pragma once

#include "core/analytics/analytics_profile.hpp"
#include "core/analytics/analytics_service.hpp"
#include "core/campaigns/profile_cleaner_service.hpp"
#include "core/campaigns/tovrik_campaigns.hpp"
#include "core/campaigns/tovrik_service.hpp"
#include "core/common/engine_events_facade.hpp"
#include "core/common/user_info.hpp"
#include "core/config/common_config.hpp"
#include "core/config/remote_config_service.hpp"
#include "core/marketing/purchase_handler.hpp"
#include "core/marketing/tovrik_config.hpp"
#include "core/modules/module_history.hpp"
#include "core/network/network_service.hpp"
#include "core/network/network_time_service.hpp"
#include "core/profile/common_profile.hpp"
#include "core/saves/profile_service.hpp"
#include "core/system_view/screen_blur.hpp"
#include "core/vendors/vendor_drivers.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/di/container.hpp"
#include "tests/support/fake_engine_events.hpp"
#include "tests/support/fake_remote_config.hpp"
#include "tests/support/fake_tovrik_platform.hpp"

namespace Kelvane::Core {

/// Offers that sell no videos and show no interstitials.
class NoVideos final : public IInterstitialCampaigns, public IRewardedVideoProducts {
 public:
  // None says that there was nothing to show, while a rewarded video below answers Failed, so a
  // test can tell the two refusals apart.
  Task<CampaignResult> ShowInterCampaign(std::string, std::shared_ptr<const Tovrik::InterstitialCampaign>,
                                         CancellationToken) override {
    return FromResult(CampaignResult::None);
  }
  Task<CampaignResult> GetRewardedVideoProduct(ProductDef, std::string, std::shared_ptr<const Tovrik::ICampaign>,
                                               CancellationToken) override {
    return FromResult(CampaignResult::Failed);
  }
};

/// The campaign runner over the stand-in marketing SDK, with all it is made with, for the tests of the offers that it
/// drives, on the host's data folder, where its profile is written. A purchase handler given is bound before the
/// purchases are handed out, and so receives every one.
struct RunnerWorld {
  // The comma expression binds the handler and then yields true. With a null handler the && stops
  // short, nothing is bound and Bound is false.
  explicit RunnerWorld(IPurchaseHandler* handler = nullptr)
      : Bound(handler && (App.BindInstance(*handler).As<IPurchaseHandler>(), true)) {
    // The body runs after the last member is made, so the load finds the whole graph. A
    // constructor cannot await, hence the forgotten task.
    Saves.Load().Forget();
  }

  Tovrik::FakeTovrikPlatform& Sdk = Tovrik::FakeTovrikPlatform::Install();
  Container App;
  // Stands between the container and the purchases on purpose: its initializer binds the handler,
  // which has to happen after App exists and before Purchases is made from it.
  bool Bound;
  ModuleHistory History;
  PurchaseHandler Purchases{App, History};
  TovrikConfig Config;
  CommonConfig Common;
  CommonProfile Profile;
  ProfileService Saves{{&Profile}, Profile, History, nullptr};
  RemoteConfigService RemoteService{nullptr, {}};
  Wallet PlayerWallet{Common, Profile, RemoteService, std::vector<WalletEnumeration*>()};
  NetworkService Network;
  NetworkTimeService NetworkTime{nullptr};
  FakeEngineEvents Facade;
  AnalyticsConfig Analytics;
  AnalyticsProfile AnalyticsRecords;
  UserInfo User{nullptr, nullptr};
  JournalAnalyticsBackend Backend{"tovrik"};
  TovrikDriver Driver{Analytics, {Backend}};
  // Holds a pointer to Driver. Members are destroyed in reverse order, so the driver outlives this
  // service as long as it is declared above it.
  AnalyticsService AnalyticsEvents{User, {&Driver}, Analytics, AnalyticsRecords, Profile};
  FakeRemoteConfig Remote;
  TovrikCampaigns Campaigns{Config, &Remote, nullptr};
  BlurController Blur;
  NavigationService::Request Navigation;
  NoVideos Ads;
  // Ads is passed twice because it implements both the interstitial and the rewarded video
  // interface.
  TovrikService Service{nullptr, nullptr, Purchases,       App,       Config, Profile,     PlayerWallet, History,
                        Network, Facade,  AnalyticsEvents, Campaigns, Blur,   NetworkTime, Navigation,   Ads,
                        Ads,     nullptr};
  ProfileCleanerService Cleaner{Profile, Service};
};

}  // namespace Kelvane::Core
