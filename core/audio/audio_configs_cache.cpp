/*
 * Resolves keys of the form "Category.Sound" against the configuration and lays a sound's settings
 * over those of its category. The constructor only checks that names are unique; each query then
 * searches the configuration itself. Results hold references or pointers into the configuration's
 * vectors, so they must not be kept across an edit, and the configuration must outlive this
 * object.
 */
#include "core/audio/audio_configs_cache.hpp"

#include <set>

#include <fmt/format.h>

#include "engine/base/errors.hpp"
#include "engine/base/math.hpp"

namespace Kelvane::Core {
namespace {

/// Throws for a name that is not there, with what was asked for.
template <class Entry, class Member>
const Entry& Find(const std::vector<Entry>& entries, std::string_view name, Member member, std::string_view asked) {
  // `member` picks the field that is compared, so the same search serves categories and sounds.
  const auto found = std::ranges::find(entries, name, member);
  if (found == entries.end()) throw ArgumentError(fmt::format("The audio configuration has no {}", asked));
  return *found;
}

// The set holds views of the configuration's own strings, which is enough because it lives no
// longer than the constructor's check.
void RequireOnce(std::set<std::string_view>& names, std::string_view name) {
  if (!names.insert(name).second) throw ArgumentError(fmt::format("The audio configuration has {} twice", name));
}

// Splits at the first point: "CommonSounds.DefaultClick" gives "CommonSounds" and "DefaultClick".
// A sound's name may therefore contain points, but a category's may not. A key without a point is
// all category, with an empty sound name. Both parts are views into the key.
std::pair<std::string_view, std::string_view> SplitKey(std::string_view key) {
  const size_t point = key.find('.');
  return {key.substr(0, point), point == std::string_view::npos ? "" : key.substr(point + 1)};
}

}  // namespace

AudioConfigsCache::AudioConfigsCache(const AudioConfig& config) : _config(config) {
  std::set<std::string_view> categories;
  for (const CategorySettings& category : config.CategorySettings) {
    RequireOnce(categories, category.Category);
    // A fresh set for each category, so two categories may each have a sound of the same name.
    std::set<std::string_view> sounds;
    for (const AudioPropertyContainer& sound : category.SoundPropertyContainers) RequireOnce(sounds, sound.Name);
  }
}

SoundProperties AudioConfigsCache::PropertiesForSound(const std::string& key) const {
  const auto [categoryName, soundName] = SplitKey(key);
  const CategorySettings& category = Find(_config.CategorySettings, categoryName, &CategorySettings::Category, key);
  const AudioPropertyContainer& sound =
      Find(category.SoundPropertyContainers, soundName, &AudioPropertyContainer::Name, key);
  const AudioPropertyProvider& own = sound.Provider;
  const CategoryPropertyProvider& shared = category.DefaultProvider;

  CategoryPropertyProvider resolved = shared;
  // A sound can turn looping on but cannot turn off the looping of its category.
  resolved.Loop |= own.Loop;
  // The sum is held between 0 and 1: 0.9 with an offset of 0.3 plays at 1.
  resolved.Volume = Clamp01(shared.Volume + own.Volume);
  if (!own.MixerGroup.empty()) resolved.MixerGroup = own.MixerGroup;
  // The mixer is looked for in the sound, then its category, then the whole section, and may still
  // be empty after that.
  if (resolved.MixerGroup.empty()) resolved.MixerGroup = _config.DefaultProvider.MixerGroup;
  return {key, category, sound, resolved};
}

const CategorySettings& AudioConfigsCache::CategoryNamed(std::string_view name) const {
  return Find(_config.CategorySettings, name, &CategorySettings::Category, name);
}

const CategorySettings* AudioConfigsCache::CategoryForSound(const std::string& key) const {
  const auto [categoryName, soundName] = SplitKey(key);
  const auto category = std::ranges::find(_config.CategorySettings, categoryName, &CategorySettings::Category);
  if (category == _config.CategorySettings.end() ||
      std::ranges::find(category->SoundPropertyContainers, soundName, &AudioPropertyContainer::Name) ==
          category->SoundPropertyContainers.end()) {
    return nullptr;
  }
  return &*category;
}

float AudioConfigsCache::FadeInForSound(const std::string& key) const {
  const SoundProperties sound = PropertiesForSound(key);
  // A fade of 0 counts as set and means no fade, while -1 falls through to the category. When
  // neither sets one, the result is the category's unset value, so callers must expect -1 or less.
  return sound.Container.Provider.FadeInTime > -1 ? sound.Container.Provider.FadeInTime
                                                  : sound.Category.DefaultProvider.FadeInTime;
}

float AudioConfigsCache::FadeOutForSound(const std::string& key) const {
  const SoundProperties sound = PropertiesForSound(key);
  return sound.Container.Provider.FadeOutTime > -1 ? sound.Container.Provider.FadeOutTime
                                                   : sound.Category.DefaultProvider.FadeOutTime;
}

std::optional<std::vector<std::string>> AudioConfigsCache::GetCategoriesByType(AudioType type) const {
  std::vector<std::string> names;
  for (const CategorySettings& category : _config.CategorySettings) {
    if (category.SoundType == type) names.push_back(category.Category);
  }
  if (names.empty()) return std::nullopt;
  return names;
}

std::map<std::string, const CategorySettings*> AudioConfigsCache::CategorySettingsCache() const {
  std::map<std::string, const CategorySettings*> settings;
  // The pointers lead into the configuration's vector and go stale when entries are added, removed
  // or reordered.
  for (const CategorySettings& category : _config.CategorySettings) settings.emplace(category.Category, &category);
  return settings;
}

std::vector<std::string> AudioConfigsCache::SoundsByCategory(std::string_view name) const {
  std::vector<std::string> keys;
  // Full keys, ready to be passed back to the lookups above.
  for (const auto& sound : CategoryNamed(name).SoundPropertyContainers) keys.push_back(SoundKey(name, sound.Name).Text);
  return keys;
}

}  // namespace Kelvane::Core
