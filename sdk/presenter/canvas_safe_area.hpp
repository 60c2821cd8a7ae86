#pragma once

#include <vector>

#include "engine/base/math.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane {
class RectTransform;
}

namespace Kelvane::Tovrik {

/// Anchors every rectangle of the SDK's overlay whose name starts with "SafeArea", hidden ones too, to the screen's
/// safe area: when it wakes, when its own rectangle changes size, and when asked.
class CanvasSafeArea final : public Component {
 public:
  static void Describe(Type<CanvasSafeArea>& type);

  void RecalculateAll();
  /// `safeArea` is in screen pixels; offsets, pivots and sizes stay.
  static void ApplySafeArea(const Rect& safeArea, RectTransform& rect);

  void LateUpdate() override;

 protected:
  void Awake() override { RecalculateAll(); }

 private:
  std::vector<Ref<RectTransform>> _children;
  Vec2 _fittedSize{-1};
};

}  // namespace Kelvane::Tovrik
