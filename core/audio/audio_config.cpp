/*
 * Describes the fields of the audio configuration, from a single sound up to the whole section,
 * and fills the section up from the sound tables declared in code. After `CompleteFrom`, each
 * sound in the given tables has an entry, so looking up its key succeeds even when the document
 * says nothing of it.
 */
#include "core/audio/audio_config.hpp"

#include "engine/describe/type.hpp"

namespace Kelvane::Core {

void MixerProvider::Describe(Type<MixerProvider>& type) { type.Field("MixerGroup", &MixerProvider::MixerGroup); }

void CategoryPropertyProvider::Describe(Type<CategoryPropertyProvider>& type) {
  type.Bases<MixerProvider>();
  type.Field("Loop", &CategoryPropertyProvider::Loop);
  type.Field("Volume", &CategoryPropertyProvider::Volume).Range(0, 1);
  type.Field("FadeInTime", &CategoryPropertyProvider::FadeInTime);
  type.Field("FadeOutTime", &CategoryPropertyProvider::FadeOutTime);
}

void AudioPropertyProvider::Describe(Type<AudioPropertyProvider>& type) {
  type.Bases<MixerProvider>();
  type.Field("Loop", &AudioPropertyProvider::Loop);
  // Below zero too, unlike the category's volume, because this one is an offset: -0.3 on a
  // category at 0.8 gives 0.5.
  type.Field("Volume", &AudioPropertyProvider::Volume).Range(-1, 1);
  type.Field("FadeInTime", &AudioPropertyProvider::FadeInTime);
  type.Field("FadeOutTime", &AudioPropertyProvider::FadeOutTime);
}

void AudioPropertyContainer::Describe(Type<AudioPropertyContainer>& type) {
  type.Field("Name", &AudioPropertyContainer::Name);
  type.Field("KeepInMemory", &AudioPropertyContainer::KeepInMemory);
  type.Field("Preload", &AudioPropertyContainer::Preload);
  type.Field("Provider", &AudioPropertyContainer::Provider);
  type.Field("Sound", &AudioPropertyContainer::Sound);
  type.Field("PlayOneShot", &AudioPropertyContainer::PlayOneShot);
}

void CategorySettings::Describe(Type<CategorySettings>& type) {
  type.Field("Category", &CategorySettings::Category);
  type.Field("SoundType", &CategorySettings::SoundType).ByName();
  type.Field("SingleMode", &CategorySettings::SingleMode);
  type.Field("InitialPoolSize", &CategorySettings::InitialPoolSize);
  type.Field("MaxPoolSize", &CategorySettings::MaxPoolSize);
  type.Field("StopOnFocusLost", &CategorySettings::StopOnFocusLost);
  type.Field("DefaultProvider", &CategorySettings::DefaultProvider);
  type.Field("SoundPropertyContainers", &CategorySettings::SoundPropertyContainers);
}

void AudioConfig::Describe(Type<AudioConfig>& type) {
  type.Bases<ConfigSection>();
  type.Field("UnusedAssetLifetimeSeconds", &AudioConfig::UnusedAssetLifetimeSeconds);
  type.Field("DefaultProvider", &AudioConfig::DefaultProvider);
  type.Field("CategorySettings", &AudioConfig::CategorySettings);
}

// What the document sets wins: a category that exists keeps its own type and single mode, and the
// table's are used only for a new one. Running it again with the same tables adds nothing.
void AudioConfig::CompleteFrom(std::span<const SoundTable> tables) {
  for (const SoundTable& table : tables) {
    // The type needs its namespace here, since the member `CategorySettings` hides its name inside
    // this class.
    auto category = std::ranges::find(CategorySettings, table.Name, &Core::CategorySettings::Category);
    if (category == CategorySettings.end()) {
      // Inserting may move the vector's storage, so the iterator is taken anew from the result.
      category = CategorySettings.insert(category, {std::string(table.Name), table.SoundType, table.SingleMode});
    }
    auto& sounds = category->SoundPropertyContainers;
    for (const std::string& name : table.Sounds()) {
      // Counted against the growing list, so a name that the table holds twice is added once. The
      // new entry has a name and no clip address.
      if (std::ranges::count(sounds, name, &AudioPropertyContainer::Name) == 0) sounds.push_back({name});
    }
  }
}

}  // namespace Kelvane::Core
