/*
 * Converts plural categories to and from their names through one table, and picks the category for
 * a number by a single rule, whatever the language code.
 */
#include "engine/base/plural.hpp"

#include <array>

namespace Kelvane {
namespace {

// Must stay in the order of `PluralCategory`, since both conversions cast between a category and
// its index here: "few" is at 3, as is `Few`.
constexpr std::array<std::string_view, 6> Names{"zero", "one", "two", "few", "many", "other"};

/// English and German alike: "1 card", "0 cards", "21 cards", "1.5 cards".
PluralCategory Germanic(double number) { return number == 1 ? PluralCategory::One : PluralCategory::Other; }

}  // namespace

std::string_view NameOf(PluralCategory category) { return Names.at(static_cast<size_t>(category)); }

std::optional<PluralCategory> PluralCategoryNamed(std::string_view name) {
  for (size_t index = 0; index < Names.size(); ++index) {
    if (Names[index] == name) return static_cast<PluralCategory>(index);
  }
  return std::nullopt;
}

PluralCategory PluralCategoryOf(std::string_view /*language*/, double number) { return Germanic(number); }

}  // namespace Kelvane
