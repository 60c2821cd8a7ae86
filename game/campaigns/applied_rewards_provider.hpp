#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/battle_pass/battle_pass_profile.hpp"
#include "core/collections/collection_records.hpp"
#include "core/collections/collections_config.hpp"
#include "game/data/rewards/bonus_type.hpp"
#include "game/data/rewards/collection_reward_data.hpp"

namespace Kelvane::Collections {
class CollectionsService;
}  // namespace Kelvane::Collections

namespace Kelvane::Core {
class CommonConfig;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

struct LeaderboardRewardData;
struct RewardChestSetup;
class PurchasesRewardClaimer;

enum class AppliedRewardSource { ProgressBar, LocationChest, ModeChest, SpaceLeagueLeaderBoard, ZovavodPass };
void DescribeEnum(Enum<AppliedRewardSource>& values);

/// Rewards that one feature pays and another shows later, one list a source, each shown once. Card rewards in them
/// are generated, and so paid, when the list is stored.
class AppliedRewardsProvider {
 public:
  AppliedRewardsProvider(Collections::CollectionsService& collectionsService, PurchasesRewardClaimer& rewardClaimer,
                         const Core::CommonConfig& config)
      : _collectionsService(collectionsService), _rewardClaimer(rewardClaimer), _config(config) {}

  /// Generates the cards of the list's card rewards, then replaces a list that has not been taken.
  void SetRewards(AppliedRewardSource source, std::vector<BonusRewardData> rewards);
  /// Takes the list out; empty when there is none.
  std::vector<BonusRewardData> GetRewards(AppliedRewardSource source);

  /// One reward a row, which is what the chest shows and pays: the rows of what the wallet holds (boosters, wild cards,
  /// duplicate tokens, no ads), and the card rows as rewards of their generator that are not generated yet, with the
  /// number of cards they will give. A row that gives nothing is left out, and one of anything else is logged. With
  /// `showEmptyCards`, as the chest's tooltip lists them, a card row whose generator gives none is kept with 0.
  std::vector<BonusRewardData> CreateChestRewards(const RewardChestSetup& chest, bool showEmptyCards = false) const;
  /// A place's prize on the league's board, in its order: the cards as a reward of their generator that is not
  /// generated yet, with the number of cards it will give. A reward that gives nothing is left out.
  std::vector<BonusRewardData> CreateLeaderboardRewards(const std::vector<LeaderboardRewardData>& rewards) const;
  /// A completed set's rewards; cards are not among them.
  static std::vector<BonusRewardData> CreateCollectionRewards(
      const std::vector<Collections::CollectionReward>& rewards);
  /// Runs the generator, which pays the cards, and gives them as one card reward.
  CollectionRewardData GenerateCardsByGenerator(const std::string& generatorId, int iterations,
                                                const std::string& source);
  /// What the generator would give, without paying it, and the tokens that its duplicates are worth.
  std::pair<Collections::GenerationResult, int> DrawCardsByGenerator(const std::string& generatorId,
                                                                     int iterations) const;
  /// A drawn or generated result as one card reward.
  CollectionRewardData RewardOf(const Collections::GenerationResult& result) const;
  /// False for a reference without the generator prefix or without runs.
  bool TryGenerateCollectionReward(const CollectionGeneratorData& generator, const std::string& source,
                                   CollectionRewardData& reward);
  /// Generates every card reward of the list that has not been, in place.
  void GenerateCards(std::vector<BonusRewardData>& rewards, const std::string& source);
  /// A season pass reward's items, a later item of a name replacing an earlier one; see `TryClaimCards`.
  bool GetZovavodPassRewards(const std::vector<Core::BattlePassStageRewardItem>& rewards,
                             std::vector<BonusRewardData>& bonusesToShow);
  /// Generates, and so pays, the cards of every card generator among the rewards, merged into one card reward, and
  /// lists what there is to show, one reward a kind in the order the kinds came. A name of no kind shows only when
  /// `canClaimMode`: a currency of the wallet, such as the stars, with its own picture, and any other as an event
  /// mode. True when there were only cards.
  bool TryClaimCards(const OrderedMap<std::string, float>& rewards, const std::string& source, bool canClaimMode,
                     std::vector<BonusRewardData>& bonusesToShow);
  /// The picture of a currency of the wallet that is no bonus, such as the stars; empty for any other name.
  std::string CurrencyIcon(const std::string& name) const;
  /// A card generator's name as "collection_cards" with its number of cards; any other name as it is.
  std::pair<std::string, int> FilterProductData(const std::string& type, int amount) const;

 private:
  Collections::CollectionsService& _collectionsService;
  PurchasesRewardClaimer& _rewardClaimer;
  const Core::CommonConfig& _config;
  std::map<AppliedRewardSource, std::vector<BonusRewardData>> _rewards;
};

}  // namespace Kelvane::Zovavod
