#pragma once

#include "core/panels/panel.hpp"

namespace Kelvane {
class RectTransform;
}  // namespace Kelvane

namespace Kelvane::Core {

/// The stand-in ad network's banner: a strip of so many pixels on the safe area's bottom.
class PlaceholderBanner final : public Panel {
 public:
  static void Describe(Type<PlaceholderBanner>& type);

  void SetHeight(float pixels);

 protected:
  void OnEnable() override { SetHeight(_height); }

 private:
  Ref<RectTransform> _strip;
  float _height = 0;
};

}  // namespace Kelvane::Core
