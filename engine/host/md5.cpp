#include "engine/host/md5.hpp"

#include <array>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "engine/base/errors.hpp"

namespace Kelvane {

std::string Md5(std::string_view bytes) {
  std::array<unsigned char, 16> digest{};
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    throw Error("MD5 is not available");
  }
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace Kelvane
