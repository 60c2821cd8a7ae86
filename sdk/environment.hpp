#pragma once

#include "engine/describe/type_fwd.hpp"

namespace Kelvane::Tovrik {

/// The back end that the SDK talks to. The numbers run the other way from those of the build's environment.
enum class Environment { Production, Staging };
void DescribeEnum(Enum<Environment>& values);

}  // namespace Kelvane::Tovrik
