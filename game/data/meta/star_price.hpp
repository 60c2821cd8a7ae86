#pragma once

#include <algorithm>
#include <compare>

#include "engine/describe/value_type.hpp"

namespace Kelvane::Zovavod {

/// What a task costs, in the stars of the mode that it is played in: from the area document and the remote prices
/// through the saves to the task's row. It is never below nothing.
class StarPrice {
 public:
  /// The most a task can cost, as the most that a save holds of a count.
  static constexpr int Most = 1'000'000'000;

  constexpr StarPrice() = default;
  constexpr explicit StarPrice(int stars) : _stars(std::clamp(stars, 0, Most)) {}

  constexpr int Stars() const { return _stars; }
  /// A balance of `stars` pays it.
  constexpr bool IsCoveredBy(int stars) const { return stars >= _stars; }

  constexpr auto operator<=>(const StarPrice&) const = default;

 private:
  int _stars = 0;
};

/// A whole number of stars; one below 0 is read as 0, one above `StarPrice::Most` does not read.
void ReadValue(StarPrice& price, const Json& json, JsonReader& reader);
void WriteValue(const StarPrice& price, Json& json, JsonWriter& writer);

}  // namespace Kelvane::Zovavod
