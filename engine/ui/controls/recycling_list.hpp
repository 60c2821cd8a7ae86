#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/ease.hpp"
#include "engine/animation/tween.hpp"
#include "engine/input/pointer_handler.hpp"
#include "engine/reactive/subject.hpp"
#include "engine/ui/canvas_element.hpp"

namespace Kelvane {

class Container;
class NodePool;
class RecyclingList;

enum class ListAxis { Vertical, Horizontal };
/// Elastic lets a drag pull beyond the ends and springs back; Clamped stops at them.
enum class ListMovement { Elastic, Clamped };
void DescribeEnum(Enum<ListAxis>& values);
void DescribeEnum(Enum<ListMovement>& values);

/// What a recycling list asks of whoever fills it. Sizes are along the list's axis, in the list's units.
class IRecyclingListSource {
 public:
  virtual ~IRecyclingListSource() = default;

  virtual int CellCount() = 0;
  virtual float CellSize(int dataIndex) = 0;
  /// The row for an index, filled in: usually `list.Dequeue(template)` and then its data.
  virtual Node& CellView(RecyclingList& list, int dataIndex) = 0;
};

/// A scrolling list that makes only the rows in view, reusing the rows that leave it. Rows may differ in size and in
/// template; each template has its own pool. Positions run from the start (top, or left) in the list's units.
class RecyclingList final : public CanvasElement, public IDragHandler {
 public:
  static void Describe(Type<RecyclingList>& type);

  /// Asked again at each reload; it must outlive the list or be replaced first.
  void SetSource(IRecyclingListSource* source);
  /// Reads the rows anew and keeps the position, as far as the new content allows.
  void ReloadData();
  /// Reads the rows anew at a normalised position (0 at the start, 1 at the end).
  void ReloadData(float normalizedPosition);

  /// A resting row of the template, or a new one, active under the content. For `CellView` only.
  Node& Dequeue(const std::string& templateAddress);
  /// New rows are injected from the container, as the nodes of a scene are; none by default.
  void SetInjector(Container* container) { _injector = container; }
  /// Where the rows of a template rest between uses, when this gives a pool for it (one whose rows were made ahead,
  /// say); else the list keeps its own. It is asked each time, so a pool may go before the list does.
  void SetRowPools(std::function<NodePool*(const std::string& templateAddress)> pools) { _rowPools = std::move(pools); }
  /// Before a row goes back to its pool, with the index it showed.
  Observable<std::pair<Node*, int>> CellWillRecycle() const { return _cellWillRecycle; }

  float Position() const { return _position; }
  /// Within the content: only a drag pulls an elastic list beyond its ends.
  void SetPosition(float position);
  /// 0 at the start, 1 at the end; 0 when everything fits.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float normalized);
  /// The scroll-rect convention: a vertical list is 1 at its top and 0 at its bottom; a horizontal one as above.
  float ScrollRectNormalizedPosition() const;
  void SetScrollRectNormalizedPosition(float normalized);
  /// Units a second towards the end.
  float Velocity() const { return _velocity; }
  void SetVelocity(float velocity) { _velocity = velocity; }
  /// Off, it takes no drag and ignores the steps it is given, lets go of the drag it has and stops coasting, but keeps
  /// its place, its rows and its clipping. For what hands a list's drags on to others.
  void SetScrollEnabled(bool enabled);
  bool IsScrollEnabled() const { return _scrollEnabled; }

  /// Brings a row into view: `cellOffset` of it (0 its start, 1 its end) comes to `viewOffset` of the view (0 its
  /// start, 1 its end). With a duration it tweens there; the position is clamped to the content.
  Tween JumpToIndex(int dataIndex, float viewOffset = 0, float cellOffset = 0, float seconds = 0,
                    Ease ease = Ease::OutCubic);

  /// The rows in view and the indices they show, in order.
  const std::vector<std::pair<int, Ref<Node>>>& VisibleCells() const { return _visible; }
  /// Where a row starts, from the start of the content, padding included.
  float CellStart(int dataIndex) const;
  float ContentSize() const { return _contentSize; }
  float ViewSize() const;

  void Update() override;
  void Arrange() override;
  void Paint(Painter& painter) override { painter.ClipTo(GetRect().Bounds()); }
  bool Catches(Vec2 point) const override { return GetRect().Bounds().Contains(point); }
  bool Admits(Vec2 point) const override { return Catches(point); }
  bool TakesDrag(const Pointer& pointer) override;
  void OnBeginDrag(const Pointer&) override;
  void OnDrag(const Pointer& pointer) override;
  void OnEndDrag(const Pointer&) override { _dragging = false; }

  ListAxis Axis = ListAxis::Vertical;
  ListMovement Movement = ListMovement::Elastic;
  float Spacing = 0;
  float PaddingStart = 0;
  float PaddingEnd = 0;

 private:
  float MaxPosition() const;
  float Clamped(float position) const { return std::clamp(position, 0.f, MaxPosition()); }
  /// Recycles the rows that left the view and makes those that entered it.
  void Refresh();
  void Recycle(int dataIndex, Node& view);
  void Place(Node& view, int dataIndex) const;

  /// Anchored, and with its pivot, at the start.
  Ref<RectTransform> _content;
  IRecyclingListSource* _source = nullptr;
  /// Where each row starts, and one past the last: where the content ends, before the end padding.
  std::vector<float> _starts;
  float _contentSize = 0;
  float _position = 0;
  float _lastPosition = 0;
  float _velocity = 0;
  float _lastViewSize = 0;
  bool _dragging = false;
  bool _scrollEnabled = true;
  std::vector<std::pair<int, Ref<Node>>> _visible;
  std::unordered_map<const Node*, std::string> _templates;
  Container* _injector = nullptr;
  std::unordered_map<std::string, std::vector<Ref<Node>>> _resting;
  std::function<NodePool*(const std::string&)> _rowPools;
  /// The rows that a pool lent, by their template.
  std::unordered_map<const Node*, std::string> _pooled;
  Subject<std::pair<Node*, int>> _cellWillRecycle;
  Tween _jump;
};

}  // namespace Kelvane
