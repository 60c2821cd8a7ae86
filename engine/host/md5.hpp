#pragma once

#include <string>
#include <string_view>

namespace Kelvane {

/// The MD5 digest of some bytes, as 32 lower-case hexadecimal digits.
std::string Md5(std::string_view bytes);
/// The SHA-256 digest of some bytes, as 64 lower-case hexadecimal digits.
std::string Sha256(std::string_view bytes);

}  // namespace Kelvane
