/*
 * Sizes and colours a strip that reaches from the bottom of the screen to the top of the banner.
 * The setters store their values and apply them at once, and Invalidate applies the stored ones
 * again, which also happens whenever the panel is enabled. The graphics are optional, and one that
 * is not set is passed over.
 */
#include "core/ads/banner_background.hpp"

#include "core/device/device_type.hpp"
#include "engine/host/screen.hpp"
#include "engine/ui/canvas_element.hpp"
#include "engine/ui/graphics/graphic.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Kelvane::Core {

void AnchorAboveSafeBottom(RectTransform& strip, float pixels) {
  // At least 1, so the division below holds even for a screen without height.
  const float screenHeight = static_cast<float>(std::max(Screen::Size().y, 1));
  // On a screen 2000 pixels high, with a safe area that starts at 60 and a banner of 140, this
  // gives (60 + 140) / 2000 = 0.1: the strip covers the lowest tenth.
  const float top = std::clamp((Screen::SafeArea().Min.y + pixels) / screenHeight, 0.f, 1.f);
  strip.SetAnchors({0, 0}, {1, top});
  // Without extra size or offset, the strip's edges lie exactly on its anchors.
  strip.SetSizeDelta({0, 0});
  strip.SetAnchoredPosition({0, 0});
}

void BannerBackground::Describe(Type<BannerBackground>& type) {
  type.Bases<Panel>();
  type.Field("_background", &BannerBackground::_background);
  type.Field("_close", &BannerBackground::_close);
  type.Field("_backgroundClose", &BannerBackground::_backgroundClose);
  type.Field("_backgroundCloseTabletScale", &BannerBackground::_backgroundCloseTabletScale);
}

void BannerBackground::SetHeight(float height) {
  _height = height;
  InvalidateHeight();
}

void BannerBackground::SetColor(Color background, Color close) {
  _colorBackground = background;
  _colorClose = close;
  InvalidateColor();
}

void BannerBackground::SetVisibleCloseBannerButton(bool visible) {
  if (_backgroundClose) _backgroundClose->GetNode().SetActive(visible);
}

void BannerBackground::InvalidateHeight() {
  if (!_background) return;
  if (auto* strip = _background->GetNode().GetComponent<RectTransform>()) {
    AnchorAboveSafeBottom(*strip, _height);
    RebuildLayout(GetNode());
  }
  if (_backgroundClose && DeviceTypeChecker::IsTablet()) {
    // The scale is set, not multiplied, so repeated calls do not shrink the button further.
    _backgroundClose->GetNode().SetLocalScale(Vec3(_backgroundCloseTabletScale));
  }
}

void BannerBackground::InvalidateColor() {
  if (_background) _background->Tint = _colorBackground;
  // The button's backing takes the strip's colour, and the close colour goes to the sign on it
  // alone.
  if (_backgroundClose) _backgroundClose->Tint = _colorBackground;
  if (_close) _close->Tint = _colorClose;
}

void BannerBackground::Invalidate() {
  InvalidateColor();
  InvalidateHeight();
}

void BannerBackground::DeInitialize() {
  _disposable.Clear();
  Panel::DeInitialize();
}

}  // namespace Kelvane::Core
