#pragma once

#include <optional>
#include <string_view>

namespace Kelvane {

/// The forms that a language's words take after a number, by the names that translators know them by.
enum class PluralCategory { Zero, One, Two, Few, Many, Other };

/// "zero", "one", "two", "few", "many", "other".
std::string_view NameOf(PluralCategory category);
std::optional<PluralCategory> PluralCategoryNamed(std::string_view name);

/// The form that a number takes in a language, by its code ("en", "de"). English and German say "one" only of the
/// whole number 1; a language without a rule of its own here follows English.
PluralCategory PluralCategoryOf(std::string_view language, double number);

}  // namespace Kelvane
