#pragma once

#include <algorithm>
#include <string_view>

namespace Kelvane {

/// A text that can be a template argument.
template <size_t Size>
struct FixedText {
  constexpr FixedText(const char (&text)[Size]) { std::copy_n(text, Size, Text); }
  constexpr operator std::string_view() const { return {Text, Size - 1}; }

  char Text[Size];
};

}  // namespace Kelvane
