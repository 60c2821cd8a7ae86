/*
 * Sets up a loaded wallet and a collections service for tests, with generators that replay
 * scripted cards. The fixture's constructor reads the two configurations, builds and loads the
 * wallet from them, and creates the service without starting it. A test then hands its generators
 * to StartService, which binds them and loads the service. Afterwards it reads the outcome through
 * Balance and Owns, and what the service asked for through each generator's Seen.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/collections/collections_config.hpp"
#include "core/collections/collections_service.hpp"
#include "core/config/common_config.hpp"
#include "core/config/remote_config_service.hpp"
#include "core/modules/module_history.hpp"
#include "core/profile/common_profile.hpp"
#include "core/wallet/wallet.hpp"
#include "core/wallet/wallet_enumerations.hpp"
#include "engine/di/container.hpp"
#include "game/data/collections/collection_types.hpp"
#include "tests/support/fake_remote_config.hpp"
#include "tests/support/host_test.hpp"

namespace Kelvane {

/// A generator that gives what it is told, run after run, and keeps what each run was shown of the call.
class ScriptedGenerator final : public Collections::ICollectionGenerator {
 public:
  // Without runs the generator still answers its id, but each call gives no cards.
  explicit ScriptedGenerator(std::string id, std::vector<Collections::GeneratedCards> runs = {})
      : Id(std::move(id)), Runs(std::move(runs)) {}

  bool CanGenerate(const std::string& generatorId) override { return generatorId == Id; }
  // Both checks refuse, so this generator offers itself by its id alone.
  bool CanApplyArgs(const Collections::BaseGeneratorArgs*) const override { return false; }
  bool CanApplyConfig(const Collections::BaseGeneratorConfig*) const override { return false; }
  int GetCardsCount(const std::string&) override { return CardsPerRun; }
  Collections::GeneratedCards Generate(const std::string&, const Collections::ContainedCards& contains) override {
    // Noted before the script is looked at, so a call that yields nothing is counted too.
    Seen.push_back(contains);
    if (Runs.empty()) return {};
    Collections::GeneratedCards run = Runs.front();
    // The last run is never removed: with runs A and B, four calls give A, B, B, B.
    if (Runs.size() > 1) Runs.erase(Runs.begin());
    return run;
  }
  Collections::GeneratedCards Generate(const Collections::BaseGeneratorConfig*, const Collections::BaseGeneratorArgs*,
                                       const Collections::CollectionsView&,
                                       const Collections::ContainedCards& contains) override {
    // The configuration, the arguments and the view are ignored; both forms of the call share one
    // script and one record.
    return Generate(Id, contains);
  }

  std::string Id;
  /// The last is repeated.
  std::vector<Collections::GeneratedCards> Runs;
  // What GetCardsCount reports. It isn't tied to the size of the runs, so a test that needs them
  // to agree sets both.
  int CardsPerRun = 1;
  std::vector<Collections::ContainedCards> Seen;
};

/// A wallet that holds the sets "tools" and "garden" (cards 8 and 9 legendary), the tokens, the wild cards and the
/// hints, with the collections' configuration and service over a container of scripted generators.
class CollectionsWorld : public HostTest {
 protected:
  // The order matters: the wallet is built from CommonConfig, and the service from the wallet and
  // both configurations, so the JSON is read first.
  CollectionsWorld() {
    std::string items;
    // Builds one list of nine cards, with a comma before each but the first. Both sets get the
    // same list, so "card_1" exists in "tools" and in "garden", and a card is known only by its
    // set and its name together.
    for (int card = 1; card <= 9; ++card)
      items += fmt::format(R"({}{{"Id": "card_{}", "Name": "card_{}", "Quality": "{}"}})", card == 1 ? "" : ",", card,
                           card, card >= 8 ? "Legendary" : "Common");
    ReadJson(CommonConfig,
             fmt::format(R"({{
      "Currencies": [{{"Name": "collection_duplicate"}}, {{"Name": "wild_card"}}, {{"Name": "hint"}}, {{"Name": "revive"}}],
      "Collections": [{{"Name": "tools", "Items": [{0}]}}, {{"Name": "garden", "Items": [{0}]}}]}})",
                         items),
             JsonMode::Config);
    // "tools" is available from level 1 and rewards 2 hints; "garden" waits for level 10 and has
    // no reward. The duplicate counts differ, 2 for common and 5 for legendary, so that an amount
    // tells which quality it came from.
    ReadJson(Config, R"({"Collections": [
        {"collection_id": "tools", "level_available": 1, "collection_rewards": [{"Type": "hint", "Amount": 2}]},
        {"collection_id": "garden", "level_available": 10}],
      "Duplicates": [{"quality": "Common", "count": 2}, {"quality": "Legendary", "count": 5}]})",
             JsonMode::Config);
    // The wallet is given a pointer to Cards, a member declared before it and so destroyed after
    // it.
    Wallet = std::make_shared<Core::Wallet>(CommonConfig, Profile, RemoteService,
                                            std::vector<Core::WalletEnumeration*>{&Cards});
    Wallet->Load().Forget();
    Service = std::make_shared<Collections::CollectionsService>(*Wallet, Generators, History, CommonConfig, Config);
  }

  /// Binds the generators, then starts the service over them.
  void StartService(std::vector<std::shared_ptr<Collections::ICollectionGenerator>> generators) {
    // The container shares each generator with the caller, so a test that keeps its own pointer
    // can read Seen later. Binding comes before Load, so the service starts with all of them in
    // place.
    for (auto& generator : generators) Generators.BindShared(generator).As<Collections::ICollectionGenerator>();
    Service->Load().Forget();
  }

  int Balance(const std::string& currency) { return Wallet->Currencies.Get(currency).Value(); }
  bool Owns(const std::string& collection, const std::string& card) {
    return Wallet->Collections.IsOwned(collection, card);
  }

  Core::CommonConfig CommonConfig;
  Collections::CollectionsConfig Config;
  Core::CommonProfile Profile;
  Core::FakeRemoteConfig Remote;
  // Takes the address of Remote, which therefore has to be declared above it. A test changes the
  // remote values through Remote.
  Core::RemoteConfigService RemoteService{&Remote, {}};
  Core::WalletEnumeration Cards =
      Core::WalletEnumeration::OfCollections<Zovavod::CollectionType, Zovavod::CardType, Zovavod::CardQualityType>();
  std::shared_ptr<Core::Wallet> Wallet;
  Core::ModuleHistory History;
  Container Generators;
  std::shared_ptr<Collections::CollectionsService> Service;
};

}  // namespace Kelvane
