/*
 * Collects the IPurchaseHandler objects of the app's container and of loaded modules, and runs
 * them for each granted product. Module load and unload events keep one handler list per
 * container, and ApplyPurchase reads those lists. A purchase has its payouts checked first, then
 * goes to the handlers one after another, and is published through AppliedPurchase last.
 */
#include "core/marketing/purchase_handler.hpp"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/modules/module_history.hpp"
#include "engine/base/log.hpp"
#include "engine/di/container.hpp"

namespace Kelvane::Core {

PurchaseInfo::PurchaseInfo(Tovrik::ProductType type, ProductSource source, std::string productId,
                           std::string fullPriceString, double realPrice, std::string currency, std::string placement,
                           std::string customProductSource, std::shared_ptr<const Tovrik::ICampaign> campaign,
                           std::vector<PayoutDef> bonuses, std::optional<Tovrik::AttributeMap> context)
    : Source(source),
      Type(type),
      ProductId(std::move(productId)),
      FullPriceString(std::move(fullPriceString)),
      RealPrice(realPrice),
      Currency(std::move(currency)),
      Placement(std::move(placement)),
      CustomProductSource(std::move(customProductSource)),
      Campaign(std::move(campaign)),
      Context(std::move(context)),
      Bonuses(std::move(bonuses)) {}

// A ProductDef brings no store price here, so the price text and currency stay empty and the real
// price is 0. A product without a payout gets an empty bonus list.
PurchaseInfo::PurchaseInfo(const ProductDef& product, std::string placement,
                           std::shared_ptr<const Tovrik::ICampaign> campaign)
    : PurchaseInfo(product.Type, product.Source, product.Id, {}, 0, {}, std::move(placement), {}, std::move(campaign),
                   product.Payout.value_or(std::vector<PayoutDef>()), product.Context) {}

PurchaseInfo::PurchaseInfo(const ProductDef& product, std::string placement, std::string customProductSource,
                           std::shared_ptr<const Tovrik::ICampaign> campaign)
    : PurchaseInfo(product, std::move(placement), std::move(campaign)) {
  // The delegated constructor has already taken product.Source, so it must be overwritten
  // afterwards.
  Source = ProductSource::Custom;
  CustomProductSource = std::move(customProductSource);
}

bool operator==(const PurchaseInfo& left, const PurchaseInfo& right) {
  const auto samePayouts = [](const std::vector<PayoutDef>& a, const std::vector<PayoutDef>& b) {
    return std::ranges::equal(a, b, [](const PayoutDef& x, const PayoutDef& y) {
      // Payout contexts match when both are the same or both absent, or when both are set and
      // their contents are equal.
      return x.Type == y.Type && x.Quantity == y.Quantity &&
             (x.Context == y.Context || (x.Context && y.Context && *x.Context == *y.Context));
    });
  };
  // Campaign is compared by pointer, so two campaign objects with equal content still differ.
  // Payouts must match in order as well as in content.
  return left.Source == right.Source && left.Type == right.Type && left.ProductId == right.ProductId &&
         left.FullPriceString == right.FullPriceString && left.RealPrice == right.RealPrice &&
         left.Currency == right.Currency && left.Placement == right.Placement &&
         left.CustomProductSource == right.CustomProductSource && left.Campaign == right.Campaign &&
         left.Context == right.Context && samePayouts(left.Bonuses, right.Bonuses);
}

std::optional<Tovrik::CampaignType> PurchaseInfo::CampaignType() const {
  return Campaign ? std::optional(Campaign->Type) : std::nullopt;
}

// An empty result can also come from a campaign with an empty name; CampaignType tells the two
// apart.
std::string PurchaseInfo::CampaignName() const { return Campaign ? Campaign->Name : std::string(); }

PurchaseHandler::PurchaseHandler(Container& container, IModuleHistory& moduleHistory) : _container(container) {
  _subscriptions.Add(
      moduleHistory.OnModuleLoaded().Subscribe([this](Container* module) { FindHandlersInContainer(*module); }));
  _subscriptions.Add(
      moduleHistory.OnModuleUnloaded().Subscribe([this](Container* module) { RemoveContainerHandlers(*module); }));
  FindHandlersInContainer(_container);
}

PurchaseHandler::~PurchaseHandler() { _subscriptions.Dispose(); }

void PurchaseHandler::FindHandlersInContainer(Container& container) {
  std::vector<IPurchaseHandler*> handlers = container.ResolveAll<IPurchaseHandler>();
  // A container that is already listed has its handlers replaced in place, so a repeated load
  // event neither doubles them nor moves the entry.
  const auto entry = std::ranges::find(_handlers, &container, &decltype(_handlers)::value_type::first);
  if (entry != _handlers.end()) {
    entry->second = std::move(handlers);
  } else {
    _handlers.emplace_back(&container, std::move(handlers));
  }
}

void PurchaseHandler::RemoveContainerHandlers(Container& container) {
  std::erase_if(_handlers, [&](const auto& entry) { return entry.first == &container; });
}

void PurchaseHandler::ApplyPurchase(const PurchaseInfo& info) {
  // The whole bonus list is checked before any handler runs, so a refused purchase is not partly
  // applied. An empty list passes.
  const auto wrong = std::ranges::find_if(info.Bonuses, [](const PayoutDef& p) { return !IsPayableCount(p.Quantity); });
  if (wrong != info.Bonuses.end()) {
    Log::Error(fmt::format("[TovrikService]: {} is refused: it pays {} of {}, which is not a count", info.ProductId,
                           wrong->Quantity, wrong->Type));
    return;
  }
  // Handlers are copied to a flat list first. One that two containers resolve runs once: lists
  // {h1, h2} and {h2, h3} give h1, h2, h3. A module event raised inside a handler can then change
  // _handlers without invalidating the loop that calls them.
  std::vector<IPurchaseHandler*> handlers;
  for (const auto& [container, list] : _handlers)
    for (IPurchaseHandler* handler : list)
      if (std::ranges::find(handlers, handler) == handlers.end()) handlers.push_back(handler);
  for (IPurchaseHandler* handler : handlers) {
    try {
      handler->ApplyPurchase(info);
    } catch (...) {
      Log::Error(fmt::format("[TovrikService]: A purchase handler failed to apply {}", info.ProductId));
      Log::Exception(std::current_exception());
    }
  }
  // Reached even if handlers threw, so the announcement does not prove that each of them
  // succeeded.
  _appliedPurchase.OnNext(info);
}

}  // namespace Kelvane::Core
