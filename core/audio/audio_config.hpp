#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/audio/sound_table.hpp"
#include "core/config/config_section.hpp"

namespace Kelvane::Core {

struct MixerProvider {
  static void Describe(Type<MixerProvider>& type);

  /// The address of the mixer whose group "Master" the sound goes through; empty when not set.
  std::string MixerGroup;
};

/// How the sounds of a category play. A fade time of -1 or less is not set.
struct CategoryPropertyProvider : MixerProvider {
  static void Describe(Type<CategoryPropertyProvider>& type);

  bool Loop = false;
  float Volume = 1;
  float FadeInTime = -1;
  float FadeOutTime = -1;
};

/// How one sound differs from its category.
struct AudioPropertyProvider : MixerProvider {
  static void Describe(Type<AudioPropertyProvider>& type);

  bool Loop = false;
  /// Added to the category's volume.
  float Volume = 0;
  float FadeInTime = -1;
  float FadeOutTime = -1;
};

/// One configured sound.
struct AudioPropertyContainer {
  static void Describe(Type<AudioPropertyContainer>& type);

  std::string Name;
  bool KeepInMemory = false;
  bool Preload = false;
  AudioPropertyProvider Provider;
  /// The address of the clip; without one the sound is not played.
  std::string Sound;
  /// Repeated plays overlap.
  bool PlayOneShot = false;
};

struct CategorySettings {
  static void Describe(Type<CategorySettings>& type);

  std::string Category;
  AudioType SoundType = AudioType::Sound;
  bool SingleMode = false;
  int InitialPoolSize = 0;
  /// How many idle sources are kept, not how many may play; 0 or less keeps all.
  int MaxPoolSize = 0;
  /// Music ignores it.
  bool StopOnFocusLost = true;
  CategoryPropertyProvider DefaultProvider;
  std::vector<AudioPropertyContainer> SoundPropertyContainers;
};

class AudioConfig final : public ConfigSection {
 public:
  static void Describe(Type<AudioConfig>& type);

  /// Adds the categories and sounds that the tables declare and the document leaves out, without clips.
  void CompleteFrom(std::span<const SoundTable> tables);

  /// For the sounds that have no mixer of their own or of their category.
  MixerProvider DefaultProvider;
  int UnusedAssetLifetimeSeconds = 5;
  std::vector<Core::CategorySettings> CategorySettings;
};

}  // namespace Kelvane::Core
