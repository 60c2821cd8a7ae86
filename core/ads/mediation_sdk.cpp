/*
 * Turns an ad error into text like "Code=204; Message=No fill".
 */
#include "core/ads/mediation_sdk.hpp"

#include <fmt/format.h>

namespace Kelvane::Core {

std::string AdError::ToString() const { return fmt::format("Code={}; Message={}", Code, Message); }

}  // namespace Kelvane::Core
