#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/collections/collection_generator.hpp"
#include "core/collections/collection_records.hpp"
#include "core/services/service.hpp"

namespace Kelvane::Core {
class IModuleHistory;
class Wallet;
}  // namespace Kelvane::Core

namespace Kelvane::Collections {

/// One generator id and how many times to run it.
struct GeneratorRequest {
  std::string Id;
  int Iterations = 0;

  friend bool operator==(const GeneratorRequest&, const GeneratorRequest&) = default;
};

/// Runs the card generators of the app and of the loaded modules, tells new cards from duplicates, and pays the
/// wallet the cards and the duplicates' tokens at the end of each call.
class CollectionsService final : public Core::Service {
 public:
  CollectionsService(Core::Wallet& wallet, Container& container, Core::IModuleHistory& moduleHistory,
                     Core::CommonConfig& commonConfig, CollectionsConfig& collectionsConfig);
  static void Describe(Type<CollectionsService>& type);

  GenerationResult Generate(const std::string& generatorId, int iterations, const std::string& source);
  /// Runs the requests in order; what one run gives is seen by the later runs through `contains`, not in the wallet.
  GenerationResult Generate(const std::vector<GeneratorRequest>& generators, const std::string& source);
  /// What `Generate` would give, drawn afresh, without paying it.
  GenerationResult Draw(const std::vector<GeneratorRequest>& generators) const;
  /// Pays the wallet a drawn result's cards and its duplicates' tokens.
  void PayOut(const GenerationResult& result, const std::string& source);
  /// Without generating anything.
  int GetCardsCountByGenerator(const std::string& generatorId, int iterations);

  /// The tokens that the duplicates of a result are worth.
  int CountDuplicateTokens(const GenerationResult& result) const;

 private:
  Task<> InitializeAsync() override;
  void Terminate() override;

  void Register(Container& container);
  void Unregister(Container& container);
  /// Every registered generator once, in registry order.
  std::vector<ICollectionGenerator*> Generators() const;

  Core::Wallet& _wallet;
  Container& _container;
  Core::IModuleHistory& _moduleHistory;
  Core::CommonConfig& _commonConfig;
  CollectionsConfig& _collectionsConfig;
  std::vector<std::pair<Container*, std::vector<ICollectionGenerator*>>> _handlers;
};

}  // namespace Kelvane::Collections
