/*
 * Reads shipped files through the current asset source, to copy one to disk or return its
 * contents.
 */
#include "libs/utilities/embedded_assets.hpp"

#include "engine/assets/assets.hpp"
#include "engine/base/log.hpp"
#include "engine/host/files.hpp"

namespace Kelvane::Utilities::EmbeddedAssets {

void ExtractFileFromStreamingAssets(std::string_view fileName, const std::filesystem::path& destination) {
  // The read finishes before the write begins, so a failed read leaves the destination alone.
  Files::WriteAtomically(destination, Assets::Current().ReadFile(fileName));
}

// Only an AssetError becomes an empty result; other exceptions reach the caller.
std::optional<std::string> LoadTextFileFromStreamingAssets(std::string_view fileName) try {
  return Assets::Current().ReadFile(fileName);
} catch (const AssetError& error) {
  Log::Error(fmt::format("LoadTextFileFromStreamingAssets Error loading file at path {}. More information -> {}",
                         fileName, error.what()));
  return std::nullopt;
}

}  // namespace Kelvane::Utilities::EmbeddedAssets
