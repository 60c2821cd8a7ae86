/*
 * Runs card generators by id and pays the wallet what they drew. InitializeAsync and the module
 * events keep _handlers in step with the loaded containers, and Generators flattens it for Draw
 * and GetCardsCountByGenerator. Generate lets Draw tally the whole request first, without paying
 * anything, and then PayOut turns the tallies into tokens and cards. Ownership is therefore judged
 * by the wallet as it stood before payment, and repeats within the call by the tallies.
 */
#include "core/collections/collections_service.hpp"

#include "core/collections/collections_config.hpp"
#include "core/collections/collections_keys.hpp"
#include "core/config/common_config.hpp"
#include "core/modules/module_history.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/base/log.hpp"
#include "engine/di/container.hpp"
#include "libs/utilities/collections.hpp"

namespace Kelvane::Collections {
namespace {

struct Tally {
  int Unique = 0;
  int Duplicate = 0;
};

using WorkingData = OrderedMap<std::string, OrderedMap<std::string, Tally>>;

/// Whether a reward may run a generator so often; one that asks for more is refused, as running it would stall.
bool IsRunsInRange(const std::string& generatorId, int iterations) {
  // Both ends are allowed: 0 passes silently and runs nothing, 1000 runs in full. 1001 is refused
  // outright, not cut down to 1000.
  if (iterations >= 0 && iterations <= CollectionsKeys::MostGeneratorRuns) return true;
  Log::Warning(fmt::format("[Collections] {} runs of the generator \"{}\" are refused: a reward runs it 0 to {} times",
                           iterations, generatorId, CollectionsKeys::MostGeneratorRuns));
  return false;
}

ContainedCards ContainsOf(const WorkingData& data) {
  ContainedCards contains;
  for (const auto& [collection, cards] : data) {
    // The look-up creates the set's entry, so a set that came without cards is still listed, with
    // an empty vector.
    std::vector<std::string>& ids = contains[collection];
    for (const auto& [card, tally] : cards) ids.push_back(card);
  }
  return contains;
}

}  // namespace

CollectionsService::CollectionsService(Core::Wallet& wallet, Container& container, Core::IModuleHistory& moduleHistory,
                                       Core::CommonConfig& commonConfig, CollectionsConfig& collectionsConfig)
    : _wallet(wallet),
      _container(container),
      _moduleHistory(moduleHistory),
      _commonConfig(commonConfig),
      _collectionsConfig(collectionsConfig) {}

void CollectionsService::Describe(Type<CollectionsService>& type) {
  type.Bases<Service>();
  Core::RequireService<Core::Wallet>(type);
}

Task<> CollectionsService::InitializeAsync() {
  AddDisposer(_moduleHistory.OnModuleLoaded().Subscribe([this](Container* module) { Register(*module); }));
  AddDisposer(_moduleHistory.OnModuleUnloaded().Subscribe([this](Container* module) { Unregister(*module); }));
  // The service's own container is registered by hand, beside those that the module events bring
  // in.
  Register(_container);
  return {};
}

void CollectionsService::Terminate() {
  // The subscriptions end first, so that no module event can refill _handlers after it is cleared.
  Disposers().Clear();
  _handlers.clear();
  Service::Terminate();
}

void CollectionsService::Register(Container& container) {
  std::vector<ICollectionGenerator*> generators = container.ResolveAll<ICollectionGenerator>();
  const auto found = std::ranges::find(_handlers, &container, &decltype(_handlers)::value_type::first);
  if (found != _handlers.end()) {
    // Registering a container again replaces its list, so each container keeps a single entry and
    // its position in the order.
    found->second = std::move(generators);
  } else {
    _handlers.emplace_back(&container, std::move(generators));
  }
}

void CollectionsService::Unregister(Container& container) {
  // Entries hold raw pointers to the module's generators, so they must go when it unloads; the
  // container is matched by address, not by content.
  std::erase_if(_handlers, [&container](const auto& entry) { return entry.first == &container; });
}

std::vector<ICollectionGenerator*> CollectionsService::Generators() const {
  std::vector<ICollectionGenerator*> generators;
  for (const auto& [container, each] : _handlers)
    for (ICollectionGenerator* generator : each)
      if (!Utilities::Contains(generators, generator)) generators.push_back(generator);
  return generators;
}

GenerationResult CollectionsService::Generate(const std::string& generatorId, int iterations,
                                              const std::string& source) {
  return Generate(std::vector{GeneratorRequest{generatorId, iterations}}, source);
}

GenerationResult CollectionsService::Generate(const std::vector<GeneratorRequest>& generators,
                                              const std::string& source) {
  GenerationResult result = Draw(generators);
  PayOut(result, source);
  return result;
}

GenerationResult CollectionsService::Draw(const std::vector<GeneratorRequest>& generators) const {
  WorkingData working;
  const std::vector<ICollectionGenerator*> registered = Generators();
  for (const auto& [id, iterations] : generators) {
    // A refused request is skipped alone; the others in the list still run.
    if (!IsRunsInRange(id, iterations)) continue;
    for (int run = 0; run < iterations; ++run) {
      for (ICollectionGenerator* generator : registered) {
        if (!generator->CanGenerate(id)) continue;
        // The cards drawn so far are gathered anew for each generator call, so a generator sees
        // what earlier runs, requests and generators gave.
        for (const auto& [collection, cards] : generator->Generate(id, ContainsOf(working))) {
          auto& tallies = working[collection];
          for (const std::string& card : cards) {
            // The tallies are asked before the wallet, since a card new to the player is a
            // duplicate from its second appearance on. Drawn three times, an unowned card ends
            // with 1 unique and 2 duplicates, an owned one with 0 and 3.
            if (const auto known = tallies.find(card); known != tallies.end()) {
              ++known->second.Duplicate;
            } else if (_wallet.Collections.IsOwned(collection, card)) {
              tallies.try_emplace(card, Tally{0, 1});
            } else {
              tallies.try_emplace(card, Tally{1, 0});
            }
          }
        }
      }
    }
  }

  GenerationResult result;
  for (const auto& [collection, cards] : working) {
    std::vector<CollectionItemInfo>& infos = result[collection];
    for (const auto& [card, tally] : cards) infos.push_back({card, tally.Unique, tally.Duplicate});
  }
  return result;
}

void CollectionsService::PayOut(const GenerationResult& result, const std::string& source) {
  if (result.empty()) return;
  const int tokens = CountDuplicateTokens(result);
  // Qualities may be set to yield 0 tokens, and then no token change is made.
  if (tokens >= 1) {
    _wallet.Add(WireNameOf(CollectionsCurrencyType::DuplicateToken), tokens,
                std::string(CollectionTransactionSource::Duplicates));
  }
  std::vector<Core::Wallet::CollectionItem> adds;
  for (const auto& [collection, cards] : result) {
    for (const CollectionItemInfo& card : cards) {
      // One entry is added per card drawn, duplicates included: 1 unique and 2 duplicates make
      // three entries, besides the tokens for the two duplicates.
      const int count = (card.UniquesCount > 0 ? 1 : 0) + card.DuplicatesCount;
      for (int add = 0; add < count; ++add) adds.push_back({collection, card.Name, true});
    }
  }
  _wallet.SetItems(adds, source);
}

int CollectionsService::CountDuplicateTokens(const GenerationResult& result) const {
  int tokens = 0;
  for (const auto& [collection, cards] : result) {
    for (const CollectionItemInfo& card : cards) {
      // Only duplicates earn tokens. Two duplicates of a quality worth 5 and one of an unlisted
      // quality make 2 * 5 + 1 * 1 = 11.
      if (card.DuplicatesCount <= 0) continue;
      const Core::CollectionItemSettings* settings = _commonConfig.GetCollectionItemSettings(collection, card.Name);
      // A card without settings has no quality, and counts as a quality that the configuration does not list.
      tokens += card.DuplicatesCount * _collectionsConfig.GetDuplicates(settings ? settings->Quality : "");
    }
  }
  return tokens;
}

int CollectionsService::GetCardsCountByGenerator(const std::string& generatorId, int iterations) {
  // Uses the same limit as Draw, so a request that would be refused there counts as 0 cards here.
  if (!IsRunsInRange(generatorId, iterations)) return 0;
  int count = 0;
  for (ICollectionGenerator* generator : Generators())
    if (generator->CanGenerate(generatorId)) count += generator->GetCardsCount(generatorId);
  return count * iterations;
}

}  // namespace Kelvane::Collections
