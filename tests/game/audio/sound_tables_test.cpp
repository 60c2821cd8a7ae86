/*
 * Compares the sound tables declared in code with the shipped audio configuration, in both
 * directions. One cache is filled from the tables alone and asked for the configured sounds; the
 * other holds the shipped file and is asked for the declared ones. A sound added on one side
 * without the other therefore fails a test.
 */
#include "game/audio/sound_tables.hpp"

#include "core/audio/audio_configs_cache.hpp"
#include "engine/audio/audio_clip.hpp"
#include "tests/support/scene_test.hpp"

namespace Kelvane::Zovavod {
namespace {

using SoundTablesTest = SceneTest;

TEST_F(SoundTablesTest, TheConfigurationNamesOnlyDeclaredSoundsAndRealClips) {
  Core::AudioConfig declared;
  // The configuration starts empty, so whatever the cache knows comes from the declared tables.
  declared.CompleteFrom(AudioCategories::All().All);
  const Core::AudioConfigsCache tables(declared);
  // An enum value and a plain "Category.Name" text must lead to the same kind of key.
  EXPECT_NO_THROW(tables.PropertiesForSound(Core::SoundKey(MergeSounds::FifthMerge).Text));
  EXPECT_NO_THROW(tables.PropertiesForSound("MetaSkiResortSounds.Cutscene"));

  for (const auto& category : _assets.Load<Core::AudioConfig>("Configs/AudioConfig")->CategorySettings) {
    EXPECT_EQ(category.SoundType, tables.CategoryNamed(category.Category).SoundType);
    for (const auto& sound : category.SoundPropertyContainers) {
      EXPECT_NO_THROW(tables.PropertiesForSound(Core::SoundKey(category.Category, sound.Name).Text)) << sound.Name;
      // A sound without a clip is listed only so that its play plays nothing.
      if (sound.Sound.empty()) continue;
      // Music must last over 45 seconds, other sounds over 0.05, which catches a clip that is
      // empty or in the wrong category.
      const float shortest = category.SoundType == Core::AudioType::Music ? 45 : 0.05f;
      EXPECT_GT(_assets.Load<AudioClip>(sound.Sound)->Seconds, shortest);
    }
  }
}

TEST_F(SoundTablesTest, TheConfigurationListsEverySoundOfTheTables) {
  // Nothing completes it at start: a sound that it lacks fails to play.
  const auto shipped = _assets.Load<Core::AudioConfig>("Configs/AudioConfig");
  const Core::AudioConfigsCache configured(*shipped);
  for (const Core::SoundTable& table : AudioCategories::All().All) {
    EXPECT_EQ(configured.CategoryNamed(table.Name).SoundType, table.SoundType) << table.Name;
    for (const std::string& sound : table.Sounds()) {
      EXPECT_NO_THROW(configured.PropertiesForSound(Core::SoundKey(table.Name, sound).Text)) << sound;
    }
  }
}

}  // namespace
}  // namespace Kelvane::Zovavod
