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

}  // namespace
}  // namespace Kelvane::Zovavod
