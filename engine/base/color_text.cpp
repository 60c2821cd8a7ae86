/*
 * Turns hexadecimal text and basic colour names into `Color` values, and colours into hexadecimal
 * text. A name is looked up as a hex string and goes through `ParseColor` too; text that does not
 * fit gives no value.
 */
#include "engine/base/color_text.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

#include <fmt/format.h>

namespace Kelvane {

std::optional<Color> ParseColor(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

  const size_t width = text.size() <= 4 ? 1 : 2;
  Vec4 channels(1);
  // Alpha stays 1 when no digits are given for it: "#F80" gives 1, 8/15, 0 and 1.
  for (int channel = 0; !text.empty(); ++channel, text.remove_prefix(width)) {
    unsigned value = 0;
    // A pair such as "1G" stops the parser after one digit, so the end pointer is what rejects it.
    if (std::from_chars(text.data(), text.data() + width, value, 16).ptr != text.data() + width) return std::nullopt;
    channels[channel] = float(value) / (width == 1 ? 15.f : 255.f);
  }
  return Color{channels.r, channels.g, channels.b, channels.a};
}

std::optional<Color> NamedColor(std::string_view name) {
  static constexpr std::pair<std::string_view, std::string_view> Names[] = {
      {"black", "#000000"},        {"silver", "#C0C0C0"},  {"gray", "#808080"},  {"grey", "#808080"},
      {"white", "#FFFFFF"},        {"maroon", "#800000"},  {"red", "#FF0000"},   {"purple", "#800080"},
      {"fuchsia", "#FF00FF"},      {"magenta", "#FF00FF"}, {"green", "#008000"}, {"lime", "#00FF00"},
      {"olive", "#808000"},        {"yellow", "#FFFF00"},  {"navy", "#000080"},  {"blue", "#0000FF"},
      {"teal", "#008080"},         {"aqua", "#00FFFF"},    {"cyan", "#00FFFF"},  {"orange", "#FFA500"},
      {"transparent", "#00000000"}};
  for (const auto& [known, hex] : Names) {
    // Only `name` is lowered, so the table's names must be in lower case.
    const bool same = std::ranges::equal(
        known, name, [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    if (same) return ParseColor(hex);
  }
  return std::nullopt;
}

std::string FormatColor(Color color) {
  const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
  std::string text = fmt::format("#{:02X}{:02X}{:02X}", byte(color.R), byte(color.G), byte(color.B));
  // The rounded byte decides: an alpha of 0.999 becomes 255 and is left out, while 0.2 adds "33".
  if (byte(color.A) != 255) text += fmt::format("{:02X}", byte(color.A));
  return text;
}

}  // namespace Kelvane
