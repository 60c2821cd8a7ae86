/*
 * Draws the glyphs of a laid-out text from the font's field atlas, and their underlines and
 * strikethroughs as plain shapes. Outlines and faces both go through PaintGlyph: an outline is the
 * same glyph, grown and perhaps lowered. The format of a glyph's run may name another style of the
 * theme, which changes colours and outline but not the font.
 */
#include "engine/ui/graphics/text_painter.hpp"

namespace Kelvane {
namespace {

// All in ems.
constexpr float FieldRange = 2.f * Font::FieldSpread / Font::FieldPixelsPerEm;
constexpr float BoldGrowth = 0.02f;
constexpr float ItalicSlant = 0.2f;
constexpr float RuleThickness = 0.07f;
constexpr float UnderlineHeight = -0.16f;
constexpr float StrikethroughHeight = 0.25f;

}  // namespace

void TextPainter::Paint(Painter& painter) const {
  for (const PlacedGlyph& glyph : Layout.Glyphs) PaintOutline(painter, glyph);
  for (const PlacedGlyph& glyph : Layout.Glyphs) PaintFace(painter, glyph);
}

const TextStyle& TextPainter::StyleOf(const TextFormat& format) const {
  // An unknown name falls back to the text's own style and does not reach the lookup.
  if (format.Material.empty() || !Styles.Texts.contains(format.Material)) return Style;
  return Styles.TextNamed(format.Material);
}

void TextPainter::PaintOutline(Painter& painter, const PlacedGlyph& glyph) const {
  const TextStyle& style = StyleOf(Runs[glyph.Run].Format);
  if (style.Outline <= 0) return;
  const Gradient edge{style.Edge.value_or(InheritedEdge)};
  // The lowered copy goes first, so that the outline proper lies over it.
  if (style.Lip > 0) PaintGlyph(painter, glyph, edge, style.Outline, style.Lip);
  PaintGlyph(painter, glyph, edge, style.Outline, 0);
}

void TextPainter::PaintFace(Painter& painter, const PlacedGlyph& glyph) const {
  const TextFormat& format = Runs[glyph.Run].Format;
  const TextStyle& style = StyleOf(format);
  // A tint replaces the style's gradient, for the rules below as well.
  const Gradient fill = format.Tint ? Gradient{*format.Tint} : Gradient{style.Top, style.Bottom};
  PaintGlyph(painter, glyph, fill, 0, 0);
  if (format.Underline) PaintRule(painter, glyph, fill.Bottom, UnderlineHeight);
  if (format.Strikethrough) PaintRule(painter, glyph, fill.Bottom, StrikethroughHeight);
}

void TextPainter::PaintGlyph(Painter& painter, const PlacedGlyph& glyph, const Gradient& fill, float growth,
                             float drop) const {
  // The font is that of the text's own style, even where the run's format names another.
  GlyphAtlas& atlas = Style.Font->Atlas();
  const auto& [bounds, uv] = atlas.Find(glyph.Index);
  // A glyph without width has nothing to draw, but PaintFace still gives it its rules.
  if (bounds.Size().x <= 0) return;

  const TextFormat& format = Runs[glyph.Run].Format;
  const float slant = format.Italic ? ItalicSlant : 0;
  // Shifts the quad by the lean at its bottom edge, so that the baseline stays put: a bottom at
  // -0.1 em moves it 0.02 em to the left.
  const Vec2 pen = Corner + glyph.Origin + Vec2(slant * bounds.Min.y, -drop) * glyph.FontSize;
  // The blend runs from the baseline to the top of the capitals, whatever the glyph's own height.
  const auto colorAt = [&](float height) { return Lerp(fill.Bottom, fill.Top, height / Style.Font->CapHeight()); };
  // The threshold starts at 0.5 and falls as the glyph grows: a growth of a tenth of FieldRange
  // gives 0.4. Bold adds to outlines too, so that a bold face does not eat into its outline.
  painter.Field(atlas.Fields(), {pen + bounds.Min * glyph.FontSize, pen + bounds.Max * glyph.FontSize}, uv,
                {colorAt(bounds.Max.y), colorAt(bounds.Min.y)},
                0.5f - (growth + (format.Bold ? BoldGrowth : 0)) / FieldRange, FieldRange * glyph.FontSize, slant);
}

void TextPainter::PaintRule(Painter& painter, const PlacedGlyph& glyph, Color color, float height) const {
  const float bottom = glyph.Origin.y + height * glyph.FontSize;
  const float thickness = RuleThickness * glyph.FontSize;
  // Reaches half a thickness past the cell on both sides, so that the rules of touching cells
  // overlap without a gap. At font size 100 that is 3.5.
  const Vec2 min(glyph.Cell.Min.x - thickness / 2, bottom);
  const Vec2 max(glyph.Cell.Max.x + thickness / 2, bottom + thickness);
  painter.Shape({.Bounds = {Corner + min, Corner + max}, .Fill = {color}});
}

}  // namespace Kelvane
