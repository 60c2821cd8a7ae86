#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/profile/profile_section.hpp"
#include "game/data/collections/collection_types.hpp"

namespace Kelvane::Zovavod {

/// A change of one currency that a payout makes.
struct PayoutCurrency {
  static void Describe(Type<PayoutCurrency>& type);

  std::string Currency;
  int Change = 0;
  /// The wallet's change source of this currency; the payout's when empty.
  std::string Source;
};

/// A card that a payout grants.
struct PayoutCard {
  static void Describe(Type<PayoutCard>& type);

  std::string Collection;
  std::string Card;
};

/// A payout of collections that may not have reached the disk with the wallet yet. Empty once it has.
struct UnsettledCollectionsPayout {
  static void Describe(Type<UnsettledCollectionsPayout>& type);
  bool IsEmpty() const { return Currencies.empty() && Cards.empty() && Owned.empty(); }

  /// The wallet's change source.
  std::string Source;
  std::vector<PayoutCurrency> Currencies;
  std::vector<PayoutCard> Cards;
  /// The wallet's items that it grants for good, by wallet id: no ads.
  std::vector<std::string> Owned;
  /// For a payout made once for good: its mark in the wallet's `DoneOnce`, written with it, which tells whether the
  /// wallet holds it.
  std::string Mark;
  /// For any other: the wallet's count of paid payouts of collections once it holds this one.
  int Count = 0;
};

/// What card collections keep beside the wallet, which holds the owned cards, the tokens and the wild cards.
class CollectionsProgress final : public Core::ProfileSection {
 public:
  static void Describe(Type<CollectionsProgress>& type);

  bool IsCollectionFinished(const std::string& collection) const { return FinishedCollections.contains(collection); }
  void SetLocationFinished(const std::string& collection) { FinishedCollections.insert(collection); }
  bool IsCardNotViewed(const std::string& collection, const std::string& card) const;
  /// Drops the set's entry once it is empty.
  void RemoveNotViewedCard(const std::string& collection, const std::string& card);

  /// Tokens already shown as filled on the wild-card bar.
  int CurrentWildCardsProgress = 0;
  /// The bar's size when its current wild card was earned; below 1 while not taken yet.
  int LastProgressbarWildCardCount = 0;
  /// Sets in which a wild card was spent.
  std::set<std::string> UsedWildCards;
  /// Sets whose reward has been claimed.
  std::set<std::string> FinishedCollections;
  /// Cards that came in new and have not been looked at, by set; a set is listed only while it has some.
  std::map<std::string, std::set<std::string>> NotViewedCards;
  bool IsIntroFlowDone = false;
  UserIntroFlowStatus UserIntroFlowStatus = UserIntroFlowStatus::None;
  UnsettledCollectionsPayout Unsettled;

 private:
  void DropEmptyEntries();
};

}  // namespace Kelvane::Zovavod
