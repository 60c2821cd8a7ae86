/*
 * Drags, coasting and explicit scrolls all change one offset, which Arrange writes to the content.
 * While a drag lasts, Update measures its speed from the offset of the previous step; after it,
 * Update spends that speed and springs the offset back into range. A normalised position waits
 * until the content outgrows the view.
 */
#include "engine/ui/controls/scroll_view.hpp"

#include <algorithm>
#include <cmath>

#include "engine/async/time.hpp"
#include "engine/ui/controls/scroll_feel.hpp"

namespace Kelvane {

using namespace ScrollFeel;

void ScrollView::Describe(Type<ScrollView>& type) {
  type.Bases<CanvasElement>();
  type.Field("Content", &ScrollView::_content);
}

void ScrollView::ScrollTo(float offset) {
  _normalized.reset();
  _offset = offset;
  _offset = NearestRestingOffset();
  _speed = 0;
}

void ScrollView::ScrollToNormalized(float position) {
  _normalized = std::clamp(position, 0.f, 1.f);
  TryScrollToNormalized();
}

void ScrollView::TryScrollToNormalized() {
  if (!_normalized || Range() <= 0) return;
  // With content 1000 high in a view of 400, the range is 600 and 0.75 gives an offset of 150. The
  // product is worked out before ScrollTo clears the request.
  ScrollTo((1 - *_normalized) * Range());
}

void ScrollView::SetScrollEnabled(bool enabled) {
  _scrollEnabled = enabled;
  if (enabled) return;
  _dragging = false;
  _speed = 0;
}

bool ScrollView::TakesDrag(const Pointer& pointer) {
  const Vec2 way = pointer.Position - pointer.PressPosition;
  return _scrollEnabled && std::abs(way.y) >= std::abs(way.x);
}

void ScrollView::OnBeginDrag(const Pointer&) {
  if (!_scrollEnabled) return;
  _dragging = true;
  _normalized.reset();
}

void ScrollView::OnDrag(const Pointer& pointer) {
  if (!_scrollEnabled) return;
  // Judged before the move, so the step that crosses an end still counts in full.
  const float grip = _offset == NearestRestingOffset() ? 1 : OverdragShare;
  _offset += pointer.Delta.y / GetRect().OnScreen().PixelsPerUnit() * grip;
}

void ScrollView::Update() {
  const float step = Time::UnscaledDelta();
  if (step <= 0) return;
  if (_dragging) {
    // Averaging with the former speed evens out jerky steps, and a finger held still lets the
    // speed die away before release.
    _speed = Lerp(_speed, (_offset - _lastOffset) / step, 0.5f);
  } else {
    _offset += _speed * step;
    const float resting = NearestRestingOffset();
    _speed *= std::exp(-(resting == _offset ? CoastFriction : SpringRate) * step);
    // Within the range the resting offset equals the offset, so this changes nothing there.
    _offset = Lerp(resting, _offset, std::exp(-SpringRate * step));
  }
  _lastOffset = _offset;
}

void ScrollView::Arrange() {
  TryScrollToNormalized();
  _content->SetAnchoredPosition({_content->AnchoredPosition().x, _offset});
}

float ScrollView::Range() const { return std::max(_content->Size().y - GetRect().Size().y, 0.f); }

float ScrollView::NearestRestingOffset() const { return std::clamp(_offset, 0.f, Range()); }

}  // namespace Kelvane
