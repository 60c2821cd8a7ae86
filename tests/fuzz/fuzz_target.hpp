#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/assets.hpp"

namespace Kelvane::Fuzz {

/// The shipped document, or an empty object when it is not there.
inline std::string ShippedDocument(const std::string& file) {
  return Assets::Current().HasFile(file) ? Assets::Current().ReadFile(file) : std::string("{}");
}

/// Something that reads bytes from outside. It may refuse them with an `Error`; anything else is a finding.
struct Target {
  std::string_view Name;
  /// Good inputs to start from.
  std::vector<std::string> (*Seeds)();
  void (*Read)(std::string_view bytes);
};

extern const Target Levels, Manifests, Packs, Saves, RichText, Locations, LocationConfigs, Campaigns, PluginAnswers;
/// The marketing SDK's remote features and its offers.
extern const Target Sdk;
/// Creative bundles, the file of scheduled notifications, downloaded currency rates and the stand-in store's ledger.
extern const Target Bundles, Notifications, Rates, Ledgers;
/// Card collections: the configuration with the generators' tables, the sources of their art, and the saved progress.
extern const Target CollectionsConfigs, CollectionsSources, CollectionsSaves;
/// Event modes: the configuration with the remote list of modes, and the saved progress.
extern const Target EventConfigs, EventSaves;
/// The space league: its configuration with the remote leaderboard document, and the saved progress.
extern const Target LeagueConfigs, LeagueSaves;
/// The season pass: its offers' stages and rewards, its two configuration sections, and its saved passes.
extern const Target PassCampaigns, PassConfigs, PassSaves;
/// The rewards bar: its configuration with the served model of stages, and the saved bar.
extern const Target RewardsBarConfigs, RewardsBarSaves;
/// The daily features: the remote grades of the calendar's chests, the daily gift and the progress chest, and the
/// calendar's saved progress.
extern const Target DailyConfigs, DailySaves;
/// The level editor's folder of level files.
extern const Target LevelFolders;

}  // namespace Kelvane::Fuzz
