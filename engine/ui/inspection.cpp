/*
 * Reports which nodes a player can see and tap. ActiveNodes gathers the candidates from the root
 * canvases, back to front; FindVisible searches them from the end, while Widgets lists them in
 * order. Both filter by IsVisible, which judges a node by its brush, its bounds and its ancestors,
 * and IsTappable asks the event system who would handle a tap.
 */
#include "engine/ui/inspection.hpp"

#include <algorithm>

#include "engine/host/screen.hpp"
#include "engine/input/event_system.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/controls/control.hpp"
#include "engine/ui/controls/scroll_view.hpp"
#include "engine/ui/graphics/text.hpp"

namespace Kelvane::Inspection {
namespace {

constexpr float FaintestAlpha = 0.05f;

/// From back to front, but for canvases inside others.
std::vector<Node*> ActiveNodes() {
  std::vector<Node*> nodes;
  for (const Canvas* canvas : Canvas::InDrawOrder()) {
    // Nodes of an inner canvas come with those of its root, and would be listed twice without
    // this.
    if (!canvas->IsRoot()) continue;
    canvas->GetNode().ForEach([&](Node& node) {
      if (node.IsActive()) nodes.push_back(&node);
    });
  }
  return nodes;
}

// Matches the last name first, then tries each ancestor for the rest, so levels may lie between:
// in a chain A, B, C, the path "A/C" matches C, passes over B and finds A. An ancestor with the
// right name but the wrong parents does not end the search.
bool HasPath(const Node& node, std::string_view path) {
  const size_t slash = path.rfind('/');
  // Without a slash, npos + 1 wraps round to 0 and the whole path is the name.
  if (node.Name() != path.substr(slash + 1)) return false;
  if (slash == std::string_view::npos) return true;
  for (const Node* above = node.Parent(); above; above = above->Parent()) {
    if (HasPath(*above, path.substr(0, slash))) return true;
  }
  return false;
}

}  // namespace

Rect BoundsOf(const Node& node) {
  const auto* rect = node.GetComponent<RectTransform>();
  return BrushOf(node).Place.BoundsOf(rect ? rect->Bounds() : Rect{});
}

bool IsVisible(const Node& node) {
  if (!node.IsActive() || !node.GetComponentInParent<Canvas>()) return false;
  const Painter::Brush brush = BrushOf(node);
  const Rect bounds = BoundsOf(node);
  if (brush.Tint.A < FaintestAlpha || brush.Place.PixelsPerUnit() <= 0 || !bounds.Overlaps({Vec2(0), Screen::Size()}))
    return false;
  // What a mask or a scrolling window above it cuts off wholly, such as a row scrolled away, is not seen.
  for (const Node* above = node.Parent(); above; above = above->Parent()) {
    const bool clips = above->GetComponent<RectMask>() || above->GetComponent<ScrollView>();
    // Any overlap is enough, so a row that is half scrolled away still counts as visible.
    if (clips && !bounds.Overlaps(BoundsOf(*above))) return false;
  }
  return true;
}

Node* FindVisible(std::string_view path) {
  const std::vector<Node*> nodes = ActiveNodes();
  // Runs from the last painted node back, and compares names before the costlier check of
  // visibility.
  const auto found = std::find_if(nodes.rbegin(), nodes.rend(),
                                  [&](const Node* node) { return HasPath(*node, path) && IsVisible(*node); });
  return found == nodes.rend() ? nullptr : *found;
}

bool IsControl(const Node& node) { return node.GetComponent<Control>() != nullptr; }

bool IsTappable(const Node& node) {
  const auto* control = node.GetComponent<Control>();
  const Vec2 center = BoundsOf(node).Center();
  // The handler at the centre has to be this very node, so a control that another handler covers
  // there is not tappable.
  return control && control->IsInteractable() && Rect{Vec2(0), Screen::Size()}.Contains(center) &&
         EventSystem::Current().HandlerAt(center) == &node;
}

std::vector<Widget> Widgets() {
  std::vector<Widget> widgets;
  for (Node* node : ActiveNodes()) {
    // A control takes its label from its children too, other nodes just from themselves. A
    // button's label can thus appear in the button's entry and in one of its own.
    Text* label = IsControl(*node) ? node->GetComponentInChildren<Text>() : node->GetComponent<Text>();
    if ((!label && !IsControl(*node)) || !IsVisible(*node)) continue;
    Widget& widget =
        widgets.emplace_back(Widget{.Path = node->Path(), .Bounds = BoundsOf(*node), .Tappable = IsTappable(*node)});
    // The entry stays even when its label is missing or switched off; its text is then empty.
    if (!label || !label->IsActiveAndEnabled()) continue;
    widget.Text = label->PlainText();
    widget.Overflows = label->Layout().Overflows;
  }
  return widgets;
}

}  // namespace Kelvane::Inspection
