/*
 * Finds an SVG document's root tag by plain text search and reads lengths and the view box from
 * it. `Of` cuts the tag out, `AttributeAt` locates an attribute in it, and `Attribute` and
 * `ViewBox` build on that. `Tag` is a view into the caller's bytes, which must outlive it and the
 * values taken from it.
 */
#include "engine/render/svg_root.hpp"

#include <charconv>
#include <cmath>

namespace Kelvane {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

std::optional<SvgRoot> SvgRoot::Of(std::string_view bytes) {
  const std::size_t start = bytes.find("<svg");
  if (start == std::string_view::npos) return std::nullopt;
  const std::size_t end = bytes.find('>', start);
  if (end == std::string_view::npos) return std::nullopt;
  return SvgRoot{.Start = start, .End = end, .Tag = bytes.substr(start, end - start)};
}

std::optional<double> SvgRoot::Pixels(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  double value = 0;
  const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // `from_chars` also reads "inf" and "nan" as numbers, so success alone does not make a usable
  // length.
  if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
  const std::string_view unit(rest, text.data() + text.size() - rest);
  constexpr double Dpi = 96;
  if (unit.empty() || unit == "px") return value;
  if (unit == "pt") return value * Dpi / 72;
  if (unit == "pc") return value * Dpi / 6;
  if (unit == "mm") return value * Dpi / 25.4;
  if (unit == "cm") return value * Dpi / 2.54;
  if (unit == "in") return value * Dpi;
  // "72pt" has given 96 by now, while "2em", "50%" and "10 px" with its inner space end here.
  return std::nullopt;
}

std::optional<std::pair<std::size_t, std::size_t>> SvgRoot::AttributeAt(std::string_view name) const {
  for (std::size_t at = Tag.find(name); at != std::string_view::npos; at = Tag.find(name, at + 1)) {
    std::size_t next = at + name.size();
    while (next < Tag.size() && IsSpace(Tag[next])) ++next;
    // The name may be the tail or the start of a longer one: "width" is also found in
    // "stroke-width", where the character before it is no space, so the search goes on.
    if (at == 0 || !IsSpace(Tag[at - 1]) || next >= Tag.size() || Tag[next] != '=') continue;
    ++next;
    while (next < Tag.size() && IsSpace(Tag[next])) ++next;
    if (next >= Tag.size() || (Tag[next] != '"' && Tag[next] != '\'')) return std::nullopt;
    const std::size_t end = Tag.find(Tag[next], next + 1);
    if (end == std::string_view::npos) return std::nullopt;
    return std::pair(at, end + 1);
  }
  return std::nullopt;
}

std::optional<std::string_view> SvgRoot::Attribute(std::string_view name) const {
  const auto at = AttributeAt(name);
  if (!at) return std::nullopt;
  const std::string_view attribute = Tag.substr(at->first, at->second - at->first);
  const std::size_t quote = attribute.find_first_of("\"'");
  // For `width="24"` the quote is at 6 and the size is 10, which leaves 2 characters from 7 on.
  return attribute.substr(quote + 1, attribute.size() - quote - 2);
}

std::optional<std::array<double, 4>> SvgRoot::ViewBox() const {
  const auto box = Attribute("viewBox");
  if (!box) return std::nullopt;
  std::array<double, 4> values{};
  std::string_view rest = *box;
  for (double& value : values) {
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == ',')) rest.remove_prefix(1);
    const auto [next, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
    rest.remove_prefix(next - rest.data());
  }
  return values;
}

}  // namespace Kelvane
