#include "engine/base/color_text.hpp"

#include <charconv>

#include <fmt/format.h>

namespace Kelvane {

std::optional<Color> ParseColor(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

  const size_t width = text.size() <= 4 ? 1 : 2;
  Vec4 channels(1);
  for (int channel = 0; !text.empty(); ++channel, text.remove_prefix(width)) {
    unsigned value = 0;
    if (std::from_chars(text.data(), text.data() + width, value, 16).ptr != text.data() + width) return std::nullopt;
    channels[channel] = float(value) / (width == 1 ? 15.f : 255.f);
  }
  return Color{channels.r, channels.g, channels.b, channels.a};
}

std::string FormatColor(Color color) {
  const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
  std::string text = fmt::format("#{:02X}{:02X}{:02X}", byte(color.R), byte(color.G), byte(color.B));
  if (byte(color.A) != 255) text += fmt::format("{:02X}", byte(color.A));
  return text;
}

}  // namespace Kelvane
