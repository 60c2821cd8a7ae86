/*
 * Shows a booster's count, or a plus or ad badge when none is left, and tells whether a campaign
 * is a rewarded video of the NoUI screen type.
 */
#include "game/ui/widgets/booster_badge.hpp"

#include "engine/ui/graphics/text.hpp"

namespace Kelvane::Zovavod {

void BoosterBadge::Describe(Type<BoosterBadge>& type) {
  type.Bases<Component>();
  type.Field("_countBadge", &BoosterBadge::_countBadge);
  type.Field("_text", &BoosterBadge::_text);
  type.Field("_plus", &BoosterBadge::_plus);
  type.Field("_adBadge", &BoosterBadge::_adBadge);
}

// Exactly one badge is on: 3 gives the count, 0 the plus, and 0 with a video the ad badge.
void BoosterBadge::Show(int amount, bool hasVideo) {
  _text->SetText(std::to_string(amount));
  _countBadge->SetActive(amount > 0);
  _plus->SetActive(amount <= 0 && !hasVideo);
  _adBadge->SetActive(amount <= 0 && hasVideo);
}

// An empty handle, a null campaign or a campaign of another kind gives false.
bool IsRewardedCampaignWithNoUI(const std::optional<Core::CampaignHandle>& handle) {
  // A rewarded video of either kind: an offer's is of the limited-time one.
  const auto* campaign = handle ? dynamic_cast<const Tovrik::RewardedVideoCampaign*>(handle->Campaign.get()) : nullptr;
  return campaign && campaign->Screen.Type == Tovrik::ScreenType::NoUI;
}

}  // namespace Kelvane::Zovavod
