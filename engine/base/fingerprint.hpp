#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace Kelvane {

/// A 64-bit digest of bytes, the same on every run and little-endian machine, taken eight bytes at a time: fit to
/// name and check cached files, not to resist an attacker. Chain it to digest several parts.
inline std::uint64_t Fingerprint(std::string_view bytes, std::uint64_t digest = 0xcbf29ce484222325) {
  constexpr std::uint64_t Prime = 0x100000001b3;
  const auto mix = [&](std::uint64_t word) {
    digest = (digest ^ word) * Prime;
    digest ^= digest >> 29;
  };
  std::size_t at = 0;
  for (; at + 8 <= bytes.size(); at += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes.data() + at, 8);
    mix(word);
  }
  std::uint64_t tail = 0;
  for (int shift = 0; at < bytes.size(); ++at, shift += 8) {
    tail |= std::uint64_t{static_cast<std::uint8_t>(bytes[at])} << shift;
  }
  mix(tail);
  mix(bytes.size());
  return digest;
}

inline std::string FingerprintText(std::uint64_t digest) { return fmt::format("{:016x}", digest); }

}  // namespace Kelvane
