#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/config/config_section.hpp"
#include "engine/async/task.hpp"
#include "game/data/collections/collection_types.hpp"
#include "game/data/collections/generator_configs.hpp"
#include "game/data/meta/star_price.hpp"

namespace Kelvane::Zovavod {

struct RemoteLocationTask {
  static void Describe(Type<RemoteLocationTask>& type);

  std::string Id;
  /// Replaces the authored cost.
  StarPrice Stars;
};

struct RemoteLocation {
  static void Describe(Type<RemoteLocation>& type);
  const RemoteLocationTask* FindTask(const std::string& id) const;

  std::string Id;
  std::vector<RemoteLocationTask> Tasks;
};

/// Which source of locations is played, in what order and at what cost.
struct RemoteLocationsConfig {
  static void Describe(Type<RemoteLocationsConfig>& type);
  const RemoteLocation* FindLocation(const std::string& id) const;

  std::string Id;
  std::vector<RemoteLocation> Locations;
};

class MetaConfig final : public Core::ConfigSection {
 public:
  static void Describe(Type<MetaConfig>& type);
  void OnConfigLoaded() override;
  void OnConfigUpdated() override;
  Task<> LoadingTask() const { return _loaded.GetTask(); }

  /// The stars of a won level.
  int DefaultStarsAccrual = 1;
  float LevelButtonAnimationDelay = 3;
  /// Tokens per wild card, which readers divide by. Never below 1: a smaller value gives way to the shipped one.
  int ProgressbarWildCardCount = ShippedWildCardCount;
  bool ShowLoaderProgress = false;
  std::optional<RemoteLocationsConfig> LocationsConfig;
  std::string IntroFlowNewGeneratorId;
  std::string IntroFlowOldGeneratorId;
  bool CollectionsEnabled = true;
  /// The card generators' tables, by generator id.
  std::map<std::string, GeneralCardGeneratorConfig> GeneralGenerators;
  std::map<std::string, IntroFlowNewCardGeneratorConfig> IntroFlowNewGenerators;
  std::map<std::string, IntroFlowOldCardGeneratorConfig> IntroFlowOldGenerators;
  std::map<std::string, LocationCompleteCardGeneratorConfig> LocationCompleteGenerators;

 private:
  static constexpr int ShippedWildCardCount = 20;

  void KeepWildCardCountPositive();

  CompletionSource<> _loaded;
  int _shippedWildCardCount = ShippedWildCardCount;
};

namespace UserIntroFlowStatusExt {
/// Without the prefix; empty for None.
std::string GetIntroFlowGeneratorId(UserIntroFlowStatus status, const MetaConfig& config);
}  // namespace UserIntroFlowStatusExt

}  // namespace Kelvane::Zovavod
