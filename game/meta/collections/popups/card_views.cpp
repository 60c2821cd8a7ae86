/*
 * Turns granted cards, or the cards of a whole set, into the data that card views are drawn from.
 * For a grant, BuildCardViews first asks CardPlaces for positions, which in turn picks a layout
 * through NearestLayoutCount, and then joins each card's content, quality and place.
 * BuildSetCardViews takes the same face data but assigns no places. Nothing is kept between calls;
 * MergeRewards stands apart and prepares a grant's card list for its caller.
 */
#include "game/meta/collections/popups/card_views.hpp"

#include <cstdlib>

#include "core/config/common_config.hpp"
#include "core/localization/localizer.hpp"
#include "engine/base/log.hpp"
#include "game/meta/collections/content_provider/collections_content_provider.hpp"
#include "game/popups/claim/reward_view.hpp"

namespace Kelvane::Zovavod {

std::optional<CollectionRewardData> MergeRewards(std::vector<CollectionRewardData> rewards) {
  // front() on an empty vector is undefined, so the empty grant has to leave first.
  if (rewards.empty()) return std::nullopt;
  // The vector is this function's own, so its first record can be moved out. Whatever is not added
  // up below, such as the type, stays that of the first record.
  CollectionRewardData merged = std::move(rewards.front());
  for (size_t index = 1; index < rewards.size(); ++index) {
    merged.Amount += rewards[index].Amount;
    merged.AddCards(rewards[index].Cards);
  }
  return merged;
}

// With layouts for 1, 3 and 5 and a count of 4, distance 1 tries 3 first and returns it. With
// layouts for 1 and 5 alone, 3 fails and 5 is returned.
int NearestLayoutCount(const std::function<bool(int)>& hasLayout, int maxCount, int count) {
  // For a count from 0 to maxCount, these distances reach every candidate from 1 to maxCount.
  for (int distance = 0; distance <= maxCount; ++distance) {
    if (count - distance >= 1 && count - distance <= maxCount && hasLayout(count - distance)) return count - distance;
    if (count + distance <= maxCount && count + distance >= 1 && hasLayout(count + distance)) return count + distance;
  }
  return 0;
}

std::vector<CardPlace> CardPlaces(const RewardPointsSource& points, int count) {
  const int maxCount = points.GetMaxPoints();
  // The count is capped at the largest layout: 9 cards with a maximum of 5 start the search at 5.
  const int layoutCount =
      NearestLayoutCount([&points](int candidate) { return points.GetPoints(candidate).has_value(); }, maxCount,
                         std::min(count, maxCount));
  if (layoutCount == 0) return {};
  // The search accepted this count because its points have a value, so the optional can be read
  // directly.
  const std::vector<Vec3> positions = *points.GetPoints(layoutCount);
  const std::vector<Vec3> scales = points.GetScales(layoutCount).value_or(std::vector<Vec3>{});
  std::vector<CardPlace> places;
  for (int index = 0; index < count; ++index) {
    // Three points and five cards give the points 0, 1, 2, 2, 2.
    const size_t point = size_t(std::min(index, int(positions.size()) - 1));
    // Scales may be absent or fewer than the positions; a point without one gets scale 1.
    places.push_back({positions[point], point < scales.size() ? scales[point] : Vec3(1)});
  }
  return places;
}

namespace {

/// What every card view shows of its card's content.
CardRewardViewData CardFace(const CollectionCardSourceData& source, const std::string& collectionId, bool isLegendary,
                            const CollectionsContentProvider& content, const Core::ILocalizer& localizer) {
  // The new, duplicate, glow, cost and place fields keep their defaults here; BuildCardViews fills
  // them in afterwards.
  return {.Description = localizer.Translate(source.DescriptionKey),
          .Icon = source.Icon.ToString(),
          .BackgroundPattern = source.BackgroundPattern.ToString(),
          .Background = source.Background.ToString(),
          .IsLegendary = isLegendary,
          .IsCached = content.IsCollectionCached(collectionId)};
}

}  // namespace

std::vector<CardRewardViewData> BuildCardViews(const std::vector<CardRewardData>& cards,
                                               const CollectionsContentProvider& content,
                                               const Core::CommonConfig& config, const Core::ILocalizer& localizer,
                                               const RewardPointsSource& points, int maxShown) {
  const int shown = std::min(int(cards.size()), maxShown);
  const std::vector<CardPlace> places = CardPlaces(points, shown);
  std::vector<CardRewardViewData> views;
  // The index counts cards, not views: if the second of three cards is skipped, the third still
  // takes the third place.
  for (size_t index = 0; index < cards.size(); ++index) {
    const CardRewardData& card = cards[index];
    CollectionCardSourceData source;
    if (!content.TryGetCardData(card.CollectionId, card.CardId, source)) {
      Log::Warning(fmt::format("[Collections] no content for the card {} of {}", card.CardId, card.CollectionId));
      continue;
    }
    const CardQualityType quality =
        CardQualityTypeExt::GetQuality(config.GetCollectionItemSettings(card.CollectionId, card.CardId));
    const bool legendary = CardQualityTypeExt::IsLegendary(quality);
    CardRewardViewData view = CardFace(source, card.CollectionId, legendary, content, localizer);
    view.IsNew = !card.IsDuplicate;
    view.IsDuplicate = card.IsDuplicate;
    view.ShowGlow = legendary;
    view.DuplicateCost = content.GetDuplicateCost(quality);
    if (!places.empty()) {
      // There are places for the shown cards alone. With 12 cards and maxShown 9, cards 10 to 12
      // all take the ninth place.
      const CardPlace& place = places[std::min(index, places.size() - 1)];
      view.ShowPosition = place.Position;
      view.ShowScale = place.Scale;
    }
    views.push_back(std::move(view));
  }
  return views;
}

std::vector<CardRewardViewData> BuildSetCardViews(const std::string& collectionId,
                                                  const CollectionsContentProvider& content,
                                                  const Core::CommonConfig& config, const Core::ILocalizer& localizer) {
  std::vector<CardRewardViewData> views;
  for (const CollectionCardData& card : content.GetCollectionCards(collectionId)) {
    CollectionCardSourceData source;
    if (!content.TryGetCardData(collectionId, card.Id, source)) continue;
    const bool legendary = CardQualityTypeExt::IsLegendary(
        CardQualityTypeExt::GetQuality(config.GetCollectionItemSettings(collectionId, card.Id)));
    views.push_back(CardFace(source, collectionId, legendary, content, localizer));
  }
  return views;
}

}  // namespace Kelvane::Zovavod
