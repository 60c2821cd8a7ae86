/*
 * Turns an applied purchase into analytics events, chosen by the source of the product. Internal
 * links can carry a custom event in their context, while in-app products and subscriptions that
 * belong to a campaign may count as the first payment.
 */
#include "game/analytics/analytics_purchase_handler.hpp"

#include <nlohmann/json.hpp>

#include "core/analytics/analytics_service.hpp"
#include "core/attribution/currency_rates.hpp"
#include "core/profile/common_profile.hpp"
#include "game/analytics/game_analytics_events.hpp"

namespace Kelvane::Zovavod {
namespace {

// A string is returned as it is, since dumping it as JSON would wrap it in quotes. An empty value
// gives empty text, and other values give their JSON.
std::string TextOf(const Tovrik::AttributeValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (std::holds_alternative<std::monostate>(value)) return {};
  return Tovrik::ToJson(value).dump();
}

}  // namespace

void AnalyticsPurchaseHandler::ApplyPurchase(const Core::PurchaseInfo& info) {
  if (info.Source == Core::ProductSource::InternalLink && info.Context) {
    if (const auto found = info.Context->find(std::string(CustomEventKey)); found != info.Context->end()) {
      _analytics.LogEvent(CustomEvent(TextOf(found->second)));
    }
  }
  if (info.Campaign && (info.Source == Core::ProductSource::InApp || info.Source == Core::ProductSource::Subscription))
    TrySendFirstPaymentEvent(info.Currency, info.RealPrice);
}

void AnalyticsPurchaseHandler::TrySendFirstPaymentEvent(const std::string& currency, double price) {
  // The counter must still be at 0, so this has to run before the purchase in hand is counted.
  if (_profile.PurchasesCounter.Value() >= 1) return;
  const double dollars = _currencyRates.Exchange(currency, price);
  _analytics.LogEvent(FirstPaymentEvent("USD", static_cast<float>(dollars)));
}

}  // namespace Kelvane::Zovavod
