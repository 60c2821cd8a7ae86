#pragma once

#include "core/panels/panel.hpp"

namespace Kelvane {
class Graphic;
class RectTransform;
}  // namespace Kelvane

namespace Kelvane::Core {

/// Stretches a strip across the screen from its bottom edge to the top of a banner of so many pixels that stands on
/// the safe area's bottom.
void AnchorAboveSafeBottom(RectTransform& strip, float pixels);

/// The coloured strip under and around the ad banner, with a close button that asks for a campaign.
class BannerBackground final : public Panel {
 public:
  static void Describe(Type<BannerBackground>& type);

  /// Pixels.
  void SetHeight(float height);
  void SetColor(Color background, Color close);
  void SetVisibleCloseBannerButton(bool visible);
  void InvalidateHeight();
  void InvalidateColor();
  void Invalidate();
  /// The close button raises this and leaves the strip on the screen.
  Observable<> OnCloseButtonClicked() const { return _onCloseButtonClicked; }

  void HideByCloseButton() override { _onCloseButtonClicked.OnNext(); }

 protected:
  void OnEnable() override { Invalidate(); }
  void DeInitialize() override;

 private:
  Ref<Graphic> _background;
  Ref<Graphic> _close;
  Ref<Graphic> _backgroundClose;
  float _backgroundCloseTabletScale = 0.8f;
  float _height = 0;
  Color _colorBackground{1, 1, 1, 1};
  Color _colorClose{0, 0, 0, 1};
  Subject<> _onCloseButtonClicked;
  DisposableSet _disposable;
};

}  // namespace Kelvane::Core
