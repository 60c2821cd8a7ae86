/*
 * Reads and writes a price as a bare whole number rather than an object.
 */
#include "game/data/meta/star_price.hpp"

#include <nlohmann/json.hpp>

#include "engine/describe/json.hpp"

namespace Kelvane::Zovavod {

void ReadValue(StarPrice& price, const Json& json, JsonReader& reader) {
  if (!json.is_number_integer()) reader.Fail("expected a whole number of stars");
  // Stays in 64 bits until the upper limit is checked, since a number such as 5000000000 does not
  // fit an int.
  const auto stars = json.get<int64_t>();
  if (stars > StarPrice::Most) reader.Fail("expected a price of at most a billion stars");
  price = StarPrice(static_cast<int>(std::max<int64_t>(stars, 0)));
}

void WriteValue(const StarPrice& price, Json& json, JsonWriter&) { json = price.Stars(); }

}  // namespace Kelvane::Zovavod
