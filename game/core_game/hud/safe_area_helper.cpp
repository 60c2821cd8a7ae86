/*
 * Fits the node's rectangle to the screen's safe area, raised by the banner's height while a
 * banner counts. Construct subscribes to the no-ads purchase and applies the area at once; Update
 * then compares the area each time it runs and lays out again only after a change.
 */
#include "game/core_game/hud/safe_area_helper.hpp"

#include <utility>

#include "core/common/ads_mediator.hpp"
#include "core/wallet/wallet.hpp"
#include "core/wallet/wallet_enumerations.hpp"
#include "engine/host/screen.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"
#include "game/data/levels/balance_config.hpp"
#include "libs/utilities/layout/safe_area.hpp"

namespace Kelvane::Zovavod {

void SafeAreaHelper::Construct(Core::IAdsMediator& mediator, Core::Wallet& wallet, BalanceConfig& balanceConfig) {
  _mediator = &mediator;
  Own(wallet.NonConsumables.Get(Core::NonConsumableType::NoAds).Subscribe([this, &balanceConfig](bool owned) {
    // Either owning the purchase or a config without a banner frees the banner's space.
    _noAds = owned || !balanceConfig.ShowBanner;
  }));
  Update();
}

Rect SafeAreaHelper::Area() const {
  Rect area = Screen::SafeArea();
  if (!_noAds) area.Min.y += static_cast<float>(_mediator->BannerHeight());
  return area;
}

Vec2 SafeAreaHelper::VerticalSafeOffset() const {
  const Rect area = Area();
  // With a screen 2400 pixels high, a top edge at 2300 and a scale factor of 2, the inset is 50.
  const float topInset = static_cast<float>(Screen::Size().y) - area.Max.y;
  return {area.Min.y, topInset / GetNode().GetComponentInParent<Canvas>()->ScaleFactor()};
}

void SafeAreaHelper::Update() {
  const Rect area = Area();
  if (std::exchange(_appliedArea, area) == area) return;
  Utilities::CanvasSafeArea::ApplySafeArea(area, GetNode().RequireComponent<RectTransform>());
  _applied.OnNext();
}

}  // namespace Kelvane::Zovavod
