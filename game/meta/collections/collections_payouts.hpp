#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/wallet/wallet_settlement.hpp"
#include "engine/base/disposable.hpp"
#include "game/data/collections/collections_progress.hpp"
#include "game/data/collections/exchange_card_result.hpp"

namespace Kelvane::Core {
class CommonProfile;
class Wallet;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

/// Pays what collections pay so that a kill or a failing write at any moment neither loses it nor pays it twice. The
/// collections' save is written first, with the payout and the count that it brings the wallet's count of paid payouts
/// of collections to; then the wallet changes with that count and is written; then the record is dropped. A start that
/// finds the record pays it while the wallet's count stands below it, whatever the balances did since; a payout made
/// once for good, the welcome's cards or a set's reward, is told by its mark in the wallet instead.
class CollectionsPayouts {
 public:
  /// The marks in the wallet's `DoneOnce` of the welcome's cards and of a set's reward.
  static constexpr std::string_view IntroMark = "collections_intro";
  static std::string RewardMark(const std::string& collection) { return "collection_reward/" + collection; }

  CollectionsPayouts(Core::Wallet& wallet, Core::CommonProfile& walletSave, CollectionsProgress& progress);

  /// Puts the wallet on disk as it is now, so that its values are the ones before the next payout. False when it
  /// cannot be written, or an earlier payout is still waiting for it.
  bool PrepareForPayout();
  /// The whole of a payout that has not been made yet: false, with nothing changed, when it cannot be recorded.
  /// `undo` takes back what `record` did.
  bool Pay(UnsettledCollectionsPayout payout, const std::function<void()>& record, const std::function<void()>& undo);

  /// The bar's wild card: `cost` tokens become one wild card, and the bar starts again at `nextCost`. False, with
  /// nothing changed, for a cost below 1 or fewer tokens, or when it cannot be recorded.
  bool GrantBarWildCard(int cost, int nextCost);
  /// Spends one wild card on each missing card, and marks their sets as helped by one. False, with nothing changed,
  /// when the wild cards do not reach, a card is owned already, or it cannot be recorded.
  bool ExchangeWildCards(const std::vector<ExchangeCardResult>& cards);

  /// At start: pays again a recorded payout that the wallet did not keep, and ends its record.
  void SettleUnsettled();
  /// Whether the wallet lacks the record's mark, or its count of paid payouts stands below the record's. A record of
  /// an older version, with neither, counts as paid, and is logged.
  bool IsUnpaid(const UnsettledCollectionsPayout& payout) const;

 private:
  void Apply(const UnsettledCollectionsPayout& payout);
  void SettleOnceTheWalletIsSaved();
  int Balance(const std::string& currency) const;

  Core::Wallet& _wallet;
  Core::CommonProfile& _walletSave;
  CollectionsProgress& _progress;
  Core::WalletSettlement _settlement;
  Disposable _walletSaved;
};

}  // namespace Kelvane::Zovavod
