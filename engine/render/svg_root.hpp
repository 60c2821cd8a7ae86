#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace Kelvane {

/// The opening tag of an SVG document's root element, the first `<svg`, which says how large the document is drawn.
struct SvgRoot {
  /// Where the tag begins, at its `<`, and where it ends, at its `>`.
  std::size_t Start = 0, End = 0;
  std::string_view Tag;

  /// The root tag, or nothing when the document has no `<svg` or it does not close.
  static std::optional<SvgRoot> Of(std::string_view bytes);
  /// A length in pixels at 96 to the inch, as the decoder converts it; relative units give nothing.
  static std::optional<double> Pixels(std::string_view text);

  /// The value of an attribute, or nothing.
  std::optional<std::string_view> Attribute(std::string_view name) const;
  /// Where the attribute lies in `Tag`, from its name to its closing quote, or nothing.
  std::optional<std::pair<std::size_t, std::size_t>> AttributeAt(std::string_view name) const;
  /// Its view box's four numbers, or nothing when it has none that reads.
  std::optional<std::array<double, 4>> ViewBox() const;
};

}  // namespace Kelvane
