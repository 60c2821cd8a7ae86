#pragma once

namespace Kelvane {

class ComponentRegistry;

/// The interface's components, and these keys for their nodes:
///
///     "anchor"         "center" (the default), "top", "bottom-left", ...; or, stretching, "fill", "row", "column",
///                      "top-edge", "left-edge", ...
///     "at", "pivot"    where the pivot is, from the anchor; it is the centre unless given
///     "size"           along a stretched axis, the difference from the parent's
///     "box", "radius"  a Box in that style of the theme
///     "image", "tint"  an Image of that sprite
///     "mask"           a SpriteMask of that sprite
///     "text", "font", "font-size"    a Text; the font is a text style of the theme
void RegisterInterfaceComponents(ComponentRegistry& registry);

}  // namespace Kelvane
