/*
 * Plays a store from the campaigns document: it publishes the document's prices, settles purchases
 * by its mode and records them in a ledger. Start loads the prices and runs at construction, on
 * each document change and before each purchase. A purchase looks up its price, gets its answer
 * from the mode or from the player through the sheet, takes an order name from the ledger and
 * counts as bought only once the ledger has recorded it. Each purchase that reaches an outcome is
 * also written to the "store" journal.
 */
#include "core/store/placeholder_store.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/common/binding_ids.hpp"
#include "core/localization/localizer.hpp"
#include "core/panels/panel_interface.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/base/log.hpp"
#include "engine/describe/enum_info.hpp"
#include "engine/di/container.hpp"
#include "engine/host/host.hpp"
#include "engine/host/tovrik_plugin/tovrik_plugin.hpp"
#include "engine/input/event_system.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "libs/utilities/culture_info.hpp"

namespace Kelvane::Core {
namespace {

// The ordered JSON type keeps the keys as they are written here; the plain one would sort them by
// name.
void Note(nlohmann::ordered_json entry) { Host::Current().JournalOf("store").Write(entry); }

/// The campaigns document that the marketing plugin plays.
const TovrikPlugin::CampaignPlan& Plan() { return Host::Current().MarketingPlugin().Plan(); }

}  // namespace

// An unknown currency gives up the whole list, since no price can be read without it. A price that
// cannot be read costs only its own product, and the others are kept.
std::map<std::string, PriceInfo> ReadStorePrices(const TovrikPlugin::PlanStore& store, std::string_view file) {
  std::map<std::string, PriceInfo> prices;
  if (!Utilities::GetCultureInfoByIsoCode(store.Currency)) {
    Log::Error(fmt::format("Left out: {}: store.currency: the store has no \"{}\"", file, store.Currency));
    return prices;
  }
  for (const auto& [product, text] : store.Prices) {
    std::optional<PriceInfo> price = PriceInfo::Read(text, store.Currency);
    if (price) {
      prices.emplace(product, std::move(*price));
      continue;
    }
    // A price with nothing but its currency set is enough to learn how many decimals the message
    // should name.
    const int decimals = PriceInfo{.IsoCurrencyCode = store.Currency}.Decimals();
    Log::Error(
        fmt::format("Left out: {}: store.prices.{}: \"{}\" is no price in {}: digits, and at most {} after a point",
                    file, product, text, store.Currency, decimals));
  }
  return prices;
}

void DescribeEnum(Enum<PlaceholderStore::Mode>& values) {
  using enum PlaceholderStore::Mode;
  values.Add(Ask, "ask").Add(Confirm, "confirm").Add(Cancel, "cancel").Add(Fail, "fail");
}

void StorePurchaseSheet::Describe(Type<StorePurchaseSheet>& type) {
  type.Bases<Popup>();
  type.Field("_buy", &StorePurchaseSheet::_buy);
  type.Field("_cancel", &StorePurchaseSheet::_cancel);
  type.Field("_product", &StorePurchaseSheet::_product);
  type.Field("_price", &StorePurchaseSheet::_price);
}

// Either label may be missing from the template. The price text is made with the label's own font,
// so it has to be built here and not by the caller.
void StorePurchaseSheet::SetProduct(const std::string& title, const PriceInfo& price) {
  if (_product) _product->SetText(title);
  if (_price) _price->SetText(price.GetPriceString(&_price->GetFont()));
}

void StorePurchaseSheet::Initialize() {
  Popup::Initialize();
  // Buying is the only answer that Ask counts as a yes; the cancel button's Close counts as a no.
  if (_buy) KeepWhileShown(_buy->OnClick().Subscribe([this] { Ok(); }));
  if (_cancel) KeepWhileShown(_cancel->OnClick().Subscribe([this] { HideWithResult(Result::Close); }));
}

PlaceholderStore::PlaceholderStore(PriceList& prices, IPanelOf<StorePurchaseSheet>& sheet, ILocalizer& localizer,
                                   CommonProfile& profile, Container& container)
    : _priceList(prices),
      _sheet(sheet),
      _localizer(localizer),
      _profile(profile),
      _container(container),
      _ledger(Host::Current().DataFolder() / "store" / "ledger.json") {
  Start();
  // The subscription is kept in a member because its handler uses this store and must not outlive
  // it.
  _documentChanges = Host::Current().MarketingPlugin().DocumentChanged().Subscribe([this] { Start(); });
  // Read before any purchase can ask the ledger for an order name.
  _ledger.Read();
}

void PlaceholderStore::Start() {
  const TovrikPlugin::CampaignPlan& plan = Plan();
  // An unchanged store section ends the call here, so Start can be called freely. A changed one
  // replaces the whole price map and reports each price anew.
  if (_pricedFrom == plan.Store) return;
  _pricedFrom = plan.Store;
  _prices = ReadStorePrices(plan.Store, plan.File);
  for (const auto& [product, price] : _prices) _priceList.ReportPrice(product, price);
}

// In Ask mode the player has to answer the sheet, so the overlay popups keep their input. The
// other modes need no click and lock everything, as does Ask when no overlay root is registered.
Disposable PlaceholderStore::LockInput() {
  auto* overlay = _container.TryResolve<RectTransform>(Ids::OverlayPopupsRootId);
  if (_mode != Mode::Ask || !overlay) return EventSystem::Current().Lock();
  return EventSystem::Current().LockExcept(overlay->GetNode());
}

Task<StorePurchaseOutcome> PlaceholderStore::Purchase(ProductDef product, std::string source, float,
                                                      CancellationToken token) {
  using Kind = StorePurchaseOutcome::Kind;
  using Reason = StorePurchaseOutcome::Reason;
  // Picks up a document that has changed since the last load, so the lookup works on current
  // prices.
  Start();
  const auto found = _prices.find(product.Id);
  if (found == _prices.end()) {
    Note({{"purchase", product.Id}, {"source", source}, {"outcome", "unknown product"}});
    co_return StorePurchaseOutcome{.Result = Kind::FetchError, .Why = Reason::Other};
  }
  // A copy, because Start can replace the map while the sheet is open, and the iterator would then
  // point into a map that is gone.
  const PriceInfo price = found->second;
  bool bought = _mode == Mode::Confirm;
  // The product's id serves as the title unless the context has a "title" that holds a string;
  // that string is looked up as a text key.
  std::string title = product.Id;
  if (product.Context) {
    const auto named = product.Context->find("title");
    if (named != product.Context->end()) {
      if (const auto* key = std::get_if<std::string>(&named->second)) title = _localizer.TextOrKey(*key);
    }
  }
  // The sheet shows the price as the offer that asked for it does.
  if (_mode == Mode::Ask) bought = co_await Ask(std::move(title), _priceList.PriceOf(product.Id).Value());
  // Checked after the sheet has closed, so a cancelled request is not bought even if the player
  // pressed buy or the mode confirms by itself.
  if (token.IsCancellationRequested()) bought = false;

  StorePurchaseOutcome outcome;
  // The order of the tests counts. Fail wins over the player's answer, and the ledger is asked for
  // an order name only when something was bought, so a cancelled purchase takes none.
  if (_mode == Mode::Fail) {
    outcome = {.Result = Kind::PurchaseError, .Why = Reason::Other};
  } else if (!bought) {
    outcome = {.Result = Kind::PurchaseError, .Why = Reason::UserCancelled};
  } else if (const std::optional<std::string> order = _ledger.NameNextOrder(_profile.DeliveredStoreOrders); !order) {
    Log::Error("[Store] The ledger has named all the orders it can, so nothing is charged");
    outcome = {.Result = Kind::PurchaseError, .Why = Reason::Other};
  } else {
    // The text joins amount and currency code: an amount of "4.99" in USD gives "4.99 USD".
    outcome = {.Result = Kind::Bought,
               .Price = price.Price,
               .Currency = price.IsoCurrencyCode,
               .PriceText = price.GetAmountString() + " " + price.IsoCurrencyCode,
               .OrderId = *order};
    // Charged and still to deliver, in one write; what the ledger cannot record is not charged.
    if (!_ledger.Charge({.Charged = outcome,
                         .ProductId = product.Id,
                         .Campaign = source,
                         .Type = product.Type,
                         .Payout = product.Payout.value_or(std::vector<PayoutDef>())})) {
      Log::Error(fmt::format("[Store] The order {} could not be recorded, so nothing is charged", *order));
      // Replaces the outcome as a whole, so the caller gets no price or order id from a charge
      // that was not recorded.
      outcome = {.Result = Kind::PurchaseError, .Why = Reason::Other};
    }
  }
  // A ledger that is used up or cannot record shows as "failed", the same as Fail mode; only a
  // missing yes or a cancelled request shows as "cancelled".
  const char* said = outcome.Result == Kind::Bought         ? "bought"
                     : outcome.Why == Reason::UserCancelled ? "cancelled"
                                                            : "failed";
  // The price comes from the copy made before the wait and is noted for failed and cancelled
  // purchases too.
  Note({{"purchase", product.Id},
        {"source", source},
        {"price", price.GetAmountString()},
        {"currency", price.IsoCurrencyCode},
        {"outcome", said},
        {"order", outcome.OrderId},
        {"charged", 0}});
  co_return outcome;
}

Task<bool> PlaceholderStore::Ask(std::string title, PriceInfo shown) {
  // The sheet has to be loaded before its texts can be set, and they are set before it is shown,
  // so the player does not see those of an earlier product.
  const Ref<StorePurchaseSheet> sheet = co_await _sheet.LoadPanel();
  sheet->SetProduct(title, shown);
  co_return co_await sheet->ShowAndWaitForResult() == Popup::Result::Ok;
}

}  // namespace Kelvane::Core
