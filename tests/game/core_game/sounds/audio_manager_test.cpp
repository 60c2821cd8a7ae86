#include "game/core_game/sounds/audio_manager.hpp"

#include "core/audio/audio_service.hpp"
#include "core/audio/sound_descriptor.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/assets/assets.hpp"
#include "game/audio/sound_tables.hpp"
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

// The music of a level's end comes back to its full volume a moment after every start, unless the sounds are off.
TEST_F(AmbientVoices, TheWinAndLoseMusicFadesBackInAMomentAfterEachStartWithTheSoundsOn) {
  const std::vector<std::string> field{"########", ".aaaAAA#", ".aaaAAA#", "#......#", "########"};
  Open(field);
  // The jingle is shorter than the moment, so here it loops to be still playing when the level starts again.
  std::string config(Assets::Current().ReadFile("Configs/AudioConfig.json"));
  const std::string lose = R"({"Name": "Lose", "Sound": "sounds/level/lose"})";
  ASSERT_NE(config.find(lose), std::string::npos);
  config.replace(config.find(lose), lose.size(),
                 R"({"Name": "Lose", "Sound": "sounds/level/lose", "Provider": {"Loop": true}})");
  Provide("Configs/AudioConfig.json", config);
  for (const bool muted : {false, true}) {
    Open(field);
    auto& audio = Resolve<Core::AudioService>();
    const auto play = audio.PlaySound(OtherSoundsCategory::Lose);
    Drive("wait 0.1");
    ASSERT_TRUE(play.IsCompleted() && play.Result());
    const std::shared_ptr<Core::SoundDescriptor> music = play.Result();
    const float full = music->Volume();
    if (muted) Resolve<Core::CommonProfile>().Sounds.Set(Core::AudioState::Muted);
    Drive("until Pause\ntap Pause\nuntil PausePopup/Restart\ntap PausePopup/Restart");
    ASSERT_TRUE(RunUntil([&] { return State() == "none"; }));
    ASSERT_TRUE(RunUntil([&] { return State() != "none"; }));
    // Turned down just as the level starts again.
    audio.SetSoundVolume(OtherSoundsCategory::Lose, 0.2f).Forget();
    ASSERT_EQ(music->State(), Core::ClipStateKeys::Playing);
    ASSERT_NEAR(music->Volume(), full * 0.2f, 1e-4f);
    Drive("wait 0.5");
    EXPECT_NEAR(music->Volume(), full * 0.2f, 1e-4f) << muted;
    Drive("wait 1.3");
    if (muted) {
      EXPECT_NEAR(music->Volume(), full * 0.2f, 1e-4f);
    } else {
      EXPECT_NEAR(music->Volume(), full, 1e-4f);
    }
    Resolve<Core::CommonProfile>().Sounds.Set(Core::AudioState::Enabled);
  }
}

}  // namespace
}  // namespace Kelvane::Zovavod
