#pragma once

#include <string>
#include <string_view>

#include "engine/host/crypto.hpp"

namespace Kelvane::Zovavod {

/// What level-progress links are made with. They are settings shared with whoever makes such links, and never shipped
/// or logged; while any is missing, no link reads.
struct LinkSecrets {
  std::string Password;
  /// 8 bytes.
  Crypto::Bytes Salt;
  /// 16 bytes.
  Crypto::Bytes Iv;

  bool IsSet() const { return !Password.empty() && Salt.size() == 8 && Iv.size() == 16; }
};

/// The level-progress link's encryption: the text as UTF-16 little-endian bytes, AES-256 under a key stretched from
/// the password, and URL-safe Base64.
namespace EncryptionUtils {

Crypto::Bytes DeriveKeyFromPassword(const LinkSecrets& secrets);
/// Throws when the secrets are not set.
std::string EncryptString(std::string_view plainText, const LinkSecrets& secrets);
/// Empty for an empty text, unset secrets, or anything that does not decrypt.
std::string DecryptString(std::string_view encryptedText, const LinkSecrets& secrets);
std::string Base64ToUrlSafeString(std::string_view text);
std::string UrlSafeToBase64String(std::string_view text);

}  // namespace EncryptionUtils
}  // namespace Kelvane::Zovavod
