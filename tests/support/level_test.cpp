/*
 * Puts a sketched level where the game looks for level 60, then plays it through driver commands.
 * `Open` comes first; after that, tests swipe pieces, wait for a loss or a win, and read the
 * field, stack and boosters. Those are resolved anew on each call, so they follow the game through
 * a restart.
 */
#include "tests/support/level_test.hpp"

#include "core/levels/level_packs.hpp"
#include "core/levels/track_load.hpp"
#include "game/core_game/rules/level_stack.hpp"
#include "game/core_game/rules/level_state.hpp"
#include "game/data/boosters/boosters_profile.hpp"
#include "tools/levels/level_files.hpp"

namespace Kelvane::Zovavod {

void LevelTest::Open(const LevelInfo& level) {
  Drive(fmt::format("restart --level {}\nuntil Play", LevelNumber));
  const Core::TrackCache cache("common");
  // The range includes `LevelNumber`. Extracting comes before writing, so the sketch is what stays
  // in the folder when Play is tapped.
  cache.TryExtractToFolder({51, 100});
  Tools::LevelFiles::Write(cache.PathOf(Core::LevelPacks::LevelName(LevelNumber)), level);
  Drive("tap Play\nuntil-level");
}

void LevelTest::OpenSixPairs() {
  std::vector<std::string> rows{"########"};
  // The sixth pair uses "l" because "F" would be the farmer; it has the skin that "f" would have.
  // Capitals sort before small letters, which gives the right-hand pieces the lower ids.
  for (const char* row : {".aaaAAA.", ".bbbBBB.", ".cccCCC.", ".dddDDD.", ".eeeEEE.", ".lllLLL."})
    rows.insert(rows.end(), 2, row);
  rows.push_back("########");
  Open(rows);
}

void LevelTest::QuitAndResume() {
  Drive("restart\nuntil Play\ntap Play");
  ASSERT_TRUE(RunUntil([&] { return State() != "none"; }));
  _session.RunFrames(3);
}

std::shared_ptr<Movable> LevelTest::Piece(int id) {
  return FindFirst(Field(), [id](const auto& movable) { return movable->Id == id; });
}

const Movables& LevelTest::Field() { return Resolve<ILevelState>().CurrentLevel()->Movables; }

const Movables& LevelTest::Stack() { return Resolve<ILevelStack>().Animals(); }

int LevelTest::Count(BonusType booster) { return Resolve<BoostersProfile>().GetBoosterAmount(booster); }

std::string LevelTest::State() { return Drive("level")["state"]; }

void LevelTest::Send(std::initializer_list<int> ids, std::string_view direction) {
  // Pieces go one at a time, so each meets the field as the one before left it.
  for (const int id : ids) Drive(fmt::format("until-level\nmove {} {}\nuntil-rest", id, direction));
}

std::string LevelTest::AwaitLoss() {
  Drive("until Revive");
  // Earlier losses stay in the journal, so the last entry is the one that counts.
  return Events("level_failed").back()["level_fail_reason"];
}

void LevelTest::Revive() { Drive("until Revive\ntap Revive\nuntil-level"); }

void LevelTest::ExpectWinnable() { EXPECT_EQ(Drive("until-level\nplay")["state"], "won"); }

}  // namespace Kelvane::Zovavod
