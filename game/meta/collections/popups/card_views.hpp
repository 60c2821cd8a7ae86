#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/data/rewards/collection_reward_data.hpp"
#include "game/popups/claim/cards/card_rows.hpp"

namespace Kelvane::Core {
class CommonConfig;
class ILocalizer;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class CollectionsContentProvider;
class RewardPointsSource;

/// The rewards of one grant as one: the first record with the amounts and cards of the others added, in order.
/// None for an empty grant.
std::optional<CollectionRewardData> MergeRewards(std::vector<CollectionRewardData> rewards);

struct CardPlace {
  Vec3 Position{};
  Vec3 Scale{1};
};

/// Of the counts that have a layout, the one nearest to `count`, the smaller on a tie; 0 with none.
int NearestLayoutCount(const std::function<bool(int)>& hasLayout, int maxCount, int count);

/// The places of `count` cards: the layout of that count, else the nearest that there is; the cards beyond its
/// points share its last one. Empty when the source has no layout at all.
std::vector<CardPlace> CardPlaces(const RewardPointsSource& points, int count);

/// The views' data of the cards in order, each on its place; a card without content is left out but keeps its place.
/// A card's quality is that of its set's settings.
std::vector<CardRewardViewData> BuildCardViews(const std::vector<CardRewardData>& cards,
                                               const CollectionsContentProvider& content,
                                               const Core::CommonConfig& config, const Core::ILocalizer& localizer,
                                               const RewardPointsSource& points, int maxShown);

/// The views' data of a set's cards in card order, face up, neither new nor duplicate; a card without content is
/// left out and the others close up.
std::vector<CardRewardViewData> BuildSetCardViews(const std::string& collectionId,
                                                  const CollectionsContentProvider& content,
                                                  const Core::CommonConfig& config, const Core::ILocalizer& localizer);

/// The cards' views from the collections' content, for the reward screens below collections.
class CollectionCardViews final : public ICardViewsSource {
 public:
  CollectionCardViews(const CollectionsContentProvider& content, const Core::CommonConfig& config,
                      const Core::ILocalizer& localizer)
      : _content(content), _config(config), _localizer(localizer) {}

  std::vector<CardRewardViewData> BuildCardViews(const std::vector<CardRewardData>& cards,
                                                 const RewardPointsSource& points, int maxShown) const override {
    return Zovavod::BuildCardViews(cards, _content, _config, _localizer, points, maxShown);
  }

 private:
  const CollectionsContentProvider& _content;
  const Core::CommonConfig& _config;
  const Core::ILocalizer& _localizer;
};

}  // namespace Kelvane::Zovavod
