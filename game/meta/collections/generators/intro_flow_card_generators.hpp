#pragma once

#include <optional>

#include "engine/base/random.hpp"
#include "game/data/collections/generator_configs.hpp"

namespace Kelvane {
class Container;
}  // namespace Kelvane

namespace Kelvane::Core {
class Wallet;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class MetaProgress;
class PlayerProgress;

struct IntroFlowNewCardGeneratorArgs final : Collections::BaseGeneratorArgs {
  explicit IntroFlowNewCardGeneratorArgs(int currentLevel) : CurrentLevel(currentLevel) {}
  int CurrentLevel = 0;
};

struct IntroFlowOldCardGeneratorArgs final : Collections::BaseGeneratorArgs {
  explicit IntroFlowOldCardGeneratorArgs(int finishedLocationsCount) : FinishedLocationsCount(finishedLocationsCount) {}
  int FinishedLocationsCount = 0;
};

/// A new player's first cards: legendary, then common ones of the first set that the level has opened.
class IntroFlowNewCardGenerator final
    : public Collections::BaseGenerator<IntroFlowNewCardGeneratorConfig, IntroFlowNewCardGeneratorArgs> {
 public:
  using BaseGenerator::BaseGenerator;
  void Construct(PlayerProgress& playerProgress, Container& container, Core::Wallet& wallet);

  bool CanGenerate(const std::string& generatorId) override;
  /// Every open set's share, though a run fills the first alone.
  int GetCardsCount(const std::string& generatorId) override;
  Collections::GeneratedCards Generate(const std::string& generatorId,
                                       const Collections::ContainedCards& contains) override;
  using BaseGenerator::Generate;

 protected:
  Collections::GeneratedCards Generate(const IntroFlowNewCardGeneratorConfig* config,
                                       const IntroFlowNewCardGeneratorArgs* args,
                                       const Collections::CollectionsView& collections,
                                       const Collections::ContainedCards& contains) override;
  Collections::GeneratorConfigs GetGeneratorsConfig() override;

 private:
  int OpenSets() const;

  PlayerProgress* _playerProgress = nullptr;
  Container* _container = nullptr;
  Core::Wallet* _wallet = nullptr;
  std::optional<Random> _sequence;
};

/// A returning player's first cards: one set per finished location, in level order.
class IntroFlowOldCardGenerator final
    : public Collections::BaseGenerator<IntroFlowOldCardGeneratorConfig, IntroFlowOldCardGeneratorArgs> {
 public:
  using BaseGenerator::BaseGenerator;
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
  MetaProgress* _metaProgress = nullptr;
  Container* _container = nullptr;
  Core::Wallet* _wallet = nullptr;
  std::optional<Random> _sequence;
};

}  // namespace Kelvane::Zovavod
