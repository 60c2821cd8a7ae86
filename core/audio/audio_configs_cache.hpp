#pragma once

#include <string>
#include <vector>

#include "core/audio/audio_config.hpp"

namespace Kelvane::Core {

/// A sound with its own settings laid over its category's.
struct SoundProperties {
  std::string Key;
  const CategorySettings& Category;
  const AudioPropertyContainer& Container;
  CategoryPropertyProvider Resolved;
};

/// Finds the categories and sounds of the configuration by name. It looks them up anew each time, so it sees edits,
/// also those that reorder or remove entries.
class AudioConfigsCache {
 public:
  /// Throws when a category, or a sound of one, occurs twice.
  explicit AudioConfigsCache(const AudioConfig& config);

  /// These two throw for a name that is not configured.
  SoundProperties PropertiesForSound(const std::string& key) const;
  const CategorySettings& CategoryNamed(std::string_view name) const;

  std::vector<std::string> SoundsByCategory(std::string_view name) const;

 private:
  const AudioConfig& _config;
};

}  // namespace Kelvane::Core
