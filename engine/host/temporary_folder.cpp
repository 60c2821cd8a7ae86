/*
 * Makes a uniquely named folder under the system's temporary one and deletes it with its owner.
 */
#include "engine/host/temporary_folder.hpp"

#include <cstdlib>

#include "engine/host/files.hpp"

namespace Kelvane {

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "zovavod-XXXXXX";
  if (!mkdtemp(pattern.data())) throw IoError("Cannot make the folder " + pattern);
  _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // A destructor must not throw, so a failed removal is dropped.
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace Kelvane
