/*
 * Checks key stretching, AES-256 in CBC mode and Base64 against fixed expected texts, then checks
 * that unusable input gives nullopt instead of an exception or garbage.
 */
#include "engine/host/crypto.hpp"

#include <numeric>

#include <gtest/gtest.h>

namespace Kelvane::Crypto {
namespace {

Bytes Of(std::string_view text) { return {text.begin(), text.end()}; }

// The cast wraps each value into a byte: Counting(16, 15, -1) gives 15, 14 and so on down to 0.
Bytes Counting(size_t length, uint8_t first, int step) {
  Bytes bytes(length);
  for (size_t index = 0; index < length; ++index) bytes[index] = static_cast<uint8_t>(first + step * int(index));
  return bytes;
}

TEST(Crypto, StretchesAndEncryptsAsTheStandardToolsDo) {
  const Bytes key = Pbkdf2HmacSha384("password", Of("saltsalt"), 100, 32);
  EXPECT_EQ(Base64Encode(key), Base64Encode(*Base64Decode("QvwO7ovXohzFf68UoZibZpxMBhu6FIhjcxHEvbEifdY=")));

  const Bytes aesKey = Counting(32, 0, 1);
  const Bytes iv = Counting(16, 15, -1);
  const Bytes cipher = Aes256CbcEncrypt(Of("Zovavod"), aesKey, iv);
  EXPECT_EQ(Base64Encode(cipher), "cOLAIQ+WQv0h8Pj2CBw8Kg==");
  EXPECT_EQ(Aes256CbcDecrypt(cipher, aesKey, iv), Of("Zovavod"));
}

TEST(Crypto, AWrongKeyOrATamperedTextDecryptsToNothing) {
  const Bytes key = Counting(32, 0, 1);
  const Bytes iv = Counting(16, 15, -1);
  const Bytes cipher = Aes256CbcEncrypt(Of("Zovavod"), key, iv);
  EXPECT_EQ(Aes256CbcDecrypt(cipher, Counting(32, 1, 1), iv), std::nullopt);
  // The seven bytes of text are padded to one block of 16; with 15 left the length is no multiple
  // of the block size.
  EXPECT_EQ(Aes256CbcDecrypt(Bytes(cipher.begin(), cipher.end() - 1), key, iv), std::nullopt);
  EXPECT_EQ(Aes256CbcDecrypt(cipher, Counting(16, 0, 1), iv), std::nullopt) << "a short key";
}

TEST(Crypto, Base64TakesOnlyPaddedTextOfItsAlphabet) {
  // Texts of zero, one, two and three bytes, so each possible padding occurs.
  for (const std::string_view text : {"", "QQ==", "QUI=", "QUJD"}) {
    const auto bytes = Base64Decode(text);
    ASSERT_TRUE(bytes) << text;
    EXPECT_EQ(Base64Encode(*bytes), text);
  }
  // In turn: padding left out, too few digits for a byte, a digit after the padding, a space, the
  // URL alphabet, a line break.
  for (const std::string_view text : {"QQ", "Q===", "QQ=A", "QU I", "QU-_", "Q\n=="})
    EXPECT_EQ(Base64Decode(text), std::nullopt) << text;
}

}  // namespace
}  // namespace Kelvane::Crypto
