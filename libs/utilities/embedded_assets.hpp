#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Kelvane::Utilities::EmbeddedAssets {

// Plain files that ship with the app, by a name relative to the asset folder. Absolute names and ".." are refused.

/// Copies a shipped file to the device. Throws when it cannot be read, and the destination then stays as it was.
void ExtractFileFromStreamingAssets(std::string_view fileName, const std::filesystem::path& destination);

/// Nothing, and an error in the log, when it cannot be read.
std::optional<std::string> LoadTextFileFromStreamingAssets(std::string_view fileName);

}  // namespace Kelvane::Utilities::EmbeddedAssets
