#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/describe/enum_info.hpp"

namespace Kelvane::Core {

/// Which of the player's two switches mutes a category.
enum class AudioType { Music, Sound };
void DescribeEnum(Enum<AudioType>& values);

/// A sound category as the code declares it.
struct SoundTable {
  std::vector<std::string> Sounds() const;

  std::string_view Name;
  /// Separated by commas.
  std::string_view SoundNames;
  AudioType SoundType = AudioType::Sound;
  /// At most one of its sounds plays at a time.
  bool SingleMode = false;
};

/// Every table of the program. The audio configuration is completed from it.
struct SoundTables {
  std::vector<SoundTable> All;
};

/// Declares an enumeration that is a sound category: the names in the code are the names in the configuration.
#define KELVANE_AUDIO_CATEGORY(Name, Type, SingleMode, ...)                     \
  enum class Name { __VA_ARGS__ };                                              \
  constexpr ::Kelvane::Core::SoundTable DeclaredTable(Name) {                   \
    return {#Name, #__VA_ARGS__, ::Kelvane::Core::AudioType::Type, SingleMode}; \
  }
#define KELVANE_SOUND_TABLE(Name, ...) KELVANE_AUDIO_CATEGORY(Name, Sound, false, __VA_ARGS__)

template <class E>
concept SoundEnum = requires { DeclaredTable(E{}); };

template <SoundEnum E>
inline constexpr SoundTable TableOf = DeclaredTable(E{});

template <SoundEnum E>
inline constexpr std::string_view CategoryOf = TableOf<E>.Name;

/// "Category.Sound", from text or from a value of a sound table.
struct SoundKey {
  SoundKey(std::string text) : Text(std::move(text)) {}
  SoundKey(const char* text) : Text(text) {}
  SoundKey(std::string_view category, std::string_view sound);
  template <SoundEnum E>
  SoundKey(E sound) : SoundKey(CategoryOf<E>, TableOf<E>.Sounds().at(size_t(sound))) {}

  std::string Text;
};

}  // namespace Kelvane::Core
