/*
 * Gives the wallet settings the field and value names under which they are read from and written
 * to configuration documents. Each derived type lists its base, so a document for it can also set
 * the inherited fields.
 */
#include "core/config/wallet_settings.hpp"

namespace Kelvane::Core {

void WalletTransactionData::Describe(Type<WalletTransactionData>& type) {
  type.Field("TrackIncome", &WalletTransactionData::TrackIncome);
  type.Field("TrackExpense", &WalletTransactionData::TrackExpense);
}

void WalletCurrencyData::Describe(Type<WalletCurrencyData>& type) {
  type.Bases<WalletTransactionData>();
  type.Field("Name", &WalletCurrencyData::Name);
  type.Field("DefaultIcon", &WalletCurrencyData::DefaultIcon);
}

void DescribeEnum(Enum<CurrencyValueType>& values) {
  // Each enumerator needs its own entry here to have a name in documents.
  values.Add(CurrencyValueType::Currency, "Currency").Add(CurrencyValueType::Timer, "Timer");
}

void CurrencySettings::Describe(Type<CurrencySettings>& type) {
  // Brings in Name and DefaultIcon, and through their own base the two tracking flags.
  type.Bases<WalletCurrencyData>();
  type.Field("Default", &CurrencySettings::Default);
  type.Field("ValueType", &CurrencySettings::ValueType);
  type.Field("OtherIcons", &CurrencySettings::OtherIcons);
}

// No base here: an item is not a holding, and carries no tracking flags.
void CollectionItemSettings::Describe(Type<CollectionItemSettings>& type) {
  type.Field("Id", &CollectionItemSettings::Id);
  type.Field("Name", &CollectionItemSettings::Name);
  type.Field("Quality", &CollectionItemSettings::Quality);
  type.Field("Icon", &CollectionItemSettings::Icon);
}

void CollectionsSettings::Describe(Type<CollectionsSettings>& type) {
  type.Bases<WalletCurrencyData>();
  type.Field("Items", &CollectionsSettings::Items);
}

}  // namespace Kelvane::Core
