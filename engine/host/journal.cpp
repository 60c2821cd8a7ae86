/*
 * Appends JSON entries to a file, one a line, and moves the file aside first when the new line
 * would exceed the cap.
 */
#include "engine/host/journal.hpp"

#include <nlohmann/json.hpp>

#include "engine/base/log.hpp"
#include "engine/host/files.hpp"

namespace Kelvane {

Journal::Journal(std::filesystem::path file, uintmax_t sizeCap) : _file(std::move(file)), _sizeCap(sizeCap) {}

void Journal::Write(const nlohmann::ordered_json& entry) {
  // Invalid UTF-8 is replaced, where the default handler would throw.
  const std::string line = entry.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
  std::error_code failure;
  const uintmax_t size = std::filesystem::file_size(_file, failure);
  // A missing file sets failure, so nothing is renamed.
  if (!failure && size + line.size() > _sizeCap) {
    std::filesystem::rename(_file, std::filesystem::path(_file) += ".old", failure);
  }
  try {
    Files::Append(_file, line);
  } catch (const IoError& error) {
    if (!std::exchange(_warned, true)) Log::Warning(error.what());
  }
}

}  // namespace Kelvane
