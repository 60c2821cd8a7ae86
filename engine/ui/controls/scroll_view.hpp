#pragma once

#include <optional>

#include "engine/input/pointer_handler.hpp"
#include "engine/ui/canvas_element.hpp"

namespace Kelvane {

/// A window on a taller child, which the player drags. It coasts, and springs back from beyond its ends. It leaves
/// drags flatter than 45 degrees to what lies around or behind it.
class ScrollView final : public CanvasElement, public IDragHandler {
 public:
  static void Describe(Type<ScrollView>& type);

  /// How far the content has moved up.
  float Offset() const { return _offset; }
  void ScrollTo(float offset);
  /// 1 shows the top of the content, 0 its bottom. A content not yet taller than the window, such as one whose rows
  /// are laid out only as the frame is drawn, is moved there once it is; a drag or another scroll ends the wait.
  void ScrollToNormalized(float position);
  /// Off, it takes no drag and ignores the steps it is given, lets go of the drag it has and stops coasting, but keeps
  /// its place and its clipping. For what hands a list's drags on to others.
  void SetScrollEnabled(bool enabled);
  bool IsScrollEnabled() const { return _scrollEnabled; }

  void Update() override;
  void Arrange() override;
  void Paint(Painter& painter) override { painter.ClipTo(GetRect().Bounds()); }
  bool Catches(Vec2 point) const override { return GetRect().Bounds().Contains(point); }
  bool Admits(Vec2 point) const override { return Catches(point); }
  bool TakesDrag(const Pointer& pointer) override;
  void OnBeginDrag(const Pointer&) override;
  void OnDrag(const Pointer& pointer) override;
  void OnEndDrag(const Pointer&) override { _dragging = false; }

 private:
  float NearestRestingOffset() const;
  float Range() const;
  void TryScrollToNormalized();

  /// Anchored, and with its pivot, at the top.
  Ref<RectTransform> _content;
  float _offset = 0;
  float _lastOffset = 0;
  float _speed = 0;
  bool _dragging = false;
  bool _scrollEnabled = true;
  std::optional<float> _normalized;
};

}  // namespace Kelvane
