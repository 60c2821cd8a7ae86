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
  // Each reward of cards has its icon with its own number; the cards of all of them, each reward's legendary first,
  // come out of their icons together.
  std::vector<CardRewardData> cards;
  for (const BonusRewardData& reward : rewards) {
    if (!HasCards(reward)) continue;
    CollectionRewardData own = *reward.Collection;
    own.SortCards();
    cards.insert(cards.end(), own.Cards.begin(), own.Cards.end());
  }
  if (canShowCards && !cards.empty()) rows.Cards = cardViews->BuildCardViews(cards, *cardPoints, rows.MaxCards);

  const RewardPointsSource::Layout layout = points.GetLayout(int(rewards.size()));
  for (size_t index = 0; index < rewards.size(); ++index) {
    const BonusRewardData& reward = rewards[index];
    int amount = reward.Amount;
    if (reward.Type == BonusType::CollectionCards) {
      if (!HasCards(reward)) continue;
      amount = int(reward.Collection->Cards.size());
    }
    // No-ads is had or not; it has no amount to show.
    if (reward.Type == BonusType::NoAds) amount = 0;
    rows.Rewards.push_back({reward.Icon.empty() ? sprites.GetSprite(reward.Type) : reward.Icon, layout.Positions[index],
                            layout.Scales[index], amount, reward.Type});
  }
  return rows;
}

}  // namespace Kelvane::Zovavod
