#pragma once

#include <map>
#include <optional>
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

  /// These two throw for a name that is not configured. The resolved settings carry the category's fade times; the
  /// sound's own come through `FadeInForSound` and `FadeOutForSound`.
  SoundProperties PropertiesForSound(const std::string& key) const;
  const CategorySettings& CategoryNamed(std::string_view name) const;
  /// Null for a key that is not configured.
  const CategorySettings* CategoryForSound(const std::string& key) const;

  /// The sound's own fade when it sets one (above -1), else its category's. For configured keys only.
  float FadeInForSound(const std::string& key) const;
  float FadeOutForSound(const std::string& key) const;

  std::vector<std::string> SoundsByCategory(std::string_view name) const;
  /// In the configuration's order; none when no category is of that kind.
  std::optional<std::vector<std::string>> GetCategoriesByType(AudioType type) const;
  std::map<std::string, const CategorySettings*> CategorySettingsCache() const;

 private:
  const AudioConfig& _config;
};

}  // namespace Kelvane::Core
