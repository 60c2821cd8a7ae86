/*
 * Lays out, paints and hit-tests trees of interface elements. A root canvas takes its size from
 * the screen or its camera's picture, and RebuildLayout then arranges the tree. Painting and
 * raycasting both walk down from an inherited brush, skipping inactive children and those whose
 * own canvas overrides sorting. Enabled canvases join a roster, from which InDrawOrder,
 * ForceUpdateCanvases and IsDrawnApart work.
 */
#include "engine/ui/canvas.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/host/screen.hpp"
#include "engine/input/event_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/roster.hpp"
#include "engine/ui/canvas_element.hpp"
#include "engine/ui/screen_cover.hpp"

namespace Kelvane {
namespace {

/// Every canvas draws with the same shaders.
std::shared_ptr<DrawListRenderer> SharedRenderer() {
  // Held weakly, so the renderer goes with the last canvas that uses it and is made anew when one
  // is needed again.
  static std::weak_ptr<DrawListRenderer> shared;
  auto renderer = shared.lock();
  if (!renderer) shared = renderer = std::make_shared<DrawListRenderer>();
  return renderer;
}

/// The brush that a node starts from: its parent's, moved to its own place.
Painter::Brush InheritedBrush(const Node& node) {
  const auto* canvas = node.GetComponent<Canvas>();
  // A root canvas starts afresh from its screen placement, so nothing above it tints or moves it.
  if (canvas && canvas->IsRoot()) return {canvas->ScreenPlacement()};
  if (!node.Parent()) return {};
  Painter::Brush brush = BrushOf(*node.Parent());
  brush.Place = PlaceChild(brush.Place, node);
  return brush;
}

std::vector<const Camera*> CamerasInDrawOrder() {
  std::vector<const Camera*> cameras;
  if (const Camera* main = Camera::Main()) {
    cameras.push_back(main);
    for (const Ref<Camera>& stacked : main->Stack) {
      if (stacked && stacked->IsActiveAndEnabled()) cameras.push_back(stacked.Get());
    }
  }
  // Null stands for the screen. Coming last, it puts canvases without a camera after all the
  // others.
  cameras.push_back(nullptr);
  return cameras;
}

/// Where the canvas is drawn: on the screen or on its camera's picture.
Vec2 PixelsOf(const Canvas& canvas) {
  const Camera* camera = canvas.TargetCamera();
  return Vec2(camera ? camera->PixelSize() : Screen::Size());
}

// Hits follow the draw order, so the last one belongs to what is drawn on top.
std::vector<Node*> InterfaceHits(Vec2 pixel) {
  std::vector<Node*> hits;
  for (const Canvas* canvas : Canvas::InDrawOrder())
    std::ranges::copy(canvas->Raycast(pixel), std::back_inserter(hits));
  return hits;
}

// The event system stands below the interface, so the canvases give it their hits as the program starts.
[[maybe_unused]] const bool interfaceHitsGiven = (EventSystem::SetInterfaceHits(&InterfaceHits), true);

}  // namespace

Painter::Brush BrushOf(const Node& node) {
  Painter::Brush brush = InheritedBrush(node);
  ForEachElement(node, [&](const CanvasElement& element) { element.Restyle(brush); });
  return brush;
}

void DescribeEnum(Enum<CanvasScaling>& values) {
  values.Add(CanvasScaling::FitWhole, "FitWhole").Add(CanvasScaling::MatchWidthOrHeight, "MatchWidthOrHeight");
}

void Canvas::Describe(Type<Canvas>& type) {
  type.Bases<Overlay>();
  type.Field("Camera", &Canvas::WorldCamera);
  type.Field("PlaneDistance", &Canvas::PlaneDistance);
  type.Field("ReferenceResolution", &Canvas::ReferenceResolution);
  type.Field("ScaleMode", &Canvas::ScaleMode);
  type.Field("Match", &Canvas::Match);
  type.Field("Order", &Canvas::Order);
  type.Field("OverrideSorting", &Canvas::OverrideSorting);
}

std::vector<Canvas*> Canvas::InDrawOrder() {
  std::vector<Canvas*> byOrder = Roster<Canvas>::All();
  // The sort is stable, so canvases of equal Order keep the order they were enabled in: Orders 5,
  // 1, 1 come out as second, third, first.
  std::ranges::stable_sort(byOrder, {}, &Canvas::Order);
  std::vector<Canvas*> drawn;
  for (const Camera* camera : CamerasInDrawOrder()) {
    for (Canvas* canvas : byOrder) {
      const bool seen = canvas->TargetCamera() == camera && (!camera || camera->Sees(canvas->GetNode().GetLayer()));
      if (seen && canvas->DrawsItself()) drawn.push_back(canvas);
    }
  }
  return drawn;
}

const Canvas& Canvas::Root() const {
  const Canvas* outer = GetNode().Parent() ? GetNode().Parent()->GetComponentInParent<Canvas>() : nullptr;
  return outer ? outer->Root() : *this;
}

float Canvas::ScaleFactor() const {
  const Canvas& root = Root();
  const Vec2 factors = PixelsOf(root) / root.ReferenceResolution;
  // On 3200 by 600 pixels with a reference of 800 by 600 the factors are 4 and 1, and the smaller,
  // 1, keeps the whole reference area in view.
  if (root.ScaleMode == CanvasScaling::FitWhole) return std::min(factors.x, factors.y);
  // Blended on a logarithmic scale, so that a match of one half sits as far from either factor by ratio.
  const float match = std::clamp(root.Match, 0.f, 1.f);
  // For factors 4 and 1 with a match of 0.5, the logarithms 2 and 0 blend to 1, giving a scale of
  // 2.
  return std::exp2(std::lerp(std::log2(factors.x), std::log2(factors.y), match));
}

Placement Canvas::ScreenPlacement() const {
  const float factor = ScaleFactor();
  return {PixelsOf(*this) / 2.f, {factor, 0}, {0, factor}};
}

Camera* Canvas::TargetCamera() const { return (WorldCamera ? WorldCamera : Root().WorldCamera).Get(); }

void Canvas::OnEnable() {
  Overlay::OnEnable();
  Roster<Canvas>::Join(*this);
  Fit();
}

void Canvas::OnDisable() {
  Overlay::OnDisable();
  Roster<Canvas>::Leave(*this);
}

void Canvas::Fit() {
  if (!IsRoot()) return;
  Node& node = GetNode();
  const Vec2 screen = PixelsOf(*this);
  const Vec2 size = screen / ScaleFactor();
  node.GetOrAddComponent<RectTransform>().SetSize(size);
  if (!WorldCamera) return;

  const Vec3 center = WorldCamera->ScreenToWorldPoint({screen / 2.f, PlaneDistance});
  const Vec3 top = WorldCamera->ScreenToWorldPoint({screen.x / 2, screen.y, PlaneDistance});
  node.SetPosition(center);
  node.SetRotation(WorldCamera->GetNode().Rotation());
  // Center to top is half the picture's height in the world. With 5 there, a size.y of 500 and a
  // parent scale of 2, the local scale is 10 / 500 / 2 = 0.01.
  node.SetLocalScale(2 * glm::distance(center, top) / size.y / node.Parent()->WorldScale());
}

void Canvas::LateUpdate() {
  if (IsRoot()) LayOut();
}

void Canvas::ForceUpdateCanvases() {
  // Copied, since a layout that enables or disables a canvas would change the roster during the
  // loop.
  const std::vector<Canvas*> canvases = Roster<Canvas>::All();
  for (Canvas* canvas : canvases)
    if (canvas->IsActiveAndEnabled() && canvas->IsRoot()) canvas->LayOut();
}

void Canvas::LayOut() {
  Fit();
  RebuildLayout(GetNode());
}

bool Canvas::IsDrawnApart(const Node& node) {
  // Only enabled canvases are in the roster, so a disabled one with OverrideSorting is painted
  // with the tree around it.
  return std::ranges::any_of(Roster<Canvas>::All(), [&](const Canvas* canvas) {
    return &canvas->GetNode() == &node && canvas->OverrideSorting;
  });
}

bool Canvas::CoversScreen() const { return DrawsItself() && ScreenCover::AnyIn(*this); }

void Canvas::PaintAhead() {
  if (!DrawsItself()) return;
  if (IsRoot()) LayOut();
  Paint();
}

void Canvas::Draw() {
  if (!DrawsItself()) return;
  Paint();
  if (!_renderer) _renderer = SharedRenderer();
  _renderer->Draw(_list, PixelsOf(*this));
}

void Canvas::Paint() {
  _list.Clear();
  _list.SetView({Vec2(0), PixelsOf(*this)});
  Painter painter(_list);
  // The inherited brush leaves out this node's own elements because PaintTree applies them.
  // BrushOf here would restyle twice.
  PaintTree(GetNode(), InheritedBrush(GetNode()), painter);
  _list.EndElement();
  _list.SettleEffects();
}

// The brush comes by value, so what a node's elements change reaches its descendants but not its
// siblings.
void Canvas::PaintTree(const Node& node, Painter::Brush brush, Painter& painter) {
  ForEachElement(node, [&](const CanvasElement& element) { element.Restyle(brush); });
  if (brush.Tint.A <= 0) return;

  // Stands until the children are painted too, so a mask set by this node's elements covers them
  // and ends with the node.
  const Painter::ClipScope masks(painter);
  ForEachElement(node, [&](CanvasElement& element) {
    painter.Use(brush);
    element.Paint(painter);
  });
  for (const auto& child : node.Children()) {
    if (!child->IsActive() || IsDrawnApart(*child)) continue;
    PaintTree(*child, {PlaceChild(brush.Place, *child), brush.Tint, brush.Grey}, painter);
  }
}

std::vector<Node*> Canvas::Raycast(Vec2 pixel) const {
  std::vector<Node*> hits;
  const Painter::Brush brush = InheritedBrush(GetNode());
  if (brush.Tint.A > 0) RaycastTree(GetNode(), brush.Place, pixel, hits);
  return hits;
}

void Canvas::RaycastTree(Node& node, const Placement& place, Vec2 pixel, std::vector<Node*>& hits) {
  const Vec2 point = place.ToLocal(pixel);
  bool admitted = true;
  bool caught = false;
  ForEachElement(node, [&](const CanvasElement& element) {
    // One element that refuses the point shuts out the node and everything under it.
    admitted &= element.Admits(point);
    caught |= element.Catches(point);
  });
  if (!admitted) return;
  // Added once however many of its elements caught the point, and before its children, which are
  // drawn over it.
  if (caught) hits.push_back(&node);
  for (const auto& child : node.Children()) {
    if (child->IsActive() && !IsDrawnApart(*child)) RaycastTree(*child, PlaceChild(place, *child), pixel, hits);
  }
}

}  // namespace Kelvane
