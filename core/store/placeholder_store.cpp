#include "core/store/placeholder_store.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/app/binding_ids.hpp"
#include "core/campaigns/price_info.hpp"
#include "core/localization/localizer.hpp"
#include "core/panels/panel_interface.hpp"
#include "engine/base/log.hpp"
#include "engine/describe/enum_info.hpp"
#include "engine/di/container.hpp"
#include "engine/host/desktop_java_bridge.hpp"
#include "engine/host/files.hpp"
#include "engine/host/host.hpp"
#include "engine/host/tovrik_plugin/tovrik_plugin.hpp"
#include "engine/input/event_system.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Kelvane::Core {
namespace {

void Note(nlohmann::ordered_json entry) { Host::Current().JournalOf("store").Write(entry); }

std::filesystem::path LedgerPath() { return Host::Current().DataFolder() / "store" / "ledger.json"; }

nlohmann::ordered_json WriteOrder(const UnfinishedStorePurchase& order) {
  nlohmann::ordered_json payout = nlohmann::ordered_json::array();
  for (const PayoutDef& item : order.Payout) payout.push_back({item.Type, item.Quantity});
  return {{"order", order.Charged.OrderId},      {"product", order.ProductId},   {"type", static_cast<int>(order.Type)},
          {"payout", std::move(payout)},         {"price", order.Charged.Price}, {"currency", order.Charged.Currency},
          {"priceText", order.Charged.PriceText}};
}

/// Nothing for an entry that does not read.
std::optional<UnfinishedStorePurchase> ReadOrder(const nlohmann::json& entry) {
  try {
    UnfinishedStorePurchase order;
    order.Charged.Result = StorePurchaseOutcome::Kind::Bought;
    order.Charged.OrderId = entry.at("order").get<std::string>();
    order.ProductId = entry.at("product").get<std::string>();
    // Only what the store sells: consumables, non-consumables and subscriptions.
    const int type = entry.at("type").get<int>();
    if (type < 0 || type > static_cast<int>(Tovrik::ProductType::Subscription) || order.Charged.OrderId.empty() ||
        order.ProductId.empty())
      return std::nullopt;
    order.Type = static_cast<Tovrik::ProductType>(type);
    for (const auto& item : entry.at("payout"))
      order.Payout.emplace_back(item.at(0).get<std::string>(), item.at(1).get<float>());
    order.Charged.Price = entry.at("price").get<double>();
    order.Charged.Currency = entry.at("currency").get<std::string>();
    order.Charged.PriceText = entry.at("priceText").get<std::string>();
    return order;
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

/// The price list of the campaigns document that the marketing plugin plays; none on a host without it.
const TovrikPlugin::PlanStore* PlannedStore() {
  auto* bridge = dynamic_cast<DesktopJavaBridge*>(&Host::Current().Java());
  return bridge ? &bridge->MarketingPlugin().Plan().Store : nullptr;
}

}  // namespace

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

void StorePurchaseSheet::SetProduct(const std::string& title, const std::string& price) {
  if (_product) _product->SetText(title);
  if (_price) _price->SetText(price);
}

void StorePurchaseSheet::Initialize() {
  Popup::Initialize();
  if (_buy) KeepWhileShown(_buy->OnClick().Subscribe([this] { Ok(); }));
  if (_cancel) KeepWhileShown(_cancel->OnClick().Subscribe([this] { HideWithResult(Result::Close); }));
}

PlaceholderStore::PlaceholderStore(PriceList& prices, IPanelOf<StorePurchaseSheet>& sheet, ILocalizer& localizer,
                                   Container& container)
    : _priceList(prices), _sheet(sheet), _localizer(localizer), _container(container) {
  Start();
  ReadLedger();
}

void PlaceholderStore::ReadLedger() {
  const std::optional<std::string> text = Files::ReadText(LedgerPath());
  if (!text) return;
  const nlohmann::json ledger = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (!ledger.is_object()) {
    Log::Warning("[Store] The ledger does not read and is started afresh");
    return;
  }
  if (const auto next = ledger.find("next"); next != ledger.end() && next->is_number_integer())
    _nextOrder = std::max<int64_t>(1, next->get<int64_t>());
  if (const auto charged = ledger.find("charged"); charged != ledger.end() && charged->is_array())
    for (const auto& order : *charged)
      if (order.is_object() && order.value("order", nlohmann::json()).is_string() &&
          order.value("product", nlohmann::json()).is_string())
        _charged.emplace_back(order["order"].get<std::string>(), order["product"].get<std::string>());
  if (const auto unfinished = ledger.find("unfinished"); unfinished != ledger.end() && unfinished->is_array())
    for (const auto& entry : *unfinished)
      if (std::optional<UnfinishedStorePurchase> order = ReadOrder(entry)) _unfinished.push_back(std::move(*order));
}

void PlaceholderStore::WriteLedger() const {
  nlohmann::ordered_json unfinished = nlohmann::ordered_json::array();
  for (const UnfinishedStorePurchase& order : _unfinished) unfinished.push_back(WriteOrder(order));
  nlohmann::ordered_json charged = nlohmann::ordered_json::array();
  for (const auto& [order, product] : _charged) charged.push_back({{"order", order}, {"product", product}});
  const nlohmann::ordered_json ledger{{"next", _nextOrder}, {"charged", charged}, {"unfinished", unfinished}};
  try {
    Files::WriteAtomically(LedgerPath(), ledger.dump(2));
  } catch (const std::exception& error) {
    Log::Error(std::string("[Store] The ledger could not be written: ") + error.what());
  }
}

void PlaceholderStore::FinishPurchase(const std::string& orderId) {
  if (std::erase_if(_unfinished, [&](const auto& order) { return order.Charged.OrderId == orderId; }) > 0)
    WriteLedger();
}

void PlaceholderStore::Start() {
  _prices.clear();
  const TovrikPlugin::PlanStore* store = PlannedStore();
  if (!store) return;
  // The plugin has checked the document, so its currency and prices read.
  const std::optional<StoreCurrency> currency = FindStoreCurrency(store->Currency);
  if (!currency) return;
  for (const auto& [product, text] : store->Prices) {
    const StorePrice price = ParseStorePrice(text, *currency);
    _prices.emplace(product, price);
    _priceList.ReportPrice(product, {.Price = price.Value(), .IsoCurrencyCode = std::string(currency->Code)});
  }
}

Disposable PlaceholderStore::LockInput() {
  auto* overlay = _container.TryResolve<RectTransform>(Ids::OverlayPopupsRootId);
  if (_mode != Mode::Ask || !overlay) return EventSystem::Current().Lock();
  return EventSystem::Current().LockExcept(overlay->GetNode());
}

Task<StorePurchaseOutcome> PlaceholderStore::Purchase(ProductDef product, std::string source, float,
                                                      CancellationToken token) {
  using Kind = StorePurchaseOutcome::Kind;
  using Reason = StorePurchaseOutcome::Reason;
  Start();
  const auto found = _prices.find(product.Id);
  if (found == _prices.end()) {
    Note({{"purchase", product.Id}, {"source", source}, {"outcome", "unknown product"}});
    co_return StorePurchaseOutcome{.Result = Kind::FetchError, .Why = Reason::Other};
  }
  const StorePrice price = found->second;
  bool bought = _mode == Mode::Confirm;
  std::string title = product.Id;
  if (product.Context) {
    const auto named = product.Context->find("title");
    if (named != product.Context->end()) {
      if (const auto* key = std::get_if<std::string>(&named->second))
        title = _localizer.TryTranslate(*key).value_or(*key);
    }
  }
  if (_mode == Mode::Ask) bought = co_await Ask(std::move(title), price);
  if (token.IsCancellationRequested()) bought = false;

  StorePurchaseOutcome outcome;
  if (_mode == Mode::Fail) {
    outcome = {.Result = Kind::PurchaseError, .Why = Reason::Other};
  } else if (!bought) {
    outcome = {.Result = Kind::PurchaseError, .Why = Reason::UserCancelled};
  } else {
    outcome = {.Result = Kind::Bought,
               .Price = price.Value(),
               .Currency = std::string(price.Currency.Code),
               .PriceText = price.ToString() + " " + std::string(price.Currency.Code),
               .OrderId = "zovavod-test-" + std::to_string(_nextOrder++)};
    // Charged and still to deliver, in one write.
    _charged.emplace_back(outcome.OrderId, product.Id);
    _unfinished.push_back({.Charged = outcome,
                           .ProductId = product.Id,
                           .Type = product.Type,
                           .Payout = product.Payout.value_or(std::vector<PayoutDef>())});
    WriteLedger();
  }
  const char* said = outcome.Result == Kind::Bought ? "bought" : _mode == Mode::Fail ? "failed" : "cancelled";
  Note({{"purchase", product.Id},
        {"source", source},
        {"price", price.ToString()},
        {"currency", price.Currency.Code},
        {"outcome", said},
        {"order", outcome.OrderId},
        {"charged", 0}});
  co_return outcome;
}

Task<bool> PlaceholderStore::Ask(std::string title, StorePrice price) {
  const Ref<StorePurchaseSheet> sheet = co_await _sheet.LoadPanel();
  // The sheet shows the price as the offer that asked for it does.
  const PriceInfo shown{.Price = price.Value(), .IsoCurrencyCode = std::string(price.Currency.Code)};
  sheet->SetProduct(title, shown.GetPriceString(nullptr));
  co_return co_await sheet->ShowAndWaitForResult() == Popup::Result::Ok;
}

}  // namespace Kelvane::Core
