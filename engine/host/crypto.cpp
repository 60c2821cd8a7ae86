/*
 * Offers AES-256 in CBC mode, PBKDF2 with SHA-384 and Base64 on top of OpenSSL's libcrypto. Calls
 * reach the library through Ciphers, which opens it once, on first use. Both directions of the
 * cipher share Run, which reports failure as an empty optional; encryption turns that into an
 * exception, while decryption passes it on.
 */
#include "engine/host/crypto.hpp"

#include <memory>

#include <openssl/evp.h>

#include "engine/base/errors.hpp"
#include "engine/host/shared_library.hpp"

namespace Kelvane::Crypto {
namespace {

/// Opened at the first cipher, key or Base64 text.
struct CryptoLibrary {
  // Has to stay the first member: members are initialised in order of declaration, and the imports
  // use it.
  SharedLibrary library{KELVANE_LIBRARY_CRYPTO};
  KELVANE_IMPORT(library, EVP_CIPHER_CTX_free);
  KELVANE_IMPORT(library, EVP_CIPHER_CTX_new);
  KELVANE_IMPORT(library, EVP_CipherFinal_ex);
  KELVANE_IMPORT(library, EVP_CipherInit_ex);
  KELVANE_IMPORT(library, EVP_CipherUpdate);
  KELVANE_IMPORT(library, EVP_DecodeBlock);
  KELVANE_IMPORT(library, EVP_EncodeBlock);
  KELVANE_IMPORT(library, EVP_aes_256_cbc);
  KELVANE_IMPORT(library, EVP_sha384);
  KELVANE_IMPORT(library, PKCS5_PBKDF2_HMAC);
};

const CryptoLibrary& Ciphers() {
  // If opening throws, the static stays unset and the next call tries again.
  static const CryptoLibrary library;
  return library;
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::optional<Bytes> Run(bool encrypt, std::span<const uint8_t> input, std::span<const uint8_t> key,
                         std::span<const uint8_t> iv) {
  // The library gets bare pointers and reads 32 and 16 bytes from them whatever the spans hold, so
  // the sizes are checked here.
  if (key.size() != 32 || iv.size() != 16) return std::nullopt;
  const CipherContext context(Ciphers().EVP_CIPHER_CTX_new(), Ciphers().EVP_CIPHER_CTX_free);
  if (!context ||
      !Ciphers().EVP_CipherInit_ex(context.get(), Ciphers().EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt))
    return std::nullopt;
  // Padding adds 1 to 16 bytes, so 15 bytes become 16 and 16 become 32; one extra block is always
  // enough.
  Bytes output(input.size() + 16);
  int written = 0;
  int last = 0;
  // Update writes the whole blocks, and Final puts the last one behind them or, when decrypting,
  // checks and strips the padding. The true length is the sum of both.
  if (!Ciphers().EVP_CipherUpdate(context.get(), output.data(), &written, input.data(),
                                  static_cast<int>(input.size())) ||
      !Ciphers().EVP_CipherFinal_ex(context.get(), output.data() + written, &last))
    return std::nullopt;
  output.resize(static_cast<size_t>(written + last));
  return output;
}

}  // namespace

Bytes Pbkdf2HmacSha384(std::string_view password, std::span<const uint8_t> salt, int iterations, size_t length) {
  Bytes key(length);
  if (!Ciphers().PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                                   static_cast<int>(salt.size()), iterations, Ciphers().EVP_sha384(),
                                   static_cast<int>(length), key.data()))
    throw Error("PBKDF2 is not available");
  return key;
}

Bytes Aes256CbcEncrypt(std::span<const uint8_t> plain, std::span<const uint8_t> key, std::span<const uint8_t> iv) {
  std::optional<Bytes> cipher = Run(/*encrypt=*/true, plain, key, iv);
  if (!cipher) throw Error("AES-256 needs a key of 32 bytes and a vector of 16");
  return *std::move(cipher);
}

// Empty for wrong sizes, for a text that is not whole blocks and for padding that does not fit. A
// result shows only that the padding fitted, not that the key was the right one.
std::optional<Bytes> Aes256CbcDecrypt(std::span<const uint8_t> cipher, std::span<const uint8_t> key,
                                      std::span<const uint8_t> iv) {
  return Run(/*encrypt=*/false, cipher, key, iv);
}

std::string Base64Encode(std::span<const uint8_t> bytes) {
  // Four characters for every three bytes begun: 4 bytes give (4 + 2) / 3 = 2 groups, so 8
  // characters. The library also writes a closing zero, which falls on the string's own
  // terminator.
  std::string text(4 * ((bytes.size() + 2) / 3), '\0');
  const int written = Ciphers().EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                                static_cast<int>(bytes.size()));
  text.resize(static_cast<size_t>(written));
  return text;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  const size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  // An equals sign may stand only at the very end, at most twice.
  if (text.substr(0, text.size() - padding).find('=') != std::string_view::npos) return std::nullopt;
  Bytes bytes(text.size() / 4 * 3);
  // The library reads white space as nothing, which padded Base64 has none of.
  if (text.find_first_of(" \t\r\n") != std::string_view::npos) return std::nullopt;
  const int written = Ciphers().EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                                static_cast<int>(text.size()));
  if (written < 0) return std::nullopt;
  // The library counts padding as zero bytes: "QQ==" decodes to 3, and taking off 2 leaves the one
  // real byte.
  bytes.resize(static_cast<size_t>(written) - padding);
  return bytes;
}

}  // namespace Kelvane::Crypto
