/*
 * Links purchases to wallet changes and wallet changes to the marketing SDK. ApplyPurchase stores
 * the product in _info and then changes the wallet; OnWalletChanged, subscribed in
 * InitializeAsync, takes the product out again and sends it with the income. The two methods share
 * nothing but _info, so the store has to come before the wallet call.
 */
#include "core/campaigns/transactions_tracker.hpp"

#include <cstdlib>

#include "core/campaigns/tovrik_initializer.hpp"
#include "core/config/wallet_settings.hpp"
#include "engine/describe/enum_info.hpp"
#include "sdk/tovrik_manager.hpp"

namespace Kelvane::Core {

void TransactionsTracker::Describe(Type<TransactionsTracker>& type) {
  type.Bases<Service, IPurchaseHandler>();
  RequireService<TovrikInitializer, Wallet>(type);
}

Task<> TransactionsTracker::InitializeAsync() {
  AddDisposer(_wallet.OnChanged().Subscribe([this](const Wallet::Changes& changes) { OnWalletChanged(changes); }));
  return {};
}

void TransactionsTracker::ApplyPurchase(const PurchaseInfo& info) {
  const auto unlessEmpty = [](const std::string& text) { return text.empty() ? std::nullopt : std::optional(text); };
  // An empty price or currency string becomes nullopt, so the SDK gets an absent value instead of
  // a blank one.
  _info = Tovrik::ProductInfo{
      .ProductId = info.ProductId, .Price = unlessEmpty(info.FullPriceString), .Currency = unlessEmpty(info.Currency)};
  const std::string source =
      info.Source == ProductSource::Custom ? info.CustomProductSource : DescriptionOf(info.Source);
  if (info.Type == Tovrik::ProductType::Consumable) {
    std::vector<Wallet::Amount> amounts;
    for (const PayoutDef& payout : info.Bonuses) amounts.push_back({payout.Type, payout.Quantity});
    _wallet.Change(source, amounts);
  } else {
    // A subscription, like a non-consumable, makes the player the owner of what it pays.
    std::vector<Wallet::Ownership> owned;
    // Quantity plays no part here: a payout of 5 grants the same ownership as a payout of 1.
    for (const PayoutDef& payout : info.Bonuses) owned.push_back({payout.Type, true});
    _wallet.SetOwned(owned, source);
  }
}

void TransactionsTracker::OnWalletChanged(const Wallet::Changes& changes) {
  std::vector<Tovrik::BonusInfo> income;
  std::vector<Tovrik::BonusInfo> expense;
  for (const TransactionRecord& record : changes.Records) {
    // A balance's first value is no income: only what was paid is reported.
    if (record.Opening) continue;
    const WalletTransactionData* settings = record.TransactionData;
    if (record.Change >= 1 && (!settings || settings->TrackIncome))
      income.push_back({record.Currency, record.Change, record.Final});
    // Expenses go out as positive amounts: a change of -30 is reported as 30, beside the final
    // balance.
    if (record.Change < 0 && (!settings || settings->TrackExpense))
      expense.push_back({record.Currency, std::abs(record.Change), record.Final});
  }
  // Emptied before the platform check, so a product is dropped even when nothing can be sent and
  // cannot attach to a later, unrelated change.
  const std::optional<Tovrik::ProductInfo> product = std::exchange(_info, std::nullopt);
  if (!Tovrik::TovrikManager::Platform()) return;
  if (!income.empty()) Tovrik::TovrikManager::TrackIncomeTransaction(changes.Source, income, product);
  if (!expense.empty()) Tovrik::TovrikManager::TrackExpenseTransaction(expense);
}

}  // namespace Kelvane::Core
