#pragma once

#include <optional>
#include <string>

#include "engine/base/math.hpp"
#include "engine/describe/type_fwd.hpp"

namespace Kelvane::Utilities {

enum class RichTextProps { None = 0, Bold = 2, Italic = 4, Underline = 8, Strikethrough = 16 };
enum class RichTextCase { Normal, LowerCase, UpperCase, SmallCaps };

void DescribeEnum(Enum<RichTextProps>& values);
void DescribeEnum(Enum<RichTextCase>& values);

constexpr RichTextProps operator|(RichTextProps a, RichTextProps b) { return RichTextProps(int(a) | int(b)); }

namespace RichTextBuilder {

constexpr bool HasFlagFast(RichTextProps value, RichTextProps flag) { return (int(value) & int(flag)) != 0; }

/// Wraps a text in the tags of each argument in turn, so the case is innermost and the material outermost.
std::string Build(std::string original, RichTextProps props, RichTextCase neededCase = RichTextCase::Normal,
                  std::optional<Color> color = std::nullopt, const std::string& link = {},
                  const std::string& material = {});

}  // namespace RichTextBuilder
}  // namespace Kelvane::Utilities
