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
};

const DigestLibrary& Digests() {
  static const DigestLibrary library;
  return library;
}

}  // namespace

std::string Md5(std::string_view bytes) {
  std::array<unsigned char, 16> digest{};
  if (!Digests().EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, Digests().EVP_md5(), nullptr)) {
    throw Error("MD5 is not available");
  }
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace Kelvane
