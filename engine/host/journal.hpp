#pragma once

#include <cstdint>
#include <filesystem>

#include <nlohmann/json_fwd.hpp>

namespace Kelvane {

/// A file with one line of JSON for each thing that a phone or a vendor's library would have been asked to do.
class Journal {
 public:
  static constexpr uintmax_t DefaultSizeCap = 2 << 20;

  /// A full journal is set aside as `<file>.old`, in place of the one before, and starts afresh.
  explicit Journal(std::filesystem::path file, uintmax_t sizeCap = DefaultSizeCap);

  /// Never throws: a journal that cannot be written warns once and loses its lines.
  void Write(const nlohmann::ordered_json& entry);

  const std::filesystem::path& File() const { return _file; }

 private:
  std::filesystem::path _file;
  uintmax_t _sizeCap;
  bool _warned = false;
};

}  // namespace Kelvane
