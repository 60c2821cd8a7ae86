#pragma once

#include <map>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/wallet/collection_wallet_handler.hpp"
#include "engine/base/errors.hpp"
#include "engine/base/ordered_map.hpp"

namespace Kelvane::Core {
class CommonConfig;
}  // namespace Kelvane::Core

namespace Kelvane::Collections {

class CollectionsConfig;

/// Base of every generator's settings. The debug menu's editor of each kind is the development tools'.
class BaseGeneratorConfig {
 public:
  virtual ~BaseGeneratorConfig() = default;
  /// In a development build, draws the settings in the debug menu's configuration page; whether they were edited.
  virtual bool DrawConfig() { return Drawer && Drawer(*this); }

  /// Set by the development tools, which know how each kind is drawn.
  static inline bool (*Drawer)(BaseGeneratorConfig& config) = nullptr;
};

/// Base of what a generator reads from the game before a run.
class BaseGeneratorArgs {
 public:
  virtual ~BaseGeneratorArgs() = default;
};

/// The wallet's view of one card: its id and whether it is owned.
using CardOwnership = Core::CollectionWalletHandler::Item;
/// Every set's cards as the wallet lists them.
using CollectionsView = std::map<std::string, std::vector<CardOwnership>, std::less<>>;
/// The cards that the current call has given so far, by set, each once, in order of first appearance.
using ContainedCards = std::map<std::string, std::vector<std::string>, std::less<>>;
/// What one run gives: sets with their card ids. A set and a card may come several times.
using GeneratedCards = std::vector<std::pair<std::string, std::vector<std::string>>>;
/// A kind's settings by generator id.
using GeneratorConfigs = std::map<std::string, const BaseGeneratorConfig*, std::less<>>;

/// A card generator.
class ICollectionGenerator {
 public:
  virtual ~ICollectionGenerator() = default;

  /// The generator knows the id and its own preconditions hold.
  virtual bool CanGenerate(const std::string& generatorId) = 0;
  virtual bool CanApplyArgs(const BaseGeneratorArgs* args) const = 0;
  virtual bool CanApplyConfig(const BaseGeneratorConfig* config) const = 0;
  /// Cards that one run of the id yields.
  virtual int GetCardsCount(const std::string& generatorId) = 0;
  /// One run, from the game's state.
  virtual GeneratedCards Generate(const std::string& generatorId, const ContainedCards& contains) = 0;
  /// One run with everything given. Arguments or settings of another generator's kind throw.
  virtual GeneratedCards Generate(const BaseGeneratorConfig* config, const BaseGeneratorArgs* args,
                                  const CollectionsView& collections, const ContainedCards& contains) = 0;
};

/// A generator with its own kind of settings and arguments: those it was given, or else its table of the meta
/// configuration, which it reads at its first look-up and keeps a copy of for its life.
template <class Config, class Args>
  requires std::derived_from<Config, BaseGeneratorConfig> && std::derived_from<Args, BaseGeneratorArgs>
class BaseGenerator : public ICollectionGenerator {
 public:
  BaseGenerator(CollectionsConfig& collectionsConfig, Core::CommonConfig& commonConfig, GeneratorConfigs configs)
      : _generatorConfigs(std::move(configs)),
        _hasConfigs(true),
        _collectionsConfig(collectionsConfig),
        _commonConfig(commonConfig) {}
  BaseGenerator(CollectionsConfig& collectionsConfig, Core::CommonConfig& commonConfig)
      : _collectionsConfig(collectionsConfig), _commonConfig(commonConfig) {}

  bool CanGenerate(const std::string& generatorId) override { return GetConfig(generatorId) != nullptr; }
  bool CanApplyArgs(const BaseGeneratorArgs* args) const final { return dynamic_cast<const Args*>(args) != nullptr; }
  bool CanApplyConfig(const BaseGeneratorConfig* config) const final {
    return dynamic_cast<const Config*>(config) != nullptr;
  }
  GeneratedCards Generate(const BaseGeneratorConfig* config, const BaseGeneratorArgs* args,
                          const CollectionsView& collections, const ContainedCards& contains) final {
    const auto* typedConfig = dynamic_cast<const Config*>(config);
    const auto* typedArgs = dynamic_cast<const Args*>(args);
    if ((config && !typedConfig) || (args && !typedArgs)) throw std::bad_cast();
    return Generate(typedConfig, typedArgs, collections, contains);
  }
  using ICollectionGenerator::Generate;

  /// The settings of the id; null when the table has none of this kind. Valid until the table's document changes.
  const Config* GetConfig(const std::string& generatorId) {
    if (_hasConfigs) {
      const auto found = _generatorConfigs.find(generatorId);
      return found == _generatorConfigs.end() ? nullptr : dynamic_cast<const Config*>(found->second);
    }
    // A copy, not pointers: the debug menu may replace the meta configuration's document under a generator that
    // has already looked an id up.
    if (!_heldTable) {
      _heldTable.emplace();
      for (const auto& [id, config] : GetGeneratorsConfig()) {
        if (const auto* typed = dynamic_cast<const Config*>(config)) _heldTable->emplace(id, *typed);
      }
    }
    const auto found = _heldTable->find(generatorId);
    return found == _heldTable->end() ? nullptr : &found->second;
  }

 protected:
  /// The generation rule. Either pointer may be null, as the caller gave it.
  virtual GeneratedCards Generate(const Config* config, const Args* args, const CollectionsView& collections,
                                  const ContainedCards& contains) = 0;
  /// This kind's table, from the meta configuration.
  virtual GeneratorConfigs GetGeneratorsConfig() = 0;

 private:
  GeneratorConfigs _generatorConfigs;
  bool _hasConfigs = false;
  std::optional<std::map<std::string, Config, std::less<>>> _heldTable;

 protected:
  /// The sets, and the card settings with their qualities.
  CollectionsConfig& _collectionsConfig;
  Core::CommonConfig& _commonConfig;
};

}  // namespace Kelvane::Collections
