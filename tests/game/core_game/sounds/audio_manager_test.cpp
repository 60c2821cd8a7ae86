#include "game/core_game/sounds/audio_manager.hpp"

#include "tests/support/level_test.hpp"

namespace Kelvane::Zovavod {
namespace {

using AmbientVoices = LevelTest;

TEST_F(AmbientVoices, ComeInSoftlyAMomentAfterTheFieldIsSpawned) {
  Open({"########", ".aaaAAA#", ".aaaAAA#", "#......#", "########"});
  // Back at the moment the field is spawned.
  QuitAndResume();
  const int variant = Piece(0)->VariantType;
  const auto& voices = Resolve<AudioManager>();
  EXPECT_FLOAT_EQ(voices.VoiceVolume(variant), 0);
  Drive("wait 1.25");
  EXPECT_GT(voices.VoiceVolume(variant), 0);
  EXPECT_LT(voices.VoiceVolume(variant), 1);
  Drive("wait 0.5");
  EXPECT_FLOAT_EQ(voices.VoiceVolume(variant), 1);
}

TEST_F(AmbientVoices, StartAtTheirFullVolumeFromTheRunsSecondLevelOn) {
  Open({"########", ".aaaAAA#", ".aaaAAA#", "#......#", "########"});
  const int variant = Piece(0)->VariantType;
  Drive("until Pause\ntap Pause\nuntil PausePopup/Restart\ntap PausePopup/Restart");
  // At the moment the level's field is spawned anew.
  ASSERT_TRUE(RunUntil([&] { return State() == "none"; }));
  ASSERT_TRUE(RunUntil([&] { return State() != "none"; }));
  _session.RunFrames(3);
  EXPECT_FLOAT_EQ(Resolve<AudioManager>().VoiceVolume(variant), 1);
}

}  // namespace
}  // namespace Kelvane::Zovavod
