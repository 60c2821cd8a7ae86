#pragma once

#include <map>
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

/// Finds the categories and sounds of the configuration by name. It keeps places, not copies, so it sees edits.
class AudioConfigsCache {
 public:
  /// Throws when a category, or a sound of one, occurs twice.
  explicit AudioConfigsCache(const AudioConfig& config);

  /// These two throw for a name that is not configured.
  SoundProperties PropertiesForSound(const std::string& key) const;
  const CategorySettings& CategoryNamed(std::string_view name) const;

  std::vector<std::string> SoundsByCategory(std::string_view name) const;

 private:
  struct Place {
    size_t Category, Sound;
  };

  const AudioConfig& _config;
  std::map<std::string, size_t, std::less<>> _categories;
  std::map<std::string, Place> _sounds;
};

}  // namespace Kelvane::Core
