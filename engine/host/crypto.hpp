#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Key stretching, symmetric encryption and Base64, over the system's crypto library.
namespace Kelvane::Crypto {

using Bytes = std::vector<uint8_t>;

/// PBKDF2 with HMAC-SHA-384.
Bytes Pbkdf2HmacSha384(std::string_view password, std::span<const uint8_t> salt, int iterations, size_t length);
/// AES-256 in CBC mode with PKCS#7 padding; the key is 32 bytes and the vector 16.
Bytes Aes256CbcEncrypt(std::span<const uint8_t> plain, std::span<const uint8_t> key, std::span<const uint8_t> iv);
/// Nothing for a wrong key, vector, length or padding.
std::optional<Bytes> Aes256CbcDecrypt(std::span<const uint8_t> cipher, std::span<const uint8_t> key,
                                      std::span<const uint8_t> iv);

/// The standard alphabet, with padding.
std::string Base64Encode(std::span<const uint8_t> bytes);
/// Nothing for a text that is not padded Base64 of the standard alphabet.
std::optional<Bytes> Base64Decode(std::string_view text);

}  // namespace Kelvane::Crypto
