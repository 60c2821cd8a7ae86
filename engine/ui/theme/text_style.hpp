#pragma once

#include <optional>

#include "engine/assets/assets.hpp"
#include "engine/base/math.hpp"
#include "engine/ui/text/font.hpp"

namespace Kelvane {

/// The look of a label. Lengths are ems.
struct TextStyle {
  static void Describe(Type<TextStyle>& type);

  Asset<Kelvane::Font> Font;
  Color Top;
  Color Bottom;
  /// Of the outline; without one it is that of the box that the label lies on.
  std::optional<Color> Edge;
  float Outline = 0;
  /// How much further the outline reaches below the letters.
  float Lip = 0;
  float Tracking = 0;
  float LineHeight = 1.2f;
};

}  // namespace Kelvane
