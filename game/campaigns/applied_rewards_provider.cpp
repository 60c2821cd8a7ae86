/*
 * Prepares rewards for display and pays the card rewards among them. The `Create...` methods turn
 * configured rows into lists and only count the cards, while `SetRewards`, `GenerateCards` and the
 * claiming methods run the generators, which pays. All paying goes through
 * `GenerateCardsByGenerator`, so calling one of those twice for the same reward pays twice.
 * `SetRewards` keeps a list under its source until `GetRewards` takes it out.
 */
#include "game/campaigns/applied_rewards_provider.hpp"

#include <cmath>

#include <fmt/format.h>

#include "core/collections/collections_keys.hpp"
#include "core/collections/collections_service.hpp"
#include "core/config/common_config.hpp"
#include "core/marketing/product_def.hpp"
#include "engine/base/log.hpp"
#include "engine/describe/enum_info.hpp"
#include "game/campaigns/purchases_reward_claimer.hpp"
#include "game/data/rewards/currency_type.hpp"
#include "game/data/rewards/reward_records.hpp"
#include "game/data/space_league/space_league_records.hpp"

namespace Kelvane::Zovavod {

void DescribeEnum(Enum<AppliedRewardSource>& values) {
  // The last text of each entry is its description, which goes to the card generator as the
  // source: cards of `ProgressBar` are generated under "ProgressBarBonus". Changing it changes the
  // source reported for paid cards.
  values.Add(AppliedRewardSource::ProgressBar, "ProgressBar", "ProgressBarBonus");
  values.Add(AppliedRewardSource::LocationChest, "LocationChest", "AreaCompleteChest");
  values.Add(AppliedRewardSource::ModeChest, "ModeChest", "ModeCompleteChest");
  values.Add(AppliedRewardSource::SpaceLeagueLeaderBoard, "SpaceLeagueLeaderBoard", "LeaderboardBonus");
  values.Add(AppliedRewardSource::ZovavodPass, "ZovavodPass", "Bonus");
}

void AppliedRewardsProvider::SetRewards(AppliedRewardSource source, std::vector<BonusRewardData> rewards) {
  // This must come before the move, as it writes the generated cards and their amounts into the
  // list that is then stored.
  GenerateCards(rewards, DescriptionOf(source));
  _rewards[source] = std::move(rewards);
}

std::vector<BonusRewardData> AppliedRewardsProvider::GetRewards(AppliedRewardSource source) {
  const auto found = _rewards.find(source);
  if (found == _rewards.end()) return {};
  // The list is moved out before the erase destroys its entry, so a second call for the same
  // source finds nothing and returns an empty list.
  std::vector<BonusRewardData> rewards = std::move(found->second);
  _rewards.erase(found);
  return rewards;
}

void AppliedRewardsProvider::GenerateCards(std::vector<BonusRewardData>& rewards, const std::string& source) {
  for (BonusRewardData& reward : rewards) {
    // Rewards that are not cards, and card rewards with no generator to run, pass through
    // unchanged.
    if (!reward.Collection || !reward.Collection->HasGenerator()) continue;
    CollectionRewardData generated;
    if (!TryGenerateCollectionReward(reward.Collection->GeneratorData, source, generated)) continue;
    // The amount is read first because the next line moves `generated` away. That line also makes
    // a new object instead of writing into the old one, so another holder of the old pointer still
    // sees the generator's data.
    reward.Amount = generated.Amount;
    reward.Collection = std::make_shared<CollectionRewardData>(std::move(generated));
  }
}

std::vector<BonusRewardData> AppliedRewardsProvider::CreateLeaderboardRewards(
    const std::vector<LeaderboardRewardData>& rewards) const {
  std::vector<BonusRewardData> created;
  for (const LeaderboardRewardData& reward : rewards) {
    // For cards the row's own `Count` is ignored and the generator decides: a row with a count of
    // 5 whose generator gives 3 cards becomes a reward of 3.
    if (reward.Booster == BonusType::CollectionCards) {
      if (!reward.CollectionsGenerator) continue;
      const auto [id, runs] = GeneratorsHelper::FilterGeneratorData(*reward.CollectionsGenerator);
      const int count = id.empty() ? 0 : _collectionsService.GetCardsCountByGenerator(id, runs);
      if (count <= 0) continue;
      created.push_back({.Type = BonusType::CollectionCards,
                         .Amount = count,
                         .Collection = std::make_shared<CollectionRewardData>(BonusType::CollectionCards, count,
                                                                              *reward.CollectionsGenerator)});
    } else if (reward.Booster != BonusType::None && reward.Count > 0) {
      created.push_back({reward.Booster, reward.Count});
    }
  }
  return created;
}

std::vector<BonusRewardData> AppliedRewardsProvider::CreateChestRewards(const RewardChestSetup& chest,
                                                                        bool showEmptyCards) const {
  std::vector<BonusRewardData> rewards;
  for (const ChestRewardSetup& row : chest.Rewards) {
    if (row.BonusType == BonusType::CollectionCards) {
      // A card row without a generator is dropped even with `showEmptyCards`; that flag only keeps
      // rows whose generator is set but counts no cards.
      if (!row.CollectionsGenerator) continue;
      const auto [id, runs] = GeneratorsHelper::FilterGeneratorData(*row.CollectionsGenerator);
      const int count = id.empty() ? 0 : _collectionsService.GetCardsCountByGenerator(id, runs);
      if (count <= 0 && !showEmptyCards) continue;
      rewards.push_back({.Type = BonusType::CollectionCards,
                         .Amount = count,
                         .Collection = std::make_shared<CollectionRewardData>(BonusType::CollectionCards, count,
                                                                              *row.CollectionsGenerator)});
      continue;
    }
    // What the wallet holds is paid, and so shown; a row of anything else, or of no amount, gives nothing.
    if (row.Amount <= 0 || !(IsCounted(row.BonusType) || row.BonusType == BonusType::NoAds)) {
      Log::Warning(fmt::format("A chest's row of {} x{} gives nothing: the wallet holds no amount of it",
                               NameOf(row.BonusType), row.Amount));
      continue;
    }
    rewards.push_back({row.BonusType, row.Amount});
  }
  return rewards;
}

std::vector<BonusRewardData> AppliedRewardsProvider::CreateCollectionRewards(
    const std::vector<Collections::CollectionReward>& rewards) {
  std::vector<BonusRewardData> bonuses;
  for (const Collections::CollectionReward& reward : rewards) {
    const BonusType type = GetBonusType(reward.Type);
    if (type != BonusType::CollectionCards) bonuses.push_back({type, reward.Amount});
  }
  return bonuses;
}

CollectionRewardData AppliedRewardsProvider::GenerateCardsByGenerator(const std::string& generatorId, int iterations,
                                                                      const std::string& source) {
  return RewardOf(_collectionsService.Generate(generatorId, iterations, source));
}

std::pair<Collections::GenerationResult, int> AppliedRewardsProvider::DrawCardsByGenerator(
    const std::string& generatorId, int iterations) const {
  // `Draw` is used here where `GenerateCardsByGenerator` uses `Generate`, which is why this method
  // pays nothing and can serve as a preview.
  Collections::GenerationResult result = _collectionsService.Draw({{generatorId, iterations}});
  // The tokens are counted before the result is moved into the pair.
  const int tokens = _collectionsService.CountDuplicateTokens(result);
  return {std::move(result), tokens};
}

CollectionRewardData AppliedRewardsProvider::RewardOf(const Collections::GenerationResult& result) const {
  return _rewardClaimer.GetCollectionReward(Collections::ToCollectionData(result));
}

bool AppliedRewardsProvider::TryGenerateCollectionReward(const CollectionGeneratorData& generator,
                                                         const std::string& source, CollectionRewardData& reward) {
  const auto [id, runs] = GeneratorsHelper::FilterGeneratorData(generator);
  // This test stands before the generation, so a false return means that nothing was paid and
  // `reward` was left untouched.
  if (id.empty() || runs <= 0) return false;
  reward = GenerateCardsByGenerator(id, runs, source);
  return true;
}

bool AppliedRewardsProvider::GetZovavodPassRewards(const std::vector<Core::BattlePassStageRewardItem>& rewards,
                                                   std::vector<BonusRewardData>& bonusesToShow) {
  OrderedMap<std::string, float> byName;
  // The fraction is cut off, so 2.9 becomes 2.
  for (const Core::BattlePassStageRewardItem& item : rewards) byName[item.Type] = std::trunc(item.Quantity);
  return TryClaimCards(byName, std::string(DescriptionOf(AppliedRewardSource::ZovavodPass)), /*canClaimMode=*/true,
                       bonusesToShow);
}

bool AppliedRewardsProvider::TryClaimCards(const OrderedMap<std::string, float>& rewards, const std::string& source,
                                           bool canClaimMode, std::vector<BonusRewardData>& bonusesToShow) {
  OrderedMap<BonusType, BonusRewardData> byType;
  // Those of the wallet that are no bonus, by their name.
  OrderedMap<std::string, BonusRewardData> byCurrency;
  // This stays true for an empty map, and also when the other names were left out or a generator
  // gave nothing; it doesn't prove that cards were paid.
  bool onlyCards = true;
  for (const auto& [name, quantity] : rewards) {
    const float whole = std::trunc(quantity);
    // The check comes before the cast because converting a float outside the range of `int` is
    // undefined. A rejected quantity counts as 0, and a kind other than a generator is still
    // listed with that 0.
    const int amount = Core::IsPayableCount(whole) ? static_cast<int>(whole) : 0;
    // Generator names are handled before the lookup of kinds, so they are never taken for a
    // currency or an event mode.
    if (name.starts_with(Collections::CollectionsKeys::GeneratorPrefix)) {
      CollectionRewardData generated;
      if (!TryGenerateCollectionReward(CollectionGeneratorData{name, amount}, source, generated)) continue;
      auto [entry, first] = byType.try_emplace(BonusType::CollectionCards);
      // The entry can exist without a collection when an earlier name was itself of the card kind;
      // the generated cards then replace it.
      if (first || !entry->second.Collection) {
        entry->second = {.Type = BonusType::CollectionCards,
                         .Amount = generated.Amount,
                         .Collection = std::make_shared<CollectionRewardData>(std::move(generated))};
      } else {
        CollectionRewardData& cards = *entry->second.Collection;
        // Later generators add to the first one's reward, and both amounts are kept equal: 3 cards
        // and then 2 give one reward of 5.
        cards.AddCards(generated.Cards);
        cards.Amount += generated.Amount;
        entry->second.Amount = cards.Amount;
      }
      continue;
    }
    const BonusType type = GetBonusType(name);
    if (type == BonusType::None && !canClaimMode) continue;
    if (std::string icon = type == BonusType::None ? CurrencyIcon(name) : ""; !icon.empty()) {
      // Currencies are kept by name because they all have the type `None` and would overwrite each
      // other in `byType`.
      byCurrency[name] = BonusRewardData{.Type = BonusType::None, .Amount = amount, .Icon = std::move(icon)};
      onlyCards = false;
      continue;
    }
    // What reaches this line with no kind also has no currency picture, so it is shown as an event
    // mode.
    const BonusType shown = type == BonusType::None ? BonusType::TimeLimitedEvent : type;
    byType[shown] = BonusRewardData{shown, amount};
    onlyCards = false;
  }
  bonusesToShow.clear();
  // Kinds go before currencies whatever the input order: stars followed by a booster are listed as
  // the booster, then the stars.
  for (auto& [type, reward] : byType) bonusesToShow.push_back(std::move(reward));
  for (auto& [name, reward] : byCurrency) bonusesToShow.push_back(std::move(reward));
  return onlyCards;
}

std::string AppliedRewardsProvider::CurrencyIcon(const std::string& name) const {
  const Core::CurrencySettings* currency = _config.GetCurrencySettings(Core::WalletId(name));
  // A currency without a valid icon gives the same empty string as an unknown name, so
  // `TryClaimCards` treats the two alike.
  return currency && currency->DefaultIcon.IsValid() ? currency->DefaultIcon.Address : std::string();
}

std::pair<std::string, int> AppliedRewardsProvider::FilterProductData(const std::string& type, int amount) const {
  if (type.starts_with(Collections::CollectionsKeys::GeneratorPrefix) ||
      GetBonusType(type) == BonusType::CollectionCards) {
    // For a generator the incoming amount is its number of runs, and the result carries the number
    // of cards instead: 2 runs that give 6 cards in all return 6.
    const auto [id, runs] = GeneratorsHelper::FilterGeneratorData(type, amount);
    return {"collection_cards", id.empty() ? 0 : _collectionsService.GetCardsCountByGenerator(id, runs)};
  }
  return {type, amount};
}

}  // namespace Kelvane::Zovavod
