/*
 * Turns hexadecimal colour text into a Color, two digits for each channel. The strict form reports
 * failure and the lenient one substitutes grey.
 */
#include "sdk/extension_methods.hpp"

#include <charconv>

#include "engine/base/log.hpp"

namespace Kelvane::Tovrik {
namespace {

bool ReadPair(std::string_view text, size_t at, float& channel) {
  unsigned value = 0;
  const char* first = text.data() + at;
  const auto [end, fault] = std::from_chars(first, first + 2, value, 16);
  // Both digits must be consumed: for "1G" the conversion succeeds but stops after one. "80" gives
  // 128 / 255, about 0.502.
  if (fault != std::errc() || end != first + 2) return false;
  channel = static_cast<float>(value) / 255.0f;
  return true;
}

}  // namespace

bool ExtensionMethods::TryParseHtmlString(std::string_view hex, Color& color) {
  color = {1, 0, 1, 1};
  std::string digits;
  for (const char c : hex)
    if (c != '#') digits.push_back(c);
  if (digits.size() != 6 && digits.size() != 8) return false;
  // Opaque unless a fourth pair follows.
  Color parsed{0, 0, 0, 1};
  float* channels[] = {&parsed.R, &parsed.G, &parsed.B, &parsed.A};
  for (size_t pair = 0; pair * 2 < digits.size(); ++pair) {
    if (!ReadPair(digits, pair * 2, *channels[pair])) {
      Log::Error("[Tovrik]: Can't parse color from html: " + digits + ". Error: \"" + digits.substr(pair * 2, 2) +
                 "\" is not a hexadecimal number");
      return false;
    }
  }
  // Written only once all pairs have been read, so a failure never leaves a half-parsed colour.
  color = parsed;
  return true;
}

Color ExtensionMethods::ToColor(std::string_view htmlColor) {
  Color color;
  if (TryParseHtmlString(htmlColor, color)) return color;
  return {0.5f, 0.5f, 0.5f, 1};
}

}  // namespace Kelvane::Tovrik
