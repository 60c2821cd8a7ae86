/*
 * Fits canvases and their content to the device: one component picks a reference resolution from
 * the config, one applies the screen's safe area to a rectangle, and one reports the room to keep
 * free for the banner. The resolution needs both the injected config and its finished loading, so
 * Construct stores the pointer first and then starts a task that ends in SetMatch.
 */
#include "core/widgets/canvas_fitting.hpp"

#include "core/common/ads_mediator.hpp"
#include "core/config/common_config.hpp"
#include "core/config/config_service.hpp"
#include "core/device/device_type.hpp"
#include "core/wallet/wallet.hpp"
#include "core/wallet/wallet_enumerations.hpp"
#include "engine/base/log.hpp"
#include "engine/host/screen.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"

namespace Kelvane::Core {

void DescribeEnum(Enum<CanvasRefResolutionApplier::CanvasType>& values) {
  values.Add(CanvasRefResolutionApplier::CanvasType::Popup, "Popup")
      .Add(CanvasRefResolutionApplier::CanvasType::Screen, "Screen");
}

void CanvasRefResolutionApplier::Describe(Type<CanvasRefResolutionApplier>& type) {
  type.Bases<Component>();
  type.Field("_type", &CanvasRefResolutionApplier::_type);
}

void CanvasRefResolutionApplier::Construct(ConfigService& service, CommonConfig& config) {
  _commonConfig = &config;
  SetMatchAfter(service.LoadAwaiter()).Forget();
}

Task<> CanvasRefResolutionApplier::SetMatchAfter(Task<> loading) {
  co_await loading;
  SetMatch();
}

void CanvasRefResolutionApplier::SetMatch() {
  // SetMatch is public and can be called before Construct, in which case the canvas keeps the
  // resolution it had.
  if (!_commonConfig)
    return Log::Error(fmt::format("Canvas matcher on object {} didn't get injection.", GetNode().Name()));
  const CommonConfig& config = *_commonConfig;
  const bool screen = _type == CanvasType::Screen;
  const Vec2 onTablet = screen ? config.TabScreenCanvasRes : config.TabPopupCanvasRes;
  const Vec2 onPhone = screen ? config.PhoneScreenCanvasRes : config.PhonePopupCanvasRes;
  GetNode().RequireComponent<Canvas>().ReferenceResolution = DeviceTypeChecker::IsTablet() ? onTablet : onPhone;
}

void FullscreenSafeArea::OnEnable() {
  if (auto* rect = GetNode().GetComponentInParent<RectTransform>())
    Utilities::CanvasSafeArea::ApplySafeArea(Screen::SafeArea(), *rect);
}

void BannerSafeArea::Construct(IAdsMediator* mediator, Wallet& wallet) {
  _mediator = mediator;
  _wallet = &wallet;
}

int BannerSafeArea::BottomOffset() const {
  // The null tests come first, so the offset is 0 before Construct has run and also with a null
  // mediator. The banner's height is asked for only while NoAds reads false.
  return !_wallet || !_mediator || _wallet->NonConsumables.Get(NonConsumableType::NoAds).Value()
             ? 0
             : _mediator->BannerHeight();
}

}  // namespace Kelvane::Core
