#pragma once

#include <optional>

#include "game/meta/collections/generators/farm_card_generator.hpp"

namespace Kelvane::Zovavod {

class CollectionsProgress;
class PlayerProgress;

struct GeneralCardGeneratorArgs final : Collections::BaseGeneratorArgs {
  GeneralCardGeneratorArgs(int currentLevel, bool isNewPlayer) : CurrentLevel(currentLevel), IsNewPlayer(isNewPlayer) {}

  int CurrentLevel = 0;
  bool IsNewPlayer = false;
};

/// One card a run: a kind (new or owned, common or legendary) drawn by the weights of the tier that the open sets
/// reach, then an open set that holds such a card, then the card.
class GeneralCardGenerator final : public FarmCardGenerator<GeneralCardGeneratorConfig, GeneralCardGeneratorArgs> {
 public:
  /// The kind of card that a run asks for.
  struct CardKind {
    bool IsDuplicate = false;
    bool IsLegendary = false;
  };

  using FarmCardGenerator::FarmCardGenerator;
  void Construct(CollectionsProgress& progress, PlayerProgress& playerProgress, Container& container,
                 Core::Wallet& wallet);

  bool CanGenerate(const std::string& generatorId) override;
  int GetCardsCount(const std::string& /*generatorId*/) override { return 1; }
  Collections::GeneratedCards Generate(const std::string& generatorId,
                                       const Collections::ContainedCards& contains) override;
  using BaseGenerator::Generate;

  /// The tier for that many open sets: the first, or the last of those from the second on whose requirement the
  /// count reaches, the scan stopping at the first that it does not.
  static const GeneralCardGeneratorConfig::GenerateData* ChooseTier(
      const std::vector<GeneralCardGeneratorConfig::GenerateData>& tiers, int openSets);
  /// The kind whose weight band holds `roll`, a draw from 0 to the weights' sum.
  static CardKind KindOf(const GeneralCardGeneratorConfig::GenerateData& tier, float roll);

 protected:
  Collections::GeneratedCards Generate(const GeneralCardGeneratorConfig* config, const GeneralCardGeneratorArgs* args,
                                       const Collections::CollectionsView& collections,
                                       const Collections::ContainedCards& contains) override;
  Collections::GeneratorConfigs GetGeneratorsConfig() override;

 private:
  bool Matches(const std::string& collection, const Collections::CardOwnership& card, CardKind kind,
               const Collections::ContainedCards& contains) const;
  std::optional<std::string> TryGenerateCard(const std::string& collection, CardKind kind,
                                             const std::vector<Collections::CardOwnership>& cards,
                                             const Collections::ContainedCards& contains);

  CollectionsProgress* _collectionsProgress = nullptr;
  PlayerProgress* _playerProgress = nullptr;
};

}  // namespace Kelvane::Zovavod
