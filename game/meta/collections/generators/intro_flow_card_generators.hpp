/*
 * Declares the two intro flow generators, one driven by the player's level and the other by the
 * count of finished locations. In each, the public `Generate` captures that number in an arguments
 * struct and hands it to the protected overload, which does the picking without reading the
 * progress again. `Construct` supplies the progress object, the container and the wallet, and must
 * run before anything else is called.
 */
#pragma once

#include "game/meta/collections/generators/farm_card_generator.hpp"

namespace Kelvane::Zovavod {

class MetaProgress;
class PlayerProgress;

// The level as it stood when the run began; sets that open above it are skipped.
struct IntroFlowNewCardGeneratorArgs final : Collections::BaseGeneratorArgs {
  explicit IntroFlowNewCardGeneratorArgs(int currentLevel) : CurrentLevel(currentLevel) {}
  int CurrentLevel = 0;
};

// The count serves as a length: that many sets, from the lowest level up, are filled, or all of
// them if there are fewer.
struct IntroFlowOldCardGeneratorArgs final : Collections::BaseGeneratorArgs {
  explicit IntroFlowOldCardGeneratorArgs(int finishedLocationsCount) : FinishedLocationsCount(finishedLocationsCount) {}
  int FinishedLocationsCount = 0;
};

/// A new player's first cards: legendary, then common ones of the first set that the level has opened.
class IntroFlowNewCardGenerator final
    : public FarmCardGenerator<IntroFlowNewCardGeneratorConfig, IntroFlowNewCardGeneratorArgs> {
 public:
  using FarmCardGenerator::FarmCardGenerator;
  // The arguments are kept by address, so they must outlive the generator.
  void Construct(PlayerProgress& playerProgress, Container& container, Core::Wallet& wallet);

  bool CanGenerate(const std::string& generatorId) override;
  /// Every open set's share, though a run fills the first alone.
  int GetCardsCount(const std::string& generatorId) override;
  Collections::GeneratedCards Generate(const std::string& generatorId,
                                       const Collections::ContainedCards& contains) override;
  using BaseGenerator::Generate;

 protected:
  // Empty when config or arguments are null, when no set is open, or when the chosen set is absent
  // from the view.
  Collections::GeneratedCards Generate(const IntroFlowNewCardGeneratorConfig* config,
                                       const IntroFlowNewCardGeneratorArgs* args,
                                       const Collections::CollectionsView& collections,
                                       const Collections::ContainedCards& contains) override;
  Collections::GeneratorConfigs GetGeneratorsConfig() override;

 private:
  // Counted afresh from the current level at each call, so a level gained in between shows at
  // once.
  int OpenSets() const;

  PlayerProgress* _playerProgress = nullptr;
};

/// A returning player's first cards: one set per finished location, in level order.
class IntroFlowOldCardGenerator final
    : public FarmCardGenerator<IntroFlowOldCardGeneratorConfig, IntroFlowOldCardGeneratorArgs> {
 public:
  using FarmCardGenerator::FarmCardGenerator;
  void Construct(MetaProgress& metaProgress, Container& container, Core::Wallet& wallet);

  int GetCardsCount(const std::string& generatorId) override;
  Collections::GeneratedCards Generate(const std::string& generatorId,
                                       const Collections::ContainedCards& contains) override;
  using BaseGenerator::Generate;

 protected:
  Collections::GeneratedCards Generate(const IntroFlowOldCardGeneratorConfig* config,
                                       const IntroFlowOldCardGeneratorArgs* args,
                                       const Collections::CollectionsView& collections,
                                       const Collections::ContainedCards& contains) override;
  Collections::GeneratorConfigs GetGeneratorsConfig() override;

 private:
  // Not owned, and null until `Construct`.
  MetaProgress* _metaProgress = nullptr;
};

}  // namespace Kelvane::Zovavod
