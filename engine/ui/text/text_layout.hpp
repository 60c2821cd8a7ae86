#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/ui/text/font.hpp"
#include "engine/ui/text/rich_text.hpp"

namespace Kelvane {

/// The room that a text is set in, and how it uses it.
struct TextFrame {
  Vec2 Size{0};
  /// From (0, 0), bottom left, to (1, 1), top right.
  Vec2 Alignment{0.5f};
  float FontSize = 48;
  /// Below `FontSize`, the text shrinks down to this size until it fits.
  float MinFontSize = 48;
  bool Wrap = true;
  /// From one baseline to the next, in ems.
  float LineHeight = 1.2f;
  /// Extra room after each character, in ems.
  float Tracking = 0;

  friend bool operator==(const TextFrame&, const TextFrame&) = default;
};

struct PlacedGlyph {
  uint32_t Index = 0;
  /// Which run of the text it belongs to.
  uint32_t Run = 0;
  float FontSize = 0;
  /// Its pen position, from the frame's bottom left.
  Vec2 Origin{0};
  /// The part of its line that it takes up.
  Rect Cell;
};

struct TextLayout {
  std::vector<PlacedGlyph> Glyphs;
  /// The size that was settled on.
  float FontSize = 0;
  Vec2 Size{0};
  int LineCount = 0;
  /// The text leaves its frame, or a word had to be split.
  bool Overflows = false;
};

/// A rich text, parsed and shaped once, that can then be set in any frame.
class ShapedText {
 public:
  ShapedText() = default;
  ShapedText(std::string_view markup, const Font& font);

  const std::vector<TextRun>& Runs() const { return _runs; }
  /// The text without its tags.
  std::string PlainText() const;
  TextLayout Arrange(const TextFrame& frame) const;
  /// The target of the link at a point of a layout of this text.
  std::optional<std::string> LinkAt(const TextLayout& layout, Vec2 point) const;

 private:
  enum class Role : uint8_t { Letter, Space, Hyphen, LineBreak };

  struct Glyph {
    ShapedGlyph Shape;
    uint32_t Run = 0;
    Role Kind = Role::Letter;
  };

  struct Line {
    size_t Begin = 0;
    size_t End = 0;
    float Width = 0;
    float FontSize = 0;
  };

  struct Paragraph {
    std::vector<Line> Lines;
    Vec2 Size{0};
    bool Overflows = false;
  };

  float SizeOf(const Glyph& glyph, float fontSize) const;
  float AdvanceOf(const Glyph& glyph, float fontSize, float tracking) const;
  Line MeasureLine(size_t begin, size_t end, float fontSize, float tracking) const;
  Paragraph BreakLines(const TextFrame& frame, float fontSize) const;
  /// Breaks into as many lines, but of even lengths, so that no word is left alone on the last.
  Paragraph BreakEvenly(TextFrame frame, float fontSize) const;
  float FittingSize(const TextFrame& frame) const;

  std::vector<TextRun> _runs;
  std::vector<Glyph> _glyphs;
  float _capHeight = 0;
};

}  // namespace Kelvane
