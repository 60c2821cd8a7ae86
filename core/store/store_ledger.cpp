#include "core/store/store_ledger.hpp"

#include <algorithm>
#include <charconv>
#include <variant>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/log.hpp"
#include "engine/host/files.hpp"

namespace Kelvane::Core {
namespace {

// The keys here must match those that ReadOrder asks for, as it refuses an order that lacks any of
// them except "campaign".
nlohmann::ordered_json WriteOrder(const UnfinishedStorePurchase& order) {
  nlohmann::ordered_json payout = nlohmann::ordered_json::array();
  // An item is written as a two-element array, type first, such as ["coins", 50]; ReadOrder reads
  // it back by position.
  for (const PayoutDef& item : order.Payout) payout.push_back({item.Type, item.Quantity});
  return {{"order", order.Charged.OrderId},       {"product", order.ProductId},          {"campaign", order.Campaign},
          {"type", static_cast<int>(order.Type)}, {"payout", std::move(payout)},         {"price", order.Charged.Price},
          {"currency", order.Charged.Currency},   {"priceText", order.Charged.PriceText}};
}

/// The order, or why it does not read.
std::variant<UnfinishedStorePurchase, std::string> ReadOrder(const nlohmann::json& entry) {
  // at() throws on a missing key and get() on a wrong type, so the one catch below turns either
  // into the reason for refusal.
  try {
    UnfinishedStorePurchase order;
    order.Charged.Result = StorePurchaseOutcome::Kind::Bought;
    order.Charged.OrderId = entry.at("order").get<std::string>();
    order.ProductId = entry.at("product").get<std::string>();
    if (order.Charged.OrderId.empty() || order.ProductId.empty()) return std::string("it names no order or product");
    // Older ledgers did not name the campaign.
    if (const auto campaign = entry.find("campaign"); campaign != entry.end())
      order.Campaign = campaign->get<std::string>();
    // Only what the store sells: consumables, non-consumables and subscriptions.
    const int type = entry.at("type").get<int>();
    // Checked before the cast, so that a number outside the enum never becomes a ProductType: -1
    // is refused with "-1 is not a product type".
    if (type < 0 || type > static_cast<int>(Tovrik::ProductType::Subscription))
      return fmt::format("{} is not a product type", type);
    order.Type = static_cast<Tovrik::ProductType>(type);
    for (const auto& item : entry.at("payout")) {
      // Read as a double so that the check sees the number as the file holds it, before it is
      // narrowed to the float that a payout keeps.
      const double quantity = item.at(1).get<double>();
      if (!IsPayableCount(quantity))
        return fmt::format("it pays {} of {}, which is not a count", quantity, item.at(0).dump());
      order.Payout.emplace_back(item.at(0).get<std::string>(), static_cast<float>(quantity));
    }
    order.Charged.Price = entry.at("price").get<double>();
    order.Charged.Currency = entry.at("currency").get<std::string>();
    order.Charged.PriceText = entry.at("priceText").get<std::string>();
    return order;
  } catch (const nlohmann::json::exception& error) {
    return std::string(error.what());
  }
}

}  // namespace

// The whole rest of the name must be a number from 1 to MostOrders. "zovavod-test-12" gives 12,
// while "zovavod-test-12a" and "zovavod-test-0" give nothing, and so does a number too large for
// int64_t, which from_chars reports as failed.
std::optional<int64_t> OrderNumber(std::string_view name) {
  if (!name.starts_with(StoreLedger::OrderPrefix)) return std::nullopt;
  name.remove_prefix(StoreLedger::OrderPrefix.size());
  int64_t number = 0;
  const auto [end, failed] = std::from_chars(name.data(), name.data() + name.size(), number);
  if (failed != std::errc() || end != name.data() + name.size() || number < 1 || number > StoreLedger::MostOrders)
    return std::nullopt;
  return number;
}

void StoreLedger::Read() {
  const std::optional<std::string> text = Files::ReadText(_file);
  // With no text to read, the ledger keeps its initial state: no orders, and a count that starts
  // at 1.
  if (!text) return;
  const std::vector<std::string> reasons = Take(*text);
  if (reasons.empty()) return;
  for (const std::string& reason : reasons)
    Log::Warning(fmt::format("[Store] {} cannot be trusted: {}", _file.string(), reason));
  try {
    Files::SetAside(_file);
  } catch (const std::exception& error) {
    Log::Warning(error.what());
  }
  // Take has already put the readable entries in the lists, so writing them starts a new file
  // without the refused ones. When neither list kept an entry, nothing is written here.
  if (!_charged.empty() || !_unfinished.empty()) Write();
}

// Adds to the lists without clearing them, so it expects a ledger that has taken in nothing yet.
// Text that is no JSON object returns early and leaves the count as it was.
std::vector<std::string> StoreLedger::Take(std::string_view text) {
  std::vector<std::string> reasons;
  const nlohmann::json ledger = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!ledger.is_object()) return {"it does not read"};
  int64_t highest = 0;
  // Raises the highest number seen so far. A name that OrderNumber does not read counts as 0 and
  // so changes nothing.
  const auto seen = [&highest](const std::string& name) { highest = std::max(highest, OrderNumber(name).value_or(0)); };
  if (const auto charged = ledger.find("charged"); charged != ledger.end() && charged->is_array()) {
    for (const auto& order : *charged) {
      // value() throws on anything but an object, hence is_object() first. Its null default makes
      // a missing key fail is_string() just as a wrong type does.
      if (order.is_object() && order.value("order", nlohmann::json()).is_string() &&
          order.value("product", nlohmann::json()).is_string()) {
        _charged.emplace_back(order["order"].get<std::string>(), order["product"].get<std::string>());
        seen(_charged.back().first);
      } else {
        reasons.push_back(fmt::format("the charged order {} does not read", order.dump()));
      }
    }
  } else {
    reasons.emplace_back("it lists no charged orders");
  }
  if (const auto unfinished = ledger.find("unfinished"); unfinished != ledger.end() && unfinished->is_array()) {
    for (size_t index = 0; index < unfinished->size(); ++index) {
      const nlohmann::json& entry = (*unfinished)[index];
      // A refused order's name is given no more either.
      if (entry.is_object() && entry.value("order", nlohmann::json()).is_string())
        seen(entry["order"].get<std::string>());
      auto order = ReadOrder(entry);
      // A refused order costs only itself: its position, counted from 0, goes into the reasons and
      // the loop moves on to the next.
      if (auto* reason = std::get_if<std::string>(&order)) {
        reasons.push_back(fmt::format("the order to deliver at {} is refused: {}", index, *reason));
        continue;
      }
      auto& read = std::get<UnfinishedStorePurchase>(order);
      seen(read.Charged.OrderId);
      _unfinished.push_back(std::move(read));
    }
  } else {
    reasons.emplace_back("it lists no orders to deliver");
  }
  // The count of orders must lie past every name given, and within the names the store can give.
  const auto next = ledger.find("next");
  // Stays 0 when the count is missing or out of range, and the highest name seen then decides
  // alone.
  int64_t counted = 0;
  if (next == ledger.end() || !next->is_number_integer()) {
    // An unsigned number is compared as uint64_t, since one above the int64_t range would turn
    // negative if converted first. A count of 0 passes this test and is caught by the next branch,
    // because `highest` is never below 0.
    reasons.emplace_back("it holds no count of orders");
  } else if (next->is_number_unsigned() ? next->get<uint64_t>() > static_cast<uint64_t>(MostOrders)
                                        : next->get<int64_t>() < 1 || next->get<int64_t>() > MostOrders) {
    reasons.push_back(fmt::format("its count of orders, {}, is out of range", next->dump()));
  } else if (counted = next->get<int64_t>(); counted <= highest) {
    reasons.push_back(fmt::format("its count of orders, {}, is not past the order {}", counted, highest));
  }
  // Names up to 7 with a count of 5 give a reason and continue at 8; with a count of 12 they
  // continue at 12. OrderNumber caps `highest` at MostOrders, so adding 1 cannot overflow.
  _next = std::max(counted, highest + 1);
  return reasons;
}

std::optional<std::string> StoreLedger::NameNextOrder(const std::set<std::string>& delivered) {
  // The game may have delivered orders that a ledger set aside named.
  for (const std::string& order : delivered) _next = std::max(_next, OrderNumber(order).value_or(0) + 1);
  if (_next > MostOrders) return std::nullopt;
  // The count moves on as the name is given, not when the order is charged, so a name whose Charge
  // fails is not given again by this ledger. The new count reaches the file with the next write.
  return fmt::format("{}{}", OrderPrefix, _next++);
}

bool StoreLedger::Charge(UnfinishedStorePurchase order) {
  // Write saves the members, so the order must be in both lists before the call. It is then the
  // last entry of each, which is why two pop_back calls undo it exactly.
  _charged.emplace_back(order.Charged.OrderId, order.ProductId);
  _unfinished.push_back(std::move(order));
  if (Write()) return true;
  _charged.pop_back();
  _unfinished.pop_back();
  return false;
}

bool StoreLedger::Finish(const std::vector<std::string>& orders) {
  // The set holds views into `orders`, which outlives it, so no names are copied.
  const std::set<std::string_view> delivered(orders.begin(), orders.end());
  std::vector<UnfinishedStorePurchase> kept = _unfinished;
  // When none of the names is still waiting there is nothing to write, and finishing the same
  // order twice succeeds. `_charged` is left alone, so a delivered order's name still counts as
  // given.
  if (std::erase_if(_unfinished, [&](const auto& order) { return delivered.contains(order.Charged.OrderId); }) == 0)
    return true;
  if (Write()) return true;
  _unfinished = std::move(kept);
  return false;
}

bool StoreLedger::Write() const {
  nlohmann::ordered_json unfinished = nlohmann::ordered_json::array();
  for (const UnfinishedStorePurchase& order : _unfinished) unfinished.push_back(WriteOrder(order));
  nlohmann::ordered_json charged = nlohmann::ordered_json::array();
  for (const auto& [order, product] : _charged) charged.push_back({{"order", order}, {"product", product}});
  const nlohmann::ordered_json ledger{{"next", _next}, {"charged", charged}, {"unfinished", unfinished}};
  // dump() throws on text that is not valid UTF-8, so it stands inside the try with the file
  // write. Either failure becomes the false on which Charge and Finish undo their change.
  try {
    Files::WriteAtomically(_file, ledger.dump(2));
    return true;
  } catch (const std::exception& error) {
    Log::Warning(fmt::format("[Store] The ledger could not be written: {}", error.what()));
    return false;
  }
}

}  // namespace Kelvane::Core
