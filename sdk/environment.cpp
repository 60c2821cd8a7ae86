/*
 * Gives the two environments the names by which the engine's enum description knows them.
 */
#include "sdk/environment.hpp"

#include "engine/describe/enum_info.hpp"

namespace Kelvane::Tovrik {

void DescribeEnum(Enum<Environment>& values) {
  values.Add(Environment::Production, "Production").Add(Environment::Staging, "Staging");
}

}  // namespace Kelvane::Tovrik
