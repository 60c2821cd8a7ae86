#pragma once

#include <vector>

#include "engine/ui/paint/painter.hpp"
#include "engine/ui/text/text_layout.hpp"
#include "engine/ui/theme/theme.hpp"

namespace Kelvane {

/// Paints one laid-out text: every outline first, so that none covers the letter beside it.
struct TextPainter {
  void Paint(Painter& painter) const;

  const Theme& Styles;
  const TextStyle& Style;
  const std::vector<TextRun>& Runs;
  const TextLayout& Layout;
  /// The bottom left corner of the layout's frame.
  Vec2 Corner;
  /// For styles that name no colour of their outline.
  Color InheritedEdge;

 private:
  const TextStyle& StyleOf(const TextFormat& format) const;
  void PaintOutline(Painter& painter, const PlacedGlyph& glyph) const;
  void PaintFace(Painter& painter, const PlacedGlyph& glyph) const;
  /// `growth` and `drop` are ems.
  void PaintGlyph(Painter& painter, const PlacedGlyph& glyph, const Gradient& fill, float growth, float drop) const;
  void PaintRule(Painter& painter, const PlacedGlyph& glyph, Color color, float height) const;
};

}  // namespace Kelvane
