#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace Kelvane {

/// A 64-bit digest of bytes (FNV-1a), the same on every run and machine: fit to name and check cached files, not to
/// resist an attacker. Chain it to digest several parts.
constexpr std::uint64_t Fingerprint(std::string_view bytes, std::uint64_t digest = 0xcbf29ce484222325) {
  for (const char byte : bytes) digest = (digest ^ static_cast<std::uint8_t>(byte)) * 0x100000001b3;
  return digest;
}

inline std::string FingerprintText(std::uint64_t digest) { return fmt::format("{:016x}", digest); }

}  // namespace Kelvane
