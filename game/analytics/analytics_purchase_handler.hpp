#pragma once

#include <string>

#include "core/marketing/purchase_handler.hpp"

namespace Kelvane::Core {
class AnalyticsService;
class CommonProfile;
class CurrencyRates;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

/// Reports what applied payouts ask for: a link product's custom event, and the player's first real-money purchase in
/// US dollars.
class AnalyticsPurchaseHandler final : public Core::IPurchaseHandler {
 public:
  static constexpr std::string_view CustomEventKey = "custom_event";

  AnalyticsPurchaseHandler(Core::AnalyticsService& analytics, Core::CommonProfile& profile,
                           Core::CurrencyRates& currencyRates)
      : _analytics(analytics), _profile(profile), _currencyRates(currencyRates) {}

  void ApplyPurchase(const Core::PurchaseInfo& info) override;
  /// Only before the first purchase has been counted; the event itself goes out once per install.
  void TrySendFirstPaymentEvent(const std::string& currency, double price);

 private:
  Core::AnalyticsService& _analytics;
  Core::CommonProfile& _profile;
  Core::CurrencyRates& _currencyRates;
};

}  // namespace Kelvane::Zovavod
