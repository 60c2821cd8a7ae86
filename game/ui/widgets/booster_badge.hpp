#pragma once

#include <optional>

#include "core/marketing/campaign_runner.hpp"
#include "engine/scene/node.hpp"

namespace Kelvane {
class Text;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

/// Says what a tap on a booster will do: use one of so many, play a video for one, or lead to an offer.
class BoosterBadge final : public Component {
 public:
  static void Describe(Type<BoosterBadge>& type);

  void Show(int amount, bool hasVideo);

 private:
  Ref<Node> _countBadge;
  Ref<Text> _text;
  Ref<Node> _plus;
  Ref<Node> _adBadge;
};

/// A rewarded video that plays without a screen of its own.
bool IsRewardedCampaignWithNoUI(const std::optional<Core::CampaignHandle>& handle);

}  // namespace Kelvane::Zovavod
