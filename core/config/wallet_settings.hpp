#pragma once

#include <string>
#include <vector>

#include "engine/base/ordered_map.hpp"
#include "libs/utilities/asset_reference.hpp"

namespace Kelvane::Core {

/// Whether those who report transactions count a holding's gains and losses.
struct WalletTransactionData {
  static void Describe(Type<WalletTransactionData>& type);

  bool TrackIncome = true;
  bool TrackExpense = true;
};

struct WalletCurrencyData : WalletTransactionData {
  static void Describe(Type<WalletCurrencyData>& type);

  /// The holding's id.
  std::string Name;
  Utilities::AssetReference DefaultIcon;
};

enum class CurrencyValueType { Currency, Timer };
void DescribeEnum(Enum<CurrencyValueType>& values);

struct CurrencySettings : WalletCurrencyData {
  static void Describe(Type<CurrencySettings>& type);

  /// The starting balance.
  int Default = 0;
  CurrencyValueType ValueType = CurrencyValueType::Currency;
  OrderedMap<std::string, Utilities::AssetReference> OtherIcons;
};

struct NonConsumablesSettings : WalletCurrencyData {};

struct CollectionItemSettings {
  static void Describe(Type<CollectionItemSettings>& type);

  /// The wire name of the item's element, such as "card_3".
  std::string Id;
  /// What callers call it.
  std::string Name;
  std::string Quality;
  Utilities::AssetReference Icon;
};

struct CollectionsSettings : WalletCurrencyData {
  static void Describe(Type<CollectionsSettings>& type);

  std::vector<CollectionItemSettings> Items;
};

/// The id of a holding or an item: a text, an enumeration value (by its wire name) or a definition.
struct WalletId : std::string {
  WalletId() = default;
  WalletId(std::string id) : std::string(std::move(id)) {}
  WalletId(const char* id) : std::string(id) {}
  WalletId(const WalletCurrencyData& settings) : std::string(settings.Name) {}
  template <DescribedEnum E>
  WalletId(E value) : std::string(WireNameOf(value)) {}
};

}  // namespace Kelvane::Core
