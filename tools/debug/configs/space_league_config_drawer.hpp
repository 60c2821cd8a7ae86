#pragma once

#include <string>

#include "game/data/space_league/space_league_config.hpp"
#include "tools/debug/configs/config_section_drawer.hpp"
#include "tools/debug/gui/gui_tools.hpp"

namespace Kelvane::Tools {

/// The league's points, then the whole leaderboard document in place: the round's length, and each row with its packs
/// of weighted boosters and its card prizes.
class SpaceLeagueConfigDrawer final : public ConfigSectionDrawer<Zovavod::SpaceLeagueConfig> {
 public:
  /// The number in a text field; text that is no number keeps `value`.
  static int DrawIntField(std::string_view label, int value, float width = GUITools::LabelSize);

 private:
  bool Draw(Utilities::Prefs& prefs, Zovavod::SpaceLeagueConfig& config) override;
  bool DrawRow(Zovavod::LeaderboardItemModel& row);
  bool DrawPack(Zovavod::LeaderboardRewardsPackModel& pack);
  bool DrawCollectionReward(Zovavod::LeaderboardCollectionRewardModel& reward);

  /// The name of the card prize whose generator is edited in place of its count.
  const std::string _collectionsReward = "collection_cards";
};

}  // namespace Kelvane::Tools
