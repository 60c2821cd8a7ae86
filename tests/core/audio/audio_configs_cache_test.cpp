/*
 * Reads audio settings from JSON, builds an AudioConfigsCache over them and checks its lookups.
 * Sounds are found by a "Category.Name" key and categories by such a key or by audio type. Fades
 * have two answers, the category's in the resolved properties and the sound's own through separate
 * calls.
 */
#include "core/audio/audio_configs_cache.hpp"

#include <gtest/gtest.h>

#include "engine/describe/json.hpp"

namespace Kelvane::Core {
namespace {

TEST(AudioConfigsCache, ResolvesWithTheCategorysFadesAndGivesTheSoundsOwnApart) {
  AudioConfig config;
  ReadJson(config, R"({"CategorySettings": [
    {"Category": "Farm", "DefaultProvider": {"FadeInTime": 1, "FadeOutTime": 0.25}, "SoundPropertyContainers": [
      {"Name": "Own", "Provider": {"FadeInTime": 2, "FadeOutTime": 3}},
      {"Name": "None", "Provider": {"FadeInTime": 0, "FadeOutTime": 0}},
      {"Name": "Shared"}]}]})",
           JsonMode::Config);
  const AudioConfigsCache cache(config);

  // The resolved fades are the category's 1 and 0.25, even though this sound sets 2 and 3 itself.
  const CategoryPropertyProvider resolved = cache.PropertiesForSound("Farm.Own").Resolved;
  EXPECT_FLOAT_EQ(resolved.FadeInTime, 1);
  EXPECT_FLOAT_EQ(resolved.FadeOutTime, 0.25f);
  // An explicit 0 counts as the sound's own value and does not fall back to the category; a sound
  // without a provider does.
  const std::vector<std::tuple<const char*, float, float>> fades{
      {"Farm.Own", 2, 3}, {"Farm.None", 0, 0}, {"Farm.Shared", 1, 0.25f}};
  for (const auto& [key, in, out] : fades) {
    EXPECT_FLOAT_EQ(cache.FadeInForSound(key), in) << key;
    EXPECT_FLOAT_EQ(cache.FadeOutForSound(key), out) << key;
  }
}

TEST(AudioConfigsCache, FindsCategoriesBySoundAndByKind) {
  AudioConfig config;
  ReadJson(config, R"({"CategorySettings": [
    {"Category": "Farm", "SoundPropertyContainers": [{"Name": "Tap"}]},
    {"Category": "Ui", "SoundPropertyContainers": [{"Name": "Click"}]}]})",
           JsonMode::Config);
  const AudioConfigsCache cache(config);

  ASSERT_NE(cache.CategoryForSound("Ui.Click"), nullptr);
  EXPECT_EQ(cache.CategoryForSound("Ui.Click")->Category, "Ui");
  // Tap exists, but in Farm: both halves of the key must match.
  EXPECT_EQ(cache.CategoryForSound("Ui.Tap"), nullptr);
  EXPECT_EQ(cache.CategoryForSound("Nothing"), nullptr);
  // Neither category names a type, and both are listed as sounds. A type without categories gives
  // nullopt, not an empty list.
  EXPECT_EQ(cache.GetCategoriesByType(AudioType::Sound), (std::vector<std::string>{"Farm", "Ui"}));
  EXPECT_EQ(cache.GetCategoriesByType(AudioType::Music), std::nullopt);
  EXPECT_EQ(cache.CategorySettingsCache().size(), 2u);
}

}  // namespace
}  // namespace Kelvane::Core
