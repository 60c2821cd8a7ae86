/*
 * Shapes marked-up text once and then lays it out in any frame. The constructor keeps the glyphs
 * in ems, so sizes, wrapping and positions can be worked out again without the font. Arrange first
 * settles the font size, then the line breaks, and then places glyphs line by line from the top,
 * with y growing upwards. The fitting search and the evening of lines both work by calling
 * BreakLines repeatedly and looking at whether it overflows.
 */
#include "engine/ui/text/text_layout.hpp"

#include <algorithm>
#include <cmath>

namespace Kelvane {
namespace {

/// Rounding must not wrap a text whose frame was sized from its own measure.
constexpr float Slack = 0.01f;

}  // namespace

ShapedText::ShapedText(std::string_view markup, const Font& font)
    : _runs(ParseRichText(markup)), _capHeight(font.CapHeight()) {
  for (uint32_t run = 0; run < _runs.size(); ++run) {
    const std::string& text = _runs[run].Text;
    // Each run is shaped alone, so no kerning or ligature crosses a change of format.
    for (const ShapedGlyph& shape : font.Shape(text)) {
      const char first = text[shape.ByteOffset];
      Glyph& glyph = _glyphs.emplace_back(shape, run);
      if (first == ' ') glyph.Kind = Role::Space;
      if (first == '-') glyph.Kind = Role::Hyphen;
      if (first == '\n') glyph.Kind = Role::LineBreak;
    }
  }
}

std::string ShapedText::PlainText() const {
  std::string text;
  for (const TextRun& run : _runs) text += run.Text;
  return text;
}

float ShapedText::SizeOf(const Glyph& glyph, float fontSize) const {
  // A relative size can fall below zero, as "-40" does at 30, and then counts as 0.
  return std::max(_runs[glyph.Run].Format.Size.At(fontSize), 0.f);
}

float ShapedText::AdvanceOf(const Glyph& glyph, float fontSize, float tracking) const {
  const float size = SizeOf(glyph, fontSize);
  const std::optional<TextLength>& monospace = _runs[glyph.Run].Format.Monospace;
  // An even advance is measured from the glyph's own size and takes no tracking.
  return monospace ? monospace->At(size) : (glyph.Shape.Advance + tracking) * size;
}

ShapedText::Line ShapedText::MeasureLine(size_t begin, size_t end, float fontSize, float tracking) const {
  while (end > begin && _glyphs[end - 1].Kind == Role::Space) --end;
  // A line left without glyphs takes the font size, so that a blank line keeps its height.
  Line line{.Begin = begin, .End = end, .FontSize = begin == end ? fontSize : 0};
  for (size_t i = begin; i < end; ++i) {
    line.Width += AdvanceOf(_glyphs[i], fontSize, tracking);
    line.FontSize = std::max(line.FontSize, SizeOf(_glyphs[i], fontSize));
  }
  return line;
}

ShapedText::Paragraph ShapedText::BreakLines(const TextFrame& frame, float fontSize) const {
  Paragraph paragraph;
  for (size_t begin = 0; begin < _glyphs.size();) {
    size_t end = begin;
    size_t lastBreak = begin;
    float width = 0;
    for (; end < _glyphs.size() && _glyphs[end].Kind != Role::LineBreak; ++end) {
      const Glyph& glyph = _glyphs[end];
      width += AdvanceOf(glyph, fontSize, frame.Tracking);
      // A line keeps at least one glyph, or the loop would never move on. Spaces do not force a
      // break, as MeasureLine drops them from the end of a line.
      if (frame.Wrap && end > begin && glyph.Kind != Role::Space && width > frame.Size.x + Slack) {
        // No break point was passed, so the word is split here, which counts as overflowing and
        // makes FittingSize try a smaller size.
        if (lastBreak == begin) paragraph.Overflows = true;
        if (lastBreak > begin) end = lastBreak;
        break;
      }
      // A line may break after a space or hyphen. For "ab cd" at 10 per glyph in a width of 35,
      // the space sets this to 3, "c" reaches 40, and the next line begins at 3.
      if (glyph.Kind != Role::Letter) lastBreak = end + 1;
    }
    const Line& line = paragraph.Lines.emplace_back(MeasureLine(begin, end, fontSize, frame.Tracking));
    paragraph.Size = {std::max(paragraph.Size.x, line.Width), paragraph.Size.y + line.FontSize * frame.LineHeight};
    // Steps over the line break itself; one that ends the text adds no blank line after it.
    begin = end < _glyphs.size() && _glyphs[end].Kind == Role::LineBreak ? end + 1 : end;
  }
  paragraph.Overflows |= glm::any(glm::greaterThan(paragraph.Size, frame.Size + Slack));
  return paragraph;
}

ShapedText::Paragraph ShapedText::BreakEvenly(TextFrame frame, float fontSize) const {
  Paragraph best = BreakLines(frame, fontSize);
  while (best.Lines.size() > 1 && frame.Wrap && !best.Overflows) {
    // One unit less than the widest line forces that line to break earlier. Lines of 90 and 30 may
    // become 60 and 60; the search stops once a narrower frame overflows or needs another line.
    frame.Size.x = best.Size.x - 1;
    Paragraph narrower = BreakLines(frame, fontSize);
    if (narrower.Overflows || narrower.Lines.size() > best.Lines.size()) break;
    best = std::move(narrower);
  }
  return best;
}

float ShapedText::FittingSize(const TextFrame& frame) const {
  if (frame.MinFontSize >= frame.FontSize || !BreakLines(frame, frame.FontSize).Overflows) return frame.FontSize;
  float fitting = frame.MinFontSize;
  float tooLarge = frame.FontSize;
  // Keeps `tooLarge` overflowing while the gap closes. Between 10 and 20, where 14 is the largest
  // that fits, it tries 15, 13 and 14. The smallest size is returned even when it overflows.
  while (tooLarge - fitting > 1) {
    const float middle = std::round((fitting + tooLarge) / 2);
    (BreakLines(frame, middle).Overflows ? tooLarge : fitting) = middle;
  }
  return fitting;
}

TextLayout ShapedText::Arrange(const TextFrame& frame) const {
  const float fontSize = FittingSize(frame);
  const bool centered = frame.Alignment.x == 0.5f;
  const Paragraph paragraph = centered ? BreakEvenly(frame, fontSize) : BreakLines(frame, fontSize);
  TextLayout layout{.FontSize = fontSize,
                    .Size = paragraph.Size,
                    .LineCount = static_cast<int>(paragraph.Lines.size()),
                    .Overflows = paragraph.Overflows};

  // The top edge of the text: 40 high in a frame of 100, it is 40 for an alignment of 0 and 100
  // for 1.
  float top = paragraph.Size.y + (frame.Size.y - paragraph.Size.y) * frame.Alignment.y;
  for (const Line& line : paragraph.Lines) {
    const float bottom = top - line.FontSize * frame.LineHeight;
    // Capitals sit in the middle of their line, so that a label looks centred on its button in any font.
    const float baseline = (top + bottom - line.FontSize * _capHeight) / 2;
    float pen = (frame.Size.x - line.Width) * frame.Alignment.x;
    for (size_t i = line.Begin; i < line.End; ++i) {
      const Glyph& glyph = _glyphs[i];
      const float size = SizeOf(glyph, fontSize);
      const float advance = AdvanceOf(glyph, fontSize, frame.Tracking);
      // Centres the glyph in its cell: an even advance of 20 around a natural 12 leaves 4 on each
      // side, and tracking is halved likewise.
      const float bearing = (advance - glyph.Shape.Advance * size) / 2;
      layout.Glyphs.push_back({.Index = glyph.Shape.Index,
                               .Run = glyph.Run,
                               .FontSize = size,
                               .Origin = Vec2(pen + bearing, baseline) + glyph.Shape.Offset * size,
                               .Cell = {{pen, bottom}, {pen + advance, top}}});
      pen += advance;
    }
    top = bottom;
  }
  return layout;
}

// The layout has to come from this same text, as its run numbers index _runs. Cells span the full
// line height, so the spaces inside a link answer too.
std::optional<std::string> ShapedText::LinkAt(const TextLayout& layout, Vec2 point) const {
  for (const PlacedGlyph& glyph : layout.Glyphs) {
    if (glyph.Cell.Contains(point)) return _runs[glyph.Run].Format.Link;
  }
  return std::nullopt;
}

}  // namespace Kelvane
