/*
 * Paints a rectangle in a named theme style, either as a flat ring or as a full box with relief.
 */
#include "engine/ui/graphics/box.hpp"

namespace Kelvane {

Box::Box() {
  BlocksPointer = true;
  SetStyle("plain");
}

void Box::Describe(Type<Box>& type) {
  type.Bases<Graphic>();
  type.Property("Style", &Box::StyleName, &Box::SetStyle);
  type.Field("Radius", &Box::Radius);
  type.Field("Relief", &Box::Relief);
  type.Field("Ring", &Box::Ring);
}

void Box::SetStyle(std::string name) {
  // Looked up before the name is moved from. The pointer stays valid because the box shares
  // ownership of its theme.
  _style = &_theme->BoxNamed(name);
  _styleName = std::move(name);
}

void Box::PaintWhole(Painter& painter, const Rect& bounds) {
  if (Ring > 0)
    return painter.Shape({.Bounds = bounds, .Radius = Radius, .Fill = {_style->Top, _style->Bottom}, .Band = Ring});
  PaintBox(painter, *_style, bounds, Radius, Relief);
}

}  // namespace Kelvane
