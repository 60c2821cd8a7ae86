/*
 * Registers the interface's component types, and the short keys that stand for their fields in a
 * node's JSON. Most keys name one component and one field of it, while "anchor" runs a function
 * that looks up a preset and writes two fields.
 */
#include "engine/ui/components.hpp"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/describe/json.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/controls/dropdown.hpp"
#include "engine/ui/controls/recycling_list.hpp"
#include "engine/ui/controls/scroll_view.hpp"
#include "engine/ui/controls/slider.hpp"
#include "engine/ui/controls/text_field.hpp"
#include "engine/ui/controls/toggle.hpp"
#include "engine/ui/graphics/backdrop.hpp"
#include "engine/ui/graphics/box.hpp"
#include "engine/ui/graphics/canvas_particles.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/mesh_modifier.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/layout/grid_layout.hpp"
#include "engine/ui/layout/line_layout.hpp"
#include "engine/ui/resize_canvas_scaler.hpp"

namespace Kelvane {
namespace {

// Each preset holds AnchorMin and AnchorMax as shares of the parent, with y upwards. "top" has
// both at {0.5, 1}, a single point, so nothing stretches; "row" runs from {0, 0.5} to {1, 0.5} and
// stretches along x alone.
void ExpandAnchor(const Json& value, Json& components) {
  static const std::map<std::string, Rect> presets{
      {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"top", {{0.5f, 1}, {0.5f, 1}}},
      {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"left", {{0, 0.5f}, {0, 0.5f}}},
      {"right", {{1, 0.5f}, {1, 0.5f}}},        {"top-left", {{0, 1}, {0, 1}}},
      {"top-right", {{1, 1}, {1, 1}}},          {"bottom-left", {{0, 0}, {0, 0}}},
      {"bottom-right", {{1, 0}, {1, 0}}},       {"fill", {{0, 0}, {1, 1}}},
      {"row", {{0, 0.5f}, {1, 0.5f}}},          {"column", {{0.5f, 0}, {0.5f, 1}}},
      {"top-edge", {{0, 1}, {1, 1}}},           {"bottom-edge", {{0, 0}, {1, 0}}},
      {"left-edge", {{0, 0}, {0, 1}}},          {"right-edge", {{1, 0}, {1, 1}}},
  };
  // A value that is not a string throws here already, before the error for an unknown name.
  const auto preset = presets.find(value.get<std::string>());
  if (preset == presets.end()) throw JsonError(fmt::format("unknown anchor {}", value.dump()));
  const auto [min, max] = preset->second;
  // Replaces the whole entry instead of merging into it: fields of RectTransform that are in
  // `components` before this are lost.
  components["RectTransform"] = {{"AnchorMin", {min.x, min.y}}, {"AnchorMax", {max.x, max.y}}};
}

}  // namespace

void RegisterInterfaceComponents(ComponentRegistry& registry) {
  registry.Add<RectTransform, Canvas, ResizeCanvasScaler, CanvasGroup, RectMask, SpriteMask, HitArea, ScreenCover>();
  registry.Add<Box, Image, Text, Backdrop, CanvasParticles, GreyEffect>();
  registry.Add<LayoutElement, RowLayout, ColumnLayout, GridLayout>();
  registry.Add<Button, Toggle, Slider, ScrollView, RecyclingList, Dropdown, TextField>();

  // The strings must match the names under which the types describe themselves and their fields,
  // as SpriteMask does with "Sprite". Renaming one there means changing it here too.
  registry.AddShorthand("anchor", ExpandAnchor);
  registry.AddShorthand("at", "RectTransform", "AnchoredPosition");
  registry.AddShorthand("pivot", "RectTransform", "Pivot");
  registry.AddShorthand("size", "RectTransform", "SizeDelta");
  registry.AddShorthand("box", "Box", "Style");
  registry.AddShorthand("radius", "Box", "Radius");
  registry.AddShorthand("image", "Image", "Sprite");
  registry.AddShorthand("tint", "Image", "Tint");
  registry.AddShorthand("mask", "SpriteMask", "Sprite");
  registry.AddShorthand("text", "Text", "Text");
  registry.AddShorthand("font", "Text", "Style");
  registry.AddShorthand("font-size", "Text", "FontSize");
}

}  // namespace Kelvane
