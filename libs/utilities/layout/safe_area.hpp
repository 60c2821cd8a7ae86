#pragma once

#include <vector>

#include "engine/ui/layout/layout_group.hpp"

namespace Kelvane::Utilities {

/// Keeps the rectangles below it whose names begin with "SafeArea" clear of notches and system bars.
class CanvasSafeArea final : public Component {
 public:
  /// A component on such a rectangle that lifts its bottom edge.
  class ISafeAreaOffset {
   public:
    virtual ~ISafeAreaOffset() = default;
    /// In pixels.
    virtual int BottomOffset() const = 0;
  };

  static void Describe(Type<CanvasSafeArea>& type);

  /// In pixels. A coefficient is the share of that side's inset that stays free.
  static Rect CalculateSafeArea(const ISafeAreaOffset* offset, float bottomCoefficient, float topCoefficient);
  /// Anchors a child of a screen-sized rectangle to an area of the screen.
  static void ApplySafeArea(const Rect& safeArea, RectTransform& rect);

  void Update() override;

  float TopCoefficient = 1;
  float BottomCoefficient = 1;

 protected:
  void Awake() override;

 private:
  std::vector<Ref<RectTransform>> _children;
};

/// Grows once by the screen's bottom inset.
class HeaderSafeAreaFitter final : public LayoutElement {
 protected:
  void Start() override;
};

}  // namespace Kelvane::Utilities
