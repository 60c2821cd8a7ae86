#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/config_section.hpp"
#include "engine/async/task.hpp"
#include "game/analytics/game_analytics_events.hpp"
#include "game/starter/encryption_utils.hpp"

namespace Kelvane::Core {
class AnalyticsService;
class CommonProfile;
class LevelProviderService;
class TovrikCampaigns;
class TovrikConfig;
class UserInfo;
class Wallet;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class MetaCurrency;
class LaunchSourceHelper;
class LocationsConfigProvider;
class MetaProgress;
class PlayerProgress;

struct RestoreItem {
  static void Describe(Type<RestoreItem>& type);

  std::string ClientId;
  int Level = 0;
};

/// Players whose passed levels support has to put back.
struct RestoreInfo {
  static void Describe(Type<RestoreInfo>& type);

  std::optional<std::vector<RestoreItem>> Items;
};

/// The remote list of levels to restore, and the secrets that level-progress links are made with.
class RestorerConfig final : public Core::ConfigSection {
 public:
  static void Describe(Type<RestorerConfig>& type);

  /// Nothing while no secret is set.
  LinkSecrets GetLinkSecrets() const;

  std::optional<Zovavod::RestoreInfo> RestoreInfo;
  std::string LevelProgressLinkPassword;
  /// In hexadecimal.
  std::string LevelProgressLinkSalt;
  std::string LevelProgressLinkIv;
};

/// At every start, before the first screen, puts back the highest passed levels that a remote list, the farm's progress
/// or a level-progress link proposes, if it is above what the player has.
class ProgressRestorer {
 public:
  static constexpr std::string_view LinkCommand = "levelprogress?";

  ProgressRestorer(Core::UserInfo& userInfo, Core::CommonProfile& commonProfile, PlayerProgress& playerProgress,
                   RestorerConfig& config, MetaProgress& metaProgress, MetaCurrency& metaCurrency,
                   Core::LevelProviderService& levelProvider, LocationsConfigProvider& locationsConfig,
                   LaunchSourceHelper& launchSourceHelper, Core::AnalyticsService& analytics, Core::Wallet& wallet,
                   Core::TovrikCampaigns& campaigns, Core::TovrikConfig& tovrikConfig);

  Task<> Initialize();
  /// Ends once this start's restore has run.
  Task<> Restored() const { return _restored.GetTask(); }

  /// 0 for none.
  static int GetLevelByClientId(const std::optional<RestoreInfo>& restoreInfo, std::string_view clientId);
  /// What the stars spent and held say the player must have won, at most every level. May be negative. The start
  /// proposes it only when the save holds no passed levels.
  int GetLevelByLocation() const;
  /// Consumes a pending level-progress link.
  int GetLevelByDeepLink(std::string_view clientId);
  void TrySavePassedLevels(int level, RestoreSource source);

 private:
  int PassedLevels() const;

  Core::UserInfo& _userInfo;
  Core::CommonProfile& _commonProfile;
  PlayerProgress& _playerProgress;
  RestorerConfig& _config;
  MetaProgress& _metaProgress;
  MetaCurrency& _metaCurrency;
  Core::LevelProviderService& _levelProvider;
  LocationsConfigProvider& _locationsConfig;
  LaunchSourceHelper& _launchSourceHelper;
  Core::AnalyticsService& _analytics;
  Core::Wallet& _wallet;
  Core::TovrikCampaigns& _campaigns;
  Core::TovrikConfig& _tovrikConfig;
  CompletionSource<> _restored;
};

}  // namespace Kelvane::Zovavod
