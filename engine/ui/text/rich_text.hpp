#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.hpp"

namespace Kelvane {

/// A length in a tag: so many times the font size, plus so many canvas units.
struct TextLength {
  float Ems = 0;
  float Units = 0;

  float At(float fontSize) const { return Ems * fontSize + Units; }
  friend bool operator==(const TextLength&, const TextLength&) = default;
};

/// What the tags around a stretch of text ask for.
struct TextFormat {
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool Strikethrough = false;
  std::optional<Color> Tint;
  TextLength Size{.Ems = 1};
  /// The advance of every character, where they are evenly spaced.
  std::optional<TextLength> Monospace;
  std::optional<std::string> Link;
  /// A text style of the theme that replaces the label's colours and outline.
  std::string Material;

  friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

struct TextRun {
  std::string Text;
  TextFormat Format;
};

/// Splits UTF-8 text at its tags: b, i, u, strikethrough, color, size, mspace, link, material, lowercase, uppercase
/// and smallcaps. Anything else in angle brackets is ordinary text, and a tag left open lasts to the end. What stands
/// between <noparse> and </noparse> is ordinary text, whatever it holds.
std::vector<TextRun> ParseRichText(std::string_view markup);
/// Markup that shows the text exactly as it is written, in the formatting around it.
std::string EscapeRichText(std::string_view text);

}  // namespace Kelvane
