/*
 * Computes MD5 and SHA-256 digests through OpenSSL, loaded at first use, and spells them in
 * hexadecimal.
 */
#include "engine/host/md5.hpp"

#include <array>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "engine/base/errors.hpp"
#include "engine/host/shared_library.hpp"

namespace Kelvane {
namespace {

/// Opened at the first digest.
struct DigestLibrary {
  SharedLibrary library{KELVANE_LIBRARY_CRYPTO};
  KELVANE_IMPORT(library, EVP_Digest);
  KELVANE_IMPORT(library, EVP_md5);
  KELVANE_IMPORT(library, EVP_sha256);
};

const DigestLibrary& Digests() {
  static const DigestLibrary library;
  return library;
}

// Length must equal the digest size of kind: EVP_Digest writes that many bytes and is not told how
// large the array is.
template <size_t Length>
std::string Digest(std::string_view bytes, const EVP_MD* kind, std::string_view name) {
  std::array<unsigned char, Length> digest{};
  if (!Digests().EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, kind, nullptr)) {
    throw Error(fmt::format("{} is not available", name));
  }
  // Two digits a byte, padded with zero: 10 becomes "0a", so 16 bytes give 32 digits.
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace

std::string Md5(std::string_view bytes) { return Digest<16>(bytes, Digests().EVP_md5(), "MD5"); }

std::string Sha256(std::string_view bytes) { return Digest<32>(bytes, Digests().EVP_sha256(), "SHA-256"); }

}  // namespace Kelvane
