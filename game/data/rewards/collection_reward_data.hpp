#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "game/data/rewards/bonus_type.hpp"
#include "game/data/rewards/reward_records.hpp"

namespace Kelvane::Zovavod {

/// One granted card, as the claim popups show it.
struct CardRewardData {
  static void Describe(Type<CardRewardData>& type);

  std::string CollectionId;
  std::string CardId;
  bool IsLegendary = false;
  /// Owned already, or given twice in the same grant.
  bool IsDuplicate = false;

  friend bool operator==(const CardRewardData&, const CardRewardData&) = default;
};

/// A reward of cards with the cards that it gave; its amount is their number.
struct CollectionRewardData : BonusRewardData {
  static void Describe(Kelvane::Type<CollectionRewardData>& type);

  CollectionRewardData() = default;
  /// Keeps the cards.
  CollectionRewardData(BonusType type, int amount, std::vector<CardRewardData> cards)
      : BonusRewardData{type, amount}, Cards(std::move(cards)) {}
  /// The cards are added once generated.
  CollectionRewardData(BonusType type, int amount, CollectionGeneratorData generatorData)
      : BonusRewardData{type, amount}, GeneratorData(std::move(generatorData)) {}

  /// Appends copies, in order.
  void AddCards(std::span<const CardRewardData> cards);
  /// Legendary cards first; the order within each kind is not kept.
  void SortCards();
  bool HasGenerator() const { return !GeneratorData.GeneratorId.empty(); }

  /// Empty when the reward came from no generator.
  CollectionGeneratorData GeneratorData;
  std::vector<CardRewardData> Cards;
};

namespace GeneratorsHelper {
/// The generator id without its prefix with the runs, or ("", 0) for an id without the prefix.
std::pair<std::string, int> FilterGeneratorData(const std::string& id, int iterations);
std::pair<std::string, int> FilterGeneratorData(const CollectionGeneratorData& data);
}  // namespace GeneratorsHelper

}  // namespace Kelvane::Zovavod
