#include "tools/debug/meta/chests_entry.hpp"

#include "engine/async/waits.hpp"
#include "engine/host/screen.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/campaigns/applied_rewards_provider.hpp"
#include "game/data/boosters/boosters_profile.hpp"
#include "game/data/meta/locations_rewards_config.hpp"
#include "game/data/meta/meta_progress.hpp"
#include "game/meta/chest/chest_popup.hpp"
#include "game/popups/popups_controller.hpp"
#include "tools/debug/gui/gui_tools.hpp"

namespace Kelvane::Tools {
namespace {

using Zovavod::BonusRewardData;
using Zovavod::BonusType;

constexpr const char* Source = "DebugMenu";
/// Pixels below the middle of the screen's bottom edge, where the chest comes from.
constexpr float ChestStartBelow = 300;
const std::vector<BonusRewardData> ClaimedBoosters{
    {BonusType::Hint, 2}, {BonusType::Shuffle, 1}, {BonusType::NightLamp, 1}};

/// The menu is gone a few frames later, so that it is not in the picture that the popup blurs.
Task<> ShowChest(Zovavod::PopupsController* popups, Core::IPanelOf<Zovavod::ChestPopup>* loader,
                 std::vector<BonusRewardData> chest) {
  co_await DelayFrames(3);
  const Ref<Zovavod::ChestPopup> panel = co_await loader->LoadPanel();
  const Vec3 start =
      panel->GetNode().RequireComponent<RectTransform>().ScreenToWorld({float(Screen::Size().x) / 2, -ChestStartBelow});
  co_await popups->ShowChestPopup(Vec2(start), std::move(chest), {}, {},
                                  Zovavod::ChestAnimationPlacement::RegularLocationFinished);
}

Task<> ShowClaim(Zovavod::PopupsController* popups, bool comeback) {
  co_await DelayFrames(3);
  if (comeback) {
    co_await popups->ShowClaimComebackRewardsPopup(ClaimedBoosters);
  } else {
    co_await popups->ShowClaimRewardsPopup(ClaimedBoosters, /*isInApp=*/false);
  }
}

}  // namespace

DebugEntryResult ChestsEntry::Draw(Utilities::Prefs&) {
  if (GUITools::Button("Open the area's chest")) {
    ShowAreaChest();
    return DebugEntryResult::Close;
  }
  if (GUITools::Button("Grant boosters and claim them")) {
    GrantAndClaimBoosters(/*comeback=*/false);
    return DebugEntryResult::Close;
  }
  if (GUITools::Button("Grant a comeback gift and claim it")) {
    GrantAndClaimBoosters(/*comeback=*/true);
    return DebugEntryResult::Close;
  }
  return DebugEntryResult::Nothing;
}

void ChestsEntry::ShowAreaChest() {
  std::string area = _progress.CurrentLocation.Id;
  // A player who has not been to the farm yet is in its first area.
  if (area.empty() && !_rewards.Data.Items.empty()) area = _rewards.Data.Items.front().LocationId;
  auto chest =
      _farm.Resolve<Zovavod::AppliedRewardsProvider>().CreateChestRewards(_rewards.Data.GetRewardsByLocationId(area));
  auto& loader = _farm.Resolve<Core::IPanelOf<Zovavod::ChestPopup>>("Chest");
  ShowChest(&_popups, &loader, std::move(chest)).Forget();
}

void ChestsEntry::GrantAndClaimBoosters(bool comeback) {
  for (const BonusRewardData& reward : ClaimedBoosters) _boosters.AddBooster(reward.Type, reward.Amount, Source);
  ShowClaim(&_popups, comeback).Forget();
}

}  // namespace Kelvane::Tools
