#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/errors.hpp"

namespace Kelvane {

/// Appends a number as this machine holds it, for a file that only this machine reads back, such as a cache.
template <typename T>
void PutBytes(std::string& out, T value) {
  static_assert(std::is_trivially_copyable_v<T>);
  out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

/// Takes numbers and runs of bytes from the front of a file written with `PutBytes`; throws Error when it is cut short.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : _bytes(bytes) {}

  template <typename T>
  T Take() {
    static_assert(std::is_trivially_copyable_v<T>);
    T value;
    std::memcpy(&value, Bytes(sizeof value).data(), sizeof value);
    return value;
  }

  std::string_view Bytes(std::size_t count) {
    if (count > _bytes.size()) throw Error("The file is cut short");
    const auto taken = _bytes.substr(0, count);
    _bytes.remove_prefix(count);
    return taken;
  }

  bool AtEnd() const { return _bytes.empty(); }
  std::string_view Rest() const { return _bytes; }

 private:
  std::string_view _bytes;
};

}  // namespace Kelvane
