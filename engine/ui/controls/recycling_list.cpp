/*
 * Shows a long list with rows only for the part in view. ReloadData turns the source's cell sizes
 * into a table of offsets; Refresh searches it by the scroll position, recycles the rows that left
 * and asks the source for those that entered. Drags, coasting and jumps change `_position` and
 * then call Refresh, while Arrange moves the content to match. `_starts` holds one entry more than
 * there are rows once loaded, and `_visible` is sorted by index.
 */
#include "engine/ui/controls/recycling_list.hpp"

#include <cmath>

#include "engine/animation/tweens.hpp"
#include "engine/async/time.hpp"
#include "engine/describe/enum_info.hpp"
#include "engine/scene/node_pool.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/controls/scroll_feel.hpp"

namespace Kelvane {
namespace {

using namespace ScrollFeel;

/// Below this a coast has ended.
constexpr float RestingSpeed = 1;

}  // namespace

void DescribeEnum(Enum<ListAxis>& values) {
  values.Add(ListAxis::Vertical, "Vertical").Add(ListAxis::Horizontal, "Horizontal");
}

void DescribeEnum(Enum<ListMovement>& values) {
  values.Add(ListMovement::Elastic, "Elastic").Add(ListMovement::Clamped, "Clamped");
}

void RecyclingList::Describe(Type<RecyclingList>& type) {
  type.Bases<CanvasElement>();
  type.Field("Content", &RecyclingList::_content);
  type.Field("Axis", &RecyclingList::Axis);
  type.Field("Movement", &RecyclingList::Movement);
  type.Field("Spacing", &RecyclingList::Spacing);
  type.Field("PaddingStart", &RecyclingList::PaddingStart);
  type.Field("PaddingEnd", &RecyclingList::PaddingEnd);
}

// Only the pointer is kept, so the source must live until it is replaced. Null gives an empty
// list.
void RecyclingList::SetSource(IRecyclingListSource* source) {
  _source = source;
  ReloadData();
}

// Recycles every row, since any index may now show something else, and keeps the position as far
// as the new length allows.
void RecyclingList::ReloadData() {
  for (auto& [index, view] : _visible) Recycle(index, *view);
  _visible.clear();
  _starts.clear();
  float at = PaddingStart;
  const int count = _source ? std::max(_source->CellCount(), 0) : 0;
  _starts.reserve(count + 1);
  for (int index = 0; index < count; ++index) {
    _starts.push_back(at);
    // Spacing counts into the stride of every row but the last: two rows of 100 with a padding of
    // 10 and a spacing of 5 start at 10 and 115 and end at 215.
    at += std::max(_source->CellSize(index), 0.f) + (index + 1 < count ? Spacing : 0);
  }
  // The end of the last row, which lets a row's size be read from its own entry and the next. An
  // empty list has this entry alone.
  _starts.push_back(at);
  _contentSize = at + PaddingEnd;
  _position = _lastPosition = Clamped(_position);
  Refresh();
}

void RecyclingList::ReloadData(float normalizedPosition) {
  ReloadData();
  SetNormalizedPosition(normalizedPosition);
}

// Prefers a pool that serves the template, then a resting row of the same template, and only then
// makes one. `_pooled` and `_templates` record the origin, by which Recycle knows where the row
// goes back to.
Node& RecyclingList::Dequeue(const std::string& templateAddress) {
  if (NodePool* pool = _rowPools ? _rowPools(templateAddress) : nullptr) {
    Node& row = pool->Get(&GetNode().GetScope());
    row.SetParent(_content->GetNode());
    _pooled[&row] = templateAddress;
    return row;
  }
  auto& resting = _resting[templateAddress];
  while (!resting.empty()) {
    const Ref<Node> view = resting.back();
    resting.pop_back();
    // A reference that has gone empty is dropped, and the next one tried.
    if (!view) continue;
    view->SetActive(true);
    return *view;
  }
  Node& made = Instantiate(templateAddress, _content->GetNode(), {.InjectFrom = _injector});
  _templates[&made] = templateAddress;
  return made;
}

void RecyclingList::SetPosition(float position) {
  _jump.Kill();
  _velocity = 0;
  // Both are set together, so that a drag does not take this move for speed of the finger.
  _position = _lastPosition = Clamped(position);
  Refresh();
}

float RecyclingList::NormalizedPosition() const {
  const float most = MaxPosition();
  return most > 0 ? _position / most : 0;
}

void RecyclingList::SetNormalizedPosition(float normalized) { SetPosition(normalized * MaxPosition()); }

float RecyclingList::ScrollRectNormalizedPosition() const {
  // The vertical axis counts from the other end: 1 at the start, 0 at the end, and 1 for a list
  // too short to scroll.
  return Axis == ListAxis::Vertical ? 1 - NormalizedPosition() : NormalizedPosition();
}

void RecyclingList::SetScrollRectNormalizedPosition(float normalized) {
  SetNormalizedPosition(Axis == ListAxis::Vertical ? 1 - normalized : normalized);
}

Tween RecyclingList::JumpToIndex(int dataIndex, float viewOffset, float cellOffset, float seconds, Ease ease) {
  _jump.Kill();
  _velocity = 0;
  const int count = int(_starts.size()) - 1;
  if (count <= 0) return {};
  const int index = std::clamp(dataIndex, 0, count - 1);
  const float cellSize = _starts[index + 1] - _starts[index] - (index + 1 < count ? Spacing : 0);
  // Brings the point at `cellOffset` along the row to the point at `viewOffset` along the view.
  // With 0.5 for both, a row from 1000 to 1100 in a view of 600 gives 1000 + 50 - 300 = 750, which
  // centres it.
  const float target = Clamped(_starts[index] + cellSize * cellOffset - ViewSize() * viewOffset);
  if (seconds <= 0) {
    SetPosition(target);
    return {};
  }
  _jump = Tweens::Value(GetNode(), _position, target, seconds,
                        [this](float position) {
                          // Update stands still during a jump, so `_lastPosition` is kept level
                          // here; a drag that breaks in would otherwise measure the whole jump as
                          // the speed of one frame.
                          _position = _lastPosition = position;
                          Refresh();
                        })
              .SetEase(ease)
              .SetUnscaled();
  return _jump;
}

float RecyclingList::CellStart(int dataIndex) const {
  return _starts.empty() ? 0 : _starts[std::clamp(dataIndex, 0, int(_starts.size()) - 1)];
}

float RecyclingList::ViewSize() const {
  const Vec2 size = GetRect().Size();
  return Axis == ListAxis::Vertical ? size.y : size.x;
}

float RecyclingList::MaxPosition() const { return std::max(_contentSize - ViewSize(), 0.f); }

// Ends a drag and its speed. A list that is past an end still springs back, and a running jump
// goes on.
void RecyclingList::SetScrollEnabled(bool enabled) {
  _scrollEnabled = enabled;
  if (enabled) return;
  _dragging = false;
  _velocity = 0;
}

bool RecyclingList::TakesDrag(const Pointer& pointer) {
  if (!_scrollEnabled) return false;
  const Vec2 way = pointer.Position - pointer.PressPosition;
  // The way since the press decides: {30, 40} is taken by a vertical list and refused by a
  // horizontal one. An exact diagonal is taken by either.
  return Axis == ListAxis::Vertical ? std::abs(way.y) >= std::abs(way.x) : std::abs(way.x) >= std::abs(way.y);
}

void RecyclingList::OnBeginDrag(const Pointer&) {
  if (!_scrollEnabled) return;
  _jump.Kill();
  _dragging = true;
}

void RecyclingList::OnDrag(const Pointer& pointer) {
  if (!_scrollEnabled) return;
  // Dragging up, or to the left, moves towards the end.
  const float pixels = Axis == ListAxis::Vertical ? pointer.Delta.y : -pointer.Delta.x;
  // The pointer moves in pixels, the list in its own units: at 2 pixels per unit, 30 pixels scroll
  // by 15.
  const float units = pixels / GetRect().OnScreen().PixelsPerUnit();
  if (Movement == ListMovement::Clamped) {
    _position = Clamped(_position + units);
  } else {
    // Tested before the move, so the step that crosses an end counts in full and those after it by
    // the smaller share.
    _position += units * (_position == Clamped(_position) ? 1 : OverdragShare);
  }
  Refresh();
}

void RecyclingList::Update() {
  const float step = Time::UnscaledDelta();
  // The speed is divided by the step below, and a running jump has the position to itself.
  if (step <= 0 || _jump.IsActive()) return;
  if (_dragging) {
    // Blends the frames, so the speed at release does not hang on the last one: from 0, two frames
    // at 800 give 400, then 600. A finger held still lets it die away.
    _velocity = Lerp(_velocity, (_position - _lastPosition) / step, 0.5f);
  } else if (_velocity != 0 || _position != Clamped(_position)) {
    _position += _velocity * step;
    const float resting = Clamped(_position);
    if (Movement == ListMovement::Clamped && resting != _position) {
      _position = resting;
      _velocity = 0;
    }
    // The exponential makes the decay independent of the frame rate: two steps of 0.01 slow it as
    // much as one of 0.02. Past an end the spring's rate takes the place of the friction.
    _velocity *= std::exp(-(resting == _position ? CoastFriction : SpringRate) * step);
    if (std::abs(_velocity) < RestingSpeed) _velocity = 0;
    // Changes nothing within the range, where `resting` is the position itself. Past an end it
    // closes part of the gap, and the next line finishes an approach that would otherwise only get
    // nearer.
    _position = Lerp(resting, _position, std::exp(-SpringRate * step));
    if (std::abs(_position - resting) < 0.01f) _position = resting;
    Refresh();
  }
  _lastPosition = _position;
}

void RecyclingList::Arrange() {
  if (Axis == ListAxis::Vertical) {
    _content->SetHeight(_contentSize);
    // Anchored y grows upwards, so scrolling on lifts the content; on the horizontal axis it moves
    // left, hence the minus there.
    _content->SetAnchoredPosition({_content->AnchoredPosition().x, _position});
  } else {
    _content->SetWidth(_contentSize);
    _content->SetAnchoredPosition({-_position, _content->AnchoredPosition().y});
  }
  // A new size of the view shows other rows.
  if (ViewSize() > 0 && (_visible.empty() || ViewSize() != _lastViewSize)) {
    _lastViewSize = ViewSize();
    Refresh();
  }
}

void RecyclingList::Refresh() {
  const int count = int(_starts.size()) - 1;
  int first = 0;
  int last = -1;
  if (count > 0 && ViewSize() > 0) {
    // The first row that ends after the view's start, and the last that starts before its end.
    const float from = _position;
    const float to = _position + ViewSize();
    // With starts 0, 100, 200, an end of 300 and a view of 100 at position 50, this finds rows 0
    // and 1. Rows that only touch an edge of the view are left out.
    first = int(std::upper_bound(_starts.begin() + 1, _starts.end(), from) - _starts.begin()) - 1;
    last = int(std::lower_bound(_starts.begin(), _starts.end() - 1, to) - _starts.begin()) - 1;
    first = std::clamp(first, 0, count - 1);
    // May be one less than `first`, which stands for no rows at all.
    last = std::clamp(last, first - 1, count - 1);
  }
  // Comes before the new rows are asked for, so that Dequeue can hand them the nodes that have
  // just left. A cell whose node is gone is dropped too, and made anew below if it is in view.
  std::erase_if(_visible, [&](const std::pair<int, Ref<Node>>& cell) {
    if (cell.first >= first && cell.first <= last && cell.second) return false;
    if (cell.second) Recycle(cell.first, *cell.second);
    return true;
  });
  if (first > last) return;
  std::vector<std::pair<int, Ref<Node>>> shown;
  shown.reserve(last - first + 1);
  auto kept = _visible.begin();
  for (int index = first; index <= last; ++index) {
    // Both run in order of index, so one pass is enough to merge the kept rows with the new.
    if (kept != _visible.end() && kept->first == index) {
      shown.push_back(*kept++);
      continue;
    }
    Node& view = _source->CellView(*this, index);
    Place(view, index);
    shown.emplace_back(index, Ref<Node>(view));
  }
  _visible = std::move(shown);
}

void RecyclingList::Recycle(int dataIndex, Node& view) {
  // Told first, while the view has not yet been hidden or handed back.
  _cellWillRecycle.OnNext({&view, dataIndex});
  if (const auto lent = _pooled.find(&view); lent != _pooled.end()) {
    NodePool* pool = _rowPools ? _rowPools(lent->second) : nullptr;
    _pooled.erase(lent);
    // If no pool answers for the template any more, the row is destroyed.
    pool ? pool->Release(view) : view.Destroy();
    return;
  }
  view.SetActive(false);
  const auto made = _templates.find(&view);
  // A view that did not come from Dequeue has no entry: it is only hidden, and not offered again.
  if (made != _templates.end()) _resting[made->second].emplace_back(view);
}

void RecyclingList::Place(Node& view, int dataIndex) const {
  // A row of any template is laid out by the list, so it gets a rectangle if it has none.
  auto* found = view.GetComponent<RectTransform>();
  auto& rect = found ? *found : view.AddComponent<RectTransform>();
  const int count = int(_starts.size()) - 1;
  // Takes the spacing off the stride again, which the last row never had.
  const float size = _starts[dataIndex + 1] - _starts[dataIndex] - (dataIndex + 1 < count ? Spacing : 0);
  if (Axis == ListAxis::Vertical) {
    // Stretched across the list and pinned to its start, so a delta of 0 means the full width and
    // the offset runs downwards as a negative y.
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, size});
    rect.SetAnchoredPosition({0, -_starts[dataIndex]});
  } else {
    rect.SetAnchors({0, 0}, {0, 1});
    rect.SetPivot({0, 0.5f});
    rect.SetSizeDelta({size, 0});
    rect.SetAnchoredPosition({_starts[dataIndex], 0});
  }
}

}  // namespace Kelvane
