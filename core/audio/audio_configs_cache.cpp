#include "core/audio/audio_configs_cache.hpp"

#include <fmt/format.h>

#include "engine/base/errors.hpp"
#include "engine/base/math.hpp"

namespace Kelvane::Core {
namespace {

void AddOnce(auto& index, const std::string& name, auto place) {
  if (!index.emplace(name, place).second)
    throw ArgumentError(fmt::format("The audio configuration has {} twice", name));
}

auto Look(const auto& index, const auto& name) {
  const auto found = index.find(name);
  if (found == index.end()) throw ArgumentError(fmt::format("The audio configuration has no {}", name));
  return found->second;
}

}  // namespace

AudioConfigsCache::AudioConfigsCache(const AudioConfig& config) : _config(config) {
  for (size_t category = 0; const CategorySettings& settings : config.CategorySettings) {
    AddOnce(_categories, settings.Category, category);
    for (size_t sound = 0; const std::string& key : SoundsByCategory(settings.Category)) {
      AddOnce(_sounds, key, Place{category, sound++});
    }
    ++category;
  }
}

SoundProperties AudioConfigsCache::PropertiesForSound(const std::string& key) const {
  const Place place = Look(_sounds, key);
  const CategorySettings& category = _config.CategorySettings.at(place.Category);
  const AudioPropertyContainer& sound = category.SoundPropertyContainers.at(place.Sound);
  const AudioPropertyProvider& own = sound.Provider;
  const CategoryPropertyProvider& shared = category.DefaultProvider;

  CategoryPropertyProvider resolved = shared;
  resolved.Loop |= own.Loop;
  resolved.Volume = Clamp01(shared.Volume + own.Volume);
  if (own.FadeInTime > -1) resolved.FadeInTime = own.FadeInTime;
  if (own.FadeOutTime > -1) resolved.FadeOutTime = own.FadeOutTime;
  if (!own.MixerGroup.empty()) resolved.MixerGroup = own.MixerGroup;
  if (resolved.MixerGroup.empty()) resolved.MixerGroup = _config.DefaultProvider.MixerGroup;
  return {key, category, sound, resolved};
}

const CategorySettings& AudioConfigsCache::CategoryNamed(std::string_view name) const {
  return _config.CategorySettings.at(Look(_categories, name));
}

std::vector<std::string> AudioConfigsCache::SoundsByCategory(std::string_view name) const {
  std::vector<std::string> keys;
  for (const auto& sound : CategoryNamed(name).SoundPropertyContainers) keys.push_back(SoundKey(name, sound.Name).Text);
  return keys;
}

}  // namespace Kelvane::Core
