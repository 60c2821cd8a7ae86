#pragma once

#include "game/popups/claim/reward_view.hpp"

namespace Kelvane::Zovavod {

/// Where `point` shows on screen, in the world of `plane`'s canvas: a place on another canvas, such as the album's
/// wild cards seen from a popup. The point's own position when either is not on a canvas.
Vec3 ScreenPlaceOn(const Node& point, const Node& plane);

/// A wild card as the claim and the exchange fly it: a reward view with a glow, a trail, the sparkle of its claim and
/// the burst of its exchange, each switched on and off.
class WildCardRewardView final : public RewardView {
 public:
  static void Describe(Type<WildCardRewardView>& type);

  void ShowGlowFx(bool isOn) { Switch(_glowFx, isOn); }
  void ShowTrailFx(bool isOn) { Switch(_wildCardTrailFx, isOn); }
  void ShowClaimFx(bool isOn) { Switch(_wildCardClaimFx, isOn); }
  void ShowExchangeFx(bool isOn) { Switch(_wildCardExchangeFx, isOn); }

 private:
  static void Switch(const Ref<Node>& fx, bool isOn);

  Ref<Node> _glowFx;
  Ref<Node> _wildCardTrailFx;
  Ref<Node> _wildCardClaimFx;
  Ref<Node> _wildCardExchangeFx;
};

}  // namespace Kelvane::Zovavod
