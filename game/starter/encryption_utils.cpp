/*
 * Turns text into an encrypted string that fits in a link, and back. Encrypting goes through
 * UTF-16 bytes, the cipher, Base64 and a swap of three characters; decrypting undoes these in
 * reverse order. Both derive the key anew from the secrets on each call, so the two sides agree
 * only with the same password, salt and IV.
 */
#include "game/starter/encryption_utils.hpp"

#include <optional>

#include "engine/base/errors.hpp"
#include "engine/base/strings.hpp"

namespace Kelvane::Zovavod::EncryptionUtils {
namespace {

void Put(Crypto::Bytes& bytes, char32_t unit) {
  bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
  bytes.push_back(static_cast<uint8_t>(unit >> 8));
}

/// Code points outside UTF-8's rules become U+FFFD.
Crypto::Bytes ToUtf16(std::string_view text) {
  Crypto::Bytes bytes;
  for (size_t index = 0; index < text.size();) {
    const auto lead = static_cast<uint8_t>(text[index]);
    // The lead byte's high bits give the sequence's length; 0 marks a byte that cannot start one,
    // which becomes U+FFFD and is stepped over alone.
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    char32_t point = 0xFFFD;
    if (length > 0 && index + static_cast<size_t>(length) <= text.size()) {
      // The mask strips the length bits: for C3 A9, 0xC3 & 0x1F is 3, and 3 << 6 | 0x29 is 0xE9.
      point = length == 1 ? lead : lead & (0x7F >> length);
      for (int next = 1; next < length; ++next) point = point << 6 | (static_cast<uint8_t>(text[index + next]) & 0x3F);
    }
    index += static_cast<size_t>(std::max(length, 1));
    if (point >= 0x10000) {
      // U+1F600 leaves 0xF600, whose halves give D83D and DE00, stored as 3D D8 00 DE.
      point -= 0x10000;
      Put(bytes, 0xD800 + (point >> 10));
      Put(bytes, 0xDC00 + (point & 0x3FF));
    } else {
      Put(bytes, point);
    }
  }
  return bytes;
}

void Append(std::string& text, char32_t point) {
  if (point < 0x80) {
    text += static_cast<char>(point);
  } else if (point < 0x800) {
    text += static_cast<char>(0xC0 | point >> 6);
    text += static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    text += static_cast<char>(0xE0 | point >> 12);
    text += static_cast<char>(0x80 | (point >> 6 & 0x3F));
    text += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | point >> 18);
    text += static_cast<char>(0x80 | (point >> 12 & 0x3F));
    text += static_cast<char>(0x80 | (point >> 6 & 0x3F));
    text += static_cast<char>(0x80 | (point & 0x3F));
  }
}

std::optional<std::string> FromUtf16(const Crypto::Bytes& bytes) {
  if (bytes.size() % 2 != 0) return std::nullopt;
  std::string text;
  for (size_t index = 0; index < bytes.size(); index += 2) {
    char32_t unit = bytes[index] | bytes[index + 1] << 8;
    // The bound keeps the read of the second unit inside the bytes when the text ends in a high
    // surrogate.
    if (unit >= 0xD800 && unit < 0xDC00 && index + 3 < bytes.size()) {
      const char32_t low = bytes[index + 2] | bytes[index + 3] << 8;
      if (low >= 0xDC00 && low < 0xE000) {
        unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        index += 2;
      }
    }
    Append(text, unit);
  }
  return text;
}

}  // namespace

Crypto::Bytes DeriveKeyFromPassword(const LinkSecrets& secrets) {
  // 100 rounds and 32 bytes, the size of an AES-256 key. Changing either makes existing links
  // unreadable.
  return Crypto::Pbkdf2HmacSha384(secrets.Password, secrets.Salt, 100, 32);
}

std::string EncryptString(std::string_view plainText, const LinkSecrets& secrets) {
  if (!secrets.IsSet()) throw Error("The level-progress link's secrets are not set");
  const Crypto::Bytes cipher = Crypto::Aes256CbcEncrypt(ToUtf16(plainText), DeriveKeyFromPassword(secrets), secrets.Iv);
  return Base64ToUrlSafeString(Crypto::Base64Encode(cipher));
}

std::string DecryptString(std::string_view encryptedText, const LinkSecrets& secrets) {
  if (encryptedText.empty() || !secrets.IsSet()) return "";
  const std::optional<Crypto::Bytes> cipher = Crypto::Base64Decode(UrlSafeToBase64String(encryptedText));
  if (!cipher) return "";
  const std::optional<Crypto::Bytes> plain =
      Crypto::Aes256CbcDecrypt(*cipher, DeriveKeyFromPassword(secrets), secrets.Iv);
  if (!plain) return "";
  return FromUtf16(*plain).value_or("");
}

std::string Base64ToUrlSafeString(std::string_view text) {
  // The three swaps touch different characters, so their order is free: `a+b/c==` becomes
  // `a-b_c~~`.
  return Strings::Replace(Strings::Replace(Strings::Replace(text, "+", "-"), "/", "_"), "=", "~");
}

std::string UrlSafeToBase64String(std::string_view text) {
  return Strings::Replace(Strings::Replace(Strings::Replace(text, "-", "+"), "_", "/"), "~", "=");
}

}  // namespace Kelvane::Zovavod::EncryptionUtils
