#include <fmt/format.h>

#include "core/analytics/analytics_profile.hpp"
#include "core/levels/level_packs.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/assets/assets.hpp"
#include "engine/host/files.hpp"
#include "engine/ui/text/text_layout.hpp"
#include "game/core_game/movement/collision_detector.hpp"
#include "game/core_game/movement/free_animals.hpp"
#include "game/core_game/movement/path_finder.hpp"
#include "game/core_game/tutorials/tutor_progress.hpp"
#include "game/data/boosters/boosters_profile.hpp"
#include "game/data/boosters/game_modules_profile.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/data/levels/level_validation.hpp"
#include "game/data/levels/player_progress.hpp"
#include "game/data/meta/meta_progress.hpp"
#include "tests/fuzz/fuzz_target.hpp"
#include "tools/levels/prop_variants.hpp"

namespace Kelvane::Fuzz {
namespace {

using namespace Zovavod;
using Texts = std::vector<std::string>;

std::string LevelText(int number) {
  return Assets::Current().ReadFile(fmt::format("levels/common/Level_{}.json", number));
}

/// Between them they have every kind of element.
Texts LevelSeeds() { return {LevelText(1), LevelText(16), LevelText(20), LevelText(24), LevelText(32), LevelText(43)}; }

/// What passes the check must also bear being built.
void ReadLevel(std::string_view bytes) {
  const auto level = FromJson<LevelInfo>(bytes, JsonMode::Level);
  ValidateLevel(level, Tools::VariantExists);
  for (const auto& movable : level.Movables) {
    movable->SetupCollider();
    movable->IsActive = true;
  }
  PathFinder(nullptr).CalculateData(level);
  CollisionDetector detector;
  detector.Initialize(level);
  GetFreeAnimals(level.Movables, detector);
}

Texts ManifestSeeds() { return {Assets::Current().ReadFile("Levels/common/common_hash.txt")}; }

void ReadManifest(std::string_view bytes) {
  const auto manifest = Core::CloudLevelsInfo::TryParse(bytes);
  if (!manifest) return;
  for (const int level : {1, manifest->Count}) manifest->HashOf(Core::LevelPacks::RangeOf(level, manifest->Count, 50));
  for (const auto& [range, hash] : manifest->PackInfo) Core::LevelPacks::ArchiveName(range);
}

Texts PackSeeds() {
  const Zip::Entry entries[]{{"Level_1.json", LevelText(1)}, {"Level_2.json", "{}"}, {"../Level_3.json", "{}"}};
  return {Zip::Pack(entries)};
}

void ReadPack(std::string_view bytes) {
  for (const Zip::Entry& entry : Core::LevelPacks::Unpack(bytes, {1, 2})) {
    if (!Files::IsPlainName(entry.Name)) std::abort();
  }
}

const LevelInfo& SavedLevelsLevel() {
  static const auto level = FromJson<LevelInfo>(LevelText(32), JsonMode::Level);
  return level;
}

/// A fresh section of every kind.
struct Profile {
  std::array<ObjectRef, 8> All() {
    return {Reflect(Common),  Reflect(Player), Reflect(Analytics), Reflect(Boosters),
            Reflect(Modules), Reflect(Tutors), Reflect(Events),    Reflect(Meta)};
  }

  Core::CommonProfile Common;
  PlayerProgress Player{Common};
  Core::AnalyticsProfile Analytics;
  BoostersProfile Boosters;
  GameModulesProfile Modules;
  TutorProgress Tutors;
  TimeLimitedEventsProgress Events;
  MetaProgress Meta;
};

/// The first byte chooses the section.
Texts SaveSeeds() {
  Profile profile;
  profile.Common.LevelsInfo.emplace()["common"].PassedLevels.Set(31);
  profile.Common.PauseTime = DateTime::FromUnix({});
  profile.Tutors.TutorProgresses[TutorName::TUTOR_TIMER] = 1;
  for (const auto& movable : SavedLevelsLevel().Movables)
    profile.Player.OnFieldAnimals.push_back(movable->CopyForSave());
  Texts seeds;
  for (const auto& [type, section] : profile.All())
    seeds.push_back(char(seeds.size()) + WriteJson(type, section, JsonMode::Save));
  return seeds;
}

void ReadSave(std::string_view bytes) {
  if (bytes.empty()) return;
  Profile profile;
  const auto [type, section] = profile.All()[uint8_t(bytes.front()) % profile.All().size()];
  ReadJson(type, section, bytes.substr(1), JsonMode::Save);
  // What was read will be saved again, and that must read too.
  const std::string saved = WriteJson(type, section, JsonMode::Save);
  try {
    ReadJson(type, section, saved, JsonMode::Save);
  } catch (const Error& error) {
    throw std::logic_error(error.what());
  }
  if (profile.Player.HasLevel()) ValidateSavedLevel(profile.Player, SavedLevelsLevel());
}

Texts RichTextSeeds() {
  return {"<b>Grüße</b> <i><u>and</u></i> <strikethrough>a-b</strikethrough>\n<color=#FF8800>c</color>",
          "<size=150%>x</size><size=+4>y</size><mspace=0.65em>00</mspace> <link=\"terms\">z</link>",
          "<material=\"gold\"><uppercase>ß</uppercase></material><lowercase>Ä</lowercase><smallcaps>Ab</smallcaps>"};
}

void ReadRichText(std::string_view bytes) {
  const ShapedText text(bytes, *Assets::Current().Load<Font>("fonts/body"));
  const TextLayout layout = text.Arrange({.Size = {300, 120}, .MinFontSize = 20});
  text.LinkAt(layout, {150, 60});
  text.PlainText();
}

}  // namespace

const Target Levels{"levels", LevelSeeds, ReadLevel};
const Target Manifests{"manifests", ManifestSeeds, ReadManifest};
const Target Packs{"packs", PackSeeds, ReadPack};
const Target Saves{"saves", SaveSeeds, ReadSave};
const Target RichText{"rich-text", RichTextSeeds, ReadRichText};

}  // namespace Kelvane::Fuzz
