#include "game/popups/claim/cards/card_rows.hpp"

namespace Kelvane::Zovavod {
namespace {

bool HasCards(const BonusRewardData& reward) {
  return reward.Type == BonusType::CollectionCards && reward.Collection && !reward.Collection->Cards.empty();
}

}  // namespace

RewardRows BuildRewardRows(const std::vector<BonusRewardData>& rewards, const RewardPointsSource& points,
                           const RewardViewSource& sprites, const RewardPointsSource* cardPoints,
                           const ICardViewsSource* cardViews) {
  RewardRows rows;
  rows.MaxCards = cardPoints ? cardPoints->GetMaxPoints() : 0;
  const bool canShowCards = cardViews && rows.MaxCards > 0;
  // A screen opens one icon into cards: the cards of every reward of cards go into the first one's.
  CollectionRewardData cards;
  for (const BonusRewardData& reward : rewards)
    if (HasCards(reward)) cards.AddCards(reward.Collection->Cards);
  cards.SortCards();
  if (canShowCards && !cards.Cards.empty())
    rows.Cards = cardViews->BuildCardViews(cards.Cards, *cardPoints, rows.MaxCards);

  const RewardPointsSource::Layout layout = points.GetLayout(int(rewards.size()));
  bool iconPlaced = false;
  for (size_t index = 0; index < rewards.size(); ++index) {
    const BonusRewardData& reward = rewards[index];
    int amount = reward.Amount;
    if (reward.Type == BonusType::CollectionCards) {
      if (!HasCards(reward) || iconPlaced) continue;
      iconPlaced = true;
      amount = int(cards.Cards.size());
    }
    // No-ads is had or not; it has no amount to show.
    if (reward.Type == BonusType::NoAds) amount = 0;
    rows.Rewards.push_back({reward.Icon.empty() ? sprites.GetSprite(reward.Type) : reward.Icon, layout.Positions[index],
                            layout.Scales[index], amount, reward.Type});
  }
  return rows;
}

}  // namespace Kelvane::Zovavod
