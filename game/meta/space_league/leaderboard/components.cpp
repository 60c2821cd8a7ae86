/*
 * Registers the leaderboard's component classes in three groups: the popup with its rows, the
 * chest and reward views, and the results panels. A new component of the board belongs in one of
 * these lists.
 */
#include "game/meta/space_league/leaderboard/components.hpp"

#include "engine/scene/component_registry.hpp"
#include "game/meta/space_league/leaderboard/finished_panels.hpp"
#include "game/meta/space_league/leaderboard/leaderboard_popup.hpp"

namespace Kelvane::Zovavod {

void RegisterLeaderboardComponents(ComponentRegistry& registry) {
  registry.Add<LeaderboardPopup, LeaderboardCloseButton, LeaderboardPopupItem, LeaderboardPopupMarkedItem>();
  registry.Add<LeaderboardChestImage, LeaderboardRewardImage, LeaderboardChestRewardsPanelOpenButton>();
  registry.Add<FinishedTopPanel, FinishedTopPanelAnimator, FinishedBottomPanel>();
}

}  // namespace Kelvane::Zovavod
