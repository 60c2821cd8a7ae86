/*
 * Builds tagged rich text by wrapping a string from the inside out, one pair of tags for each
 * requested style, and registers the names of the enums that choose the styles.
 */
#include "libs/utilities/widgets/rich_text_builder.hpp"

#include <fmt/format.h>

#include "engine/base/color_text.hpp"
#include "engine/describe/enum_info.hpp"

namespace Kelvane::Utilities {

void DescribeEnum(Enum<RichTextProps>& values) {
  using enum RichTextProps;
  values.Add(None, "None").Add(Bold, "Bold").Add(Italic, "Italic").Add(Underline, "Underline");
  values.Add(Strikethrough, "Strikethrough");
}

void DescribeEnum(Enum<RichTextCase>& values) {
  using enum RichTextCase;
  values.Add(Normal, "Normal").Add(LowerCase, "LowerCase").Add(UpperCase, "UpperCase").Add(SmallCaps, "SmallCaps");
}

}  // namespace Kelvane::Utilities

namespace Kelvane::Utilities::RichTextBuilder {

std::string Build(std::string original, RichTextProps props, RichTextCase neededCase, std::optional<Color> color,
                  const std::string& link, const std::string& material) {
  std::string text = std::move(original);
  // Replaces the text with its wrapped form, so each later call encloses all the earlier tags. A
  // value follows an equals sign in the opening tag, while the closing tag repeats the name alone.
  const auto wrap = [&text](std::string_view tag, std::string_view value = {}) {
    text = fmt::format("<{0}{1}{2}>{3}</{0}>", tag, value.empty() ? "" : "=", value, text);
  };
  // The case is a single choice, so at most one of these three applies, and Normal adds no tag.
  if (neededCase == RichTextCase::LowerCase) wrap("lowercase");
  if (neededCase == RichTextCase::UpperCase) wrap("uppercase");
  if (neededCase == RichTextCase::SmallCaps) wrap("smallcaps");
  // The flags are tested one by one: Bold with Italic is 6, which matches both and puts b inside
  // i.
  if (HasFlagFast(props, RichTextProps::Bold)) wrap("b");
  if (HasFlagFast(props, RichTextProps::Italic)) wrap("i");
  if (HasFlagFast(props, RichTextProps::Underline)) wrap("u");
  if (HasFlagFast(props, RichTextProps::Strikethrough)) wrap("strikethrough");
  // Always eight digits: the alpha of an opaque colour is padded on.
  if (color) wrap("color", fmt::format("{:F<9}", FormatColor(*color)));
  if (!link.empty()) wrap("link", fmt::format("\"{}\"", link));
  if (!material.empty()) wrap("material", fmt::format("\"{}\"", material));
  return text;
}

}  // namespace Kelvane::Utilities::RichTextBuilder
