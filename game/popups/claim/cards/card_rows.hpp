#pragma once

#include <vector>

#include "game/data/rewards/collection_reward_data.hpp"
#include "game/popups/claim/cards/card_reward_view.hpp"

namespace Kelvane::Zovavod {

/// Fills the views of granted cards from the collections' content, which it knows and the reward screens do not.
class ICardViewsSource {
 public:
  virtual ~ICardViewsSource() = default;

  /// The views of the cards in order, at most `maxShown` of them on places of their own among `points`' layouts and
  /// the others on the last; a card without content is left out but keeps its place.
  virtual std::vector<CardRewardViewData> BuildCardViews(const std::vector<CardRewardData>& cards,
                                                         const RewardPointsSource& points, int maxShown) const = 0;
};

/// A reward screen's rewards as views, and the cards of its reward of cards.
struct RewardRows {
  std::vector<RewardViewData> Rewards;
  std::vector<CardRewardViewData> Cards;
  /// The most cards that the screen's card layouts place; 0 without them.
  int MaxCards = 0;
};

/// Each reward on its place of the layout for their number. A reward of cards shows as an icon with their number, and
/// the cards of all of them, each reward's legendary first, come from `cardViews` on the places of `cardPoints`; one
/// without cards is left out, though its place stays empty. Without a card layout or a source the icons show alone.
RewardRows BuildRewardRows(const std::vector<BonusRewardData>& rewards, const RewardPointsSource& points,
                           const RewardViewSource& sprites, const RewardPointsSource* cardPoints,
                           const ICardViewsSource* cardViews);

}  // namespace Kelvane::Zovavod
