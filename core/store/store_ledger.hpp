#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/store/store.hpp"

namespace Kelvane::Core {

/// The stand-in store's ledger, one file: every order it charged, by name, with its product, and those not yet
/// delivered. Order names are never given twice and the count of them never overflows: a ledger that cannot be
/// trusted is set aside, and the count goes past every name that it, or the game, has seen.
class StoreLedger {
 public:
  /// The most orders a ledger names; past it, the store charges nothing.
  static constexpr int64_t MostOrders = (int64_t{1} << 53) - 1;
  static constexpr std::string_view OrderPrefix = "zovavod-test-";

  explicit StoreLedger(std::filesystem::path file) : _file(std::move(file)) {}

  /// Reads the file. One that does not read, is empty, holds an entry that does not read or a count not past each of
  /// its names is set aside with the reasons logged, and what of it reads is written anew.
  void Read();
  /// Takes in a ledger's text; the reasons why it cannot be trusted, none when it can.
  std::vector<std::string> Take(std::string_view text);

  /// A name that no order of this ledger and none of `delivered` has had; none once the names have run out.
  std::optional<std::string> NameNextOrder(const std::set<std::string>& delivered);
  /// Records a charged order as not yet delivered; false, with nothing recorded, when the ledger could not be written.
  bool Charge(UnfinishedStorePurchase order);
  /// Forgets the delivered orders, in one write; false when it could not be written, and they stay.
  bool Finish(const std::vector<std::string>& orders);

  const std::vector<UnfinishedStorePurchase>& Unfinished() const { return _unfinished; }
  const std::vector<std::pair<std::string, std::string>>& Charged() const { return _charged; }
  int64_t NextOrder() const { return _next; }

 private:
  bool Write() const;

  std::filesystem::path _file;
  /// Every order charged, by its name, with its product.
  std::vector<std::pair<std::string, std::string>> _charged;
  std::vector<UnfinishedStorePurchase> _unfinished;
  int64_t _next = 1;
};

/// The number in an order's name of the stand-in store, when it holds one the store could have given.
std::optional<int64_t> OrderNumber(std::string_view name);

}  // namespace Kelvane::Core
