#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Kelvane::Utilities {

/// The first `maxLength` characters of a UTF-8 text.
std::string Truncate(std::string_view text, size_t maxLength);

/// Groups digits from the end, with the separator after every group, the last included: "1 234 567 ".
std::string AddChunkSeparator(std::string_view digits, size_t chunkLength, std::string_view separator);

/// A number in groups of three; above a thousand million it is cut to ten digits at most, with "K", "M" or "B".
std::string ToBigNumberString(uint64_t number, std::string_view separator);

}  // namespace Kelvane::Utilities
