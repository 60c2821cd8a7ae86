#pragma once

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/render/bitmap.hpp"

namespace Kelvane {

/// The bytes that pairs of hexadecimal digits spell, as the decoders' fixtures are written.
inline std::string FromHex(std::string_view hex) {
  std::string bytes;
  for (size_t at = 0; at + 1 < hex.size(); at += 2)
    bytes += static_cast<char>(std::stoi(std::string(hex.substr(at, 2)), nullptr, 16));
  return bytes;
}

/// The most that a channel of one bitmap differs from the other's, which is of the same size and format.
inline int MostApart(const Bitmap& one, const Bitmap& other) {
  int most = 0;
  for (size_t at = 0; at < one.Bytes().size(); ++at)
    most = std::max(most, std::abs(one.Bytes()[at] - other.Bytes()[at]));
  return most;
}

}  // namespace Kelvane
