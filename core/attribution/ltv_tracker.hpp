#pragma once

#include <array>

#include "core/marketing/purchase_handler.hpp"
#include "core/services/service.hpp"

namespace Kelvane::Core {

class AnalyticsConfig;
class AnalyticsProfile;
class CommonProfile;
class CurrencyRates;
class FirebaseAdRevenue;
class FirebaseDriver;

/// Adds ad revenue and purchases, in US dollars, to the player's lifetime value, and tells the analytics vendor each
/// time the value passes a threshold, as "User_LTV_" and the threshold in cents.
class FirebaseLTVTracker final : public Service, public IPurchaseHandler {
 public:
  static constexpr std::array<double, 35> Thresholds{0.05, 0.1, 0.15, 0.2,  0.25, 0.3,  0.35, 0.4, 0.45, 0.5, 0.6, 0.7,
                                                     0.8,  0.9, 1,    1.25, 1.5,  1.75, 2,    2.5, 3,    3.5, 4,   4.5,
                                                     5,    6,   7,    8,    9,    10,   11,   12,  13,   14,  15};

  FirebaseLTVTracker(FirebaseDriver& driver, AnalyticsConfig& config, AnalyticsProfile& analytics,
                     CommonProfile& profile, CurrencyRates& rates, FirebaseAdRevenue* adRevenue)
      : _driver(driver),
        _config(config),
        _analytics(analytics),
        _profile(profile),
        _rates(rates),
        _adRevenue(adRevenue) {}
  static void Describe(Type<FirebaseLTVTracker>& type);
  std::string LogTag() const override { return "FirebaseLTVTracker"; }

  void ApplyPurchase(const PurchaseInfo& info) override;
  /// -1 once every threshold is passed.
  int NextThreshold() const { return _next; }

 private:
  Task<> InitializeAsync() override;
  bool Enabled() const;
  void OnLTVChanged(double value);

  FirebaseDriver& _driver;
  AnalyticsConfig& _config;
  AnalyticsProfile& _analytics;
  CommonProfile& _profile;
  CurrencyRates& _rates;
  FirebaseAdRevenue* _adRevenue;
  int _next = -1;
};

}  // namespace Kelvane::Core
