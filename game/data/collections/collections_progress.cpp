/*
 * Describes how the progress of card collections is saved, including the payout that may still
 * have to be settled, and looks after the cards not yet viewed. A set should stay in
 * NotViewedCards only while it has cards: RemoveNotViewedCard keeps to this during play and
 * DropEmptyEntries after loading. The map is public, so code that edits it directly has to do the
 * same.
 */
#include "game/data/collections/collections_progress.hpp"

namespace Kelvane::Zovavod {

void PayoutCurrency::Describe(Type<PayoutCurrency>& type) {
  type.Field("Currency", &PayoutCurrency::Currency);
  // The range reaches below zero because a change may take currency away as well as give it.
  type.Field("Change", &PayoutCurrency::Change).Range(-Core::MostSavedCount, Core::MostSavedCount);
  type.Field("Source", &PayoutCurrency::Source);
}

void PayoutCard::Describe(Type<PayoutCard>& type) {
  type.Field("Collection", &PayoutCard::Collection);
  type.Field("Card", &PayoutCard::Card);
}

void UnsettledCollectionsPayout::Describe(Type<UnsettledCollectionsPayout>& type) {
  type.Field("Source", &UnsettledCollectionsPayout::Source);
  type.Field("Currencies", &UnsettledCollectionsPayout::Currencies);
  type.Field("Cards", &UnsettledCollectionsPayout::Cards);
  type.Field("Owned", &UnsettledCollectionsPayout::Owned);
  type.Field("Mark", &UnsettledCollectionsPayout::Mark);
  type.Field("Count", &UnsettledCollectionsPayout::Count).Range(0, Core::MostSavedCount);
}

void CollectionsProgress::Describe(Type<CollectionsProgress>& type) {
  using Self = CollectionsProgress;
  type.Bases<ProfileSection>();
  type.Field("CurrentWildCardsProgress", &Self::CurrentWildCardsProgress).Range(0, Core::MostSavedCount);
  type.Field("LastProgressbarWildCardCount", &Self::LastProgressbarWildCardCount).Range(0, Core::MostSavedCount);
  type.Field("UsedWildCards", &Self::UsedWildCards);
  type.Field("FinishedCollections", &Self::FinishedCollections);
  type.Field("NotViewedCards", &Self::NotViewedCards);
  type.Field("IsIntroFlowDone", &Self::IsIntroFlowDone);
  type.Field("UserIntroFlowStatus", &Self::UserIntroFlowStatus);
  type.Field("Unsettled", &Self::Unsettled);
  type.OnDeserialized(&Self::DropEmptyEntries);
}

// Uses find because operator[] would insert an empty set for an unknown collection, and could not
// be called in a const method.
bool CollectionsProgress::IsCardNotViewed(const std::string& collection, const std::string& card) const {
  const auto found = NotViewedCards.find(collection);
  return found != NotViewedCards.end() && found->second.contains(card);
}

// An unknown set or card changes nothing. With only "card_1" listed for "farmland", removing it
// also removes "farmland".
void CollectionsProgress::RemoveNotViewedCard(const std::string& collection, const std::string& card) {
  const auto found = NotViewedCards.find(collection);
  if (found == NotViewedCards.end()) return;
  found->second.erase(card);
  // Erasing the entry invalidates the iterator, so nothing may use it after this line.
  if (found->second.empty()) NotViewedCards.erase(found);
}

// Covers saves that list a set with no cards, which would otherwise stay, as RemoveNotViewedCard
// looks only at the set it is given.
void CollectionsProgress::DropEmptyEntries() {
  std::erase_if(NotViewedCards, [](const auto& entry) { return entry.second.empty(); });
}

}  // namespace Kelvane::Zovavod
