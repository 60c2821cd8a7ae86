/*
 * Declares a generator whose input is a count of finished locations and a new-player flag, and
 * whose output is the generated cards. The public calls name a generator by its id; the protected
 * overload receives that generator's config and arguments already typed, as the base's template
 * parameters fix them.
 */
#pragma once

#include "game/meta/collections/generators/farm_card_generator.hpp"

namespace Kelvane::Zovavod {

// Names are enough here, as these classes appear below only as references and pointers.
class CollectionsProgress;
class MetaProgress;
class PlayerProgress;

struct LocationCompleteCardGeneratorArgs final : Collections::BaseGeneratorArgs {
  // Being the one declared constructor, it leaves no default one: both values must be given, and
  // the initialisers below never take effect.
  LocationCompleteCardGeneratorArgs(int finishedLocationsCount, bool isNewPlayer)
      : FinishedLocationsCount(finishedLocationsCount), IsNewPlayer(isNewPlayer) {}
  int FinishedLocationsCount = 0;
  bool IsNewPlayer = false;
};

/// The cards of a finished location: the k-th finished location goes with the k-th set by level, and its cards that
/// the player lacks come first.
class LocationCompleteCardGenerator final
    : public FarmCardGenerator<LocationCompleteCardGeneratorConfig, LocationCompleteCardGeneratorArgs> {
 public:
  using FarmCardGenerator::FarmCardGenerator;
  void Construct(CollectionsProgress& progress, PlayerProgress& playerProgress, MetaProgress& metaProgress,
                 Container& container, Core::Wallet& wallet);

  bool CanGenerate(const std::string& generatorId) override;
  int GetCardsCount(const std::string& generatorId) override;
  // Declaring Generate here hides the base's overloads of that name, so the using-declaration
  // after it brings them back.
  Collections::GeneratedCards Generate(const std::string& generatorId,
                                       const Collections::ContainedCards& contains) override;
  using BaseGenerator::Generate;

 protected:
  Collections::GeneratedCards Generate(const LocationCompleteCardGeneratorConfig* config,
                                       const LocationCompleteCardGeneratorArgs* args,
                                       const Collections::CollectionsView& collections,
                                       const Collections::ContainedCards& contains) override;
  Collections::GeneratorConfigs GetGeneratorsConfig() override;

 private:
  bool IsNewPlayer() const;
  std::vector<std::string> GetCards(const std::string& collection, const std::vector<Collections::CardOwnership>& cards,
                                    bool legendary, float minCount, Random& random);

  // Null until set; nothing in the constructors inherited above fills these three.
  CollectionsProgress* _collectionsProgress = nullptr;
  PlayerProgress* _playerProgress = nullptr;
  MetaProgress* _metaProgress = nullptr;
};

}  // namespace Kelvane::Zovavod
