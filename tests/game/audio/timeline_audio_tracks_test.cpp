/*
 * Checks how timelines drive the game's audio, first by playing a shipped timeline in a running
 * level and then by building clips from a small document. The first part reads the sound journal
 * with a cursor that moves on at each call. The second calls the steps of the timeline by hand,
 * from loaded clip to playable to track mixer, and needs no game.
 */
#include "game/audio/timeline_audio_tracks.hpp"

#include "engine/animation/timeline_player.hpp"
#include "engine/render/camera.hpp"
#include "game/audio/meta_audio_service_wrapper.hpp"
#include "tests/support/game_test.hpp"
#include "tests/support/scene_test.hpp"

namespace Kelvane::Zovavod {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The barn of the shipped example, on the running level.
class TimelineAudio : public GameTest {
 protected:
  TimelinePlayer& MakeBarn() {
    Drive("until-level");
    // Resolved for its effect: the wrapper has to exist before the timeline plays, because audio
    // clips do nothing without one.
    Resolve<MetaAudioServiceWrapper>();
    Node& barn = World::Current().ActiveScene().Root().CreateChild("Barn");
    // The children bear the names that the timeline's tracks look for, and the camera needs its
    // component as well.
    barn.CreateChild("Door");
    barn.CreateChild("Dust");
    barn.CreateChild("Camera").AddComponent<Camera>();
    auto& player = barn.AddComponent<TimelinePlayer>();
    player.SetTimeline("timelines/barn_opening");
    // Without wrapping the player stops at the end, which the test relies on to see it finished.
    player.WrapMode = TimelineWrapMode::None;
    // Throws away the sounds of starting the level, so that a test begins with an empty list.
    Heard();
    return player;
  }

  /// "event clip" for the music and the interface's sounds that started, stopped, paused or resumed since the last
  /// call. A pause or a stop comes at the end of its fade.
  std::vector<std::string> Heard() {
    std::vector<std::string> heard;
    for (const Json lines = Drive("journal sounds")["lines"]; _heard < lines.size(); ++_heard) {
      const std::string event = lines[_heard]["event"];
      const std::string clip = lines[_heard]["clip"];
      if (event != "end" && event != "fade" && (clip.starts_with("music/") || clip.starts_with("sounds/ui/")))
        heard.push_back(event + " " + clip);
    }
    return heard;
  }

  size_t _heard = 0;
};

TEST_F(TimelineAudio, TheBarnMakesWayForItsFanfareAndBringsTheMusicBack) {
  TimelinePlayer& barn = MakeBarn();
  barn.Play();
  _session.RunSeconds(2.5f);
  EXPECT_FALSE(barn.IsPlaying());
  // The fanfare starts first although the music gives way to it, since the pause is journaled when
  // its fade is over. Likewise the fanfare's stop comes before the music resumes.
  EXPECT_THAT(Heard(),
              ElementsAre("play sounds/ui/reward", "pause music/level", "stop sounds/ui/reward", "resume music/level"));
}

TEST_F(TimelineAudio, ATimelineThatIsOnlyLookedAtPlaysNoSound) {
  TimelinePlayer& barn = MakeBarn();
  // Moves through the whole timeline by setting times and evaluating, without Play, as an editor's
  // preview would.
  for (const double time : {0.0, 0.1, 0.8, 1.6, 2.0}) {
    barn.SetTime(time);
    barn.Evaluate();
  }
  // Leaves time for a sound or a fade that would begin late.
  _session.RunSeconds(1);
  EXPECT_THAT(Heard(), IsEmpty());
}

class AudioServiceClips : public SceneTest {
 protected:
  // The document names its track and clips by "$type", so their kinds must be registered before it
  // is loaded.
  AudioServiceClips() { RegisterAudioTimelineKinds(); }
};

TEST_F(AudioServiceClips, TakeTheirFieldsAndNamesFromTheirKind) {
  _assets.Provide("test/clips.json", R"({"Tracks": [{"$type": "AudioServiceTrack", "Node": "-", "Clips": [
    {"$type": "AudioServicePauseMusicAsset"},
    {"$type": "AudioServicePauseMusicAsset", "_isPause": true, "_pauseDuration": 2},
    {"$type": "AudioServiceControlAsset", "SoundKey": "MetaVfxSounds.EarnStar", "IsPlaySound": false},
    {"$type": "AudioServiceControlAsset", "SoundKey": "Loose"},
    {"$type": "AudioServiceControlAsset"}]}]})");
  const auto timeline = _assets.Load<TimelineAsset>("test/clips");
  const TimelineTrack& track = *timeline->Tracks[0];
  std::vector<TimelinePlayable> playables;
  // The playables all start with the name "default", which shows below which of them were given a
  // better one.
  for (const auto& clip : track.Clips) playables.push_back({clip.get(), "default", clip->CreatePlayable(nullptr)});
  // Making the mixer also names the playables it is handed. The cast gives null for another kind
  // of mixer, which is asserted further down.
  const auto mixer = std::dynamic_pointer_cast<AudioServiceTrackBehaviour>(track.CreateTrackMixer(playables));

  using enum AudioServiceTrackActionType;
  struct Expected {
    std::string Name;
    AudioServiceTrackActionType Type;
    std::string Key;
    float StopDuration, PauseDuration;
  };
  // The first clip sets no field: without "_isPause" it resumes, over 0.5 seconds. The name is the
  // part of the key after the dot, so "Loose" and the missing key keep "default".
  const std::vector<Expected> expected{
      {"Resume Music", ResumeMusic, "", 0, 0.5f},
      {"Pause Music", PauseMusic, "", 0, 2},
      {"EarnStar", StopSound, "MetaVfxSounds.EarnStar", 0.5f, 0},
      {"default", PlaySound, "Loose", 0.5f, 0},
      {"default", PlaySound, "", 0.5f, 0},
  };
  // Both lists are indexed together below, so a difference in length has to end the test here.
  ASSERT_EQ(playables.size(), expected.size());
  for (size_t index = 0; index < expected.size(); ++index) {
    const auto& behaviour = dynamic_cast<const AudioServiceTrackBehaviour&>(*playables[index].Behaviour);
    EXPECT_EQ(playables[index].DisplayName, expected[index].Name) << index;
    EXPECT_EQ(behaviour.Type, expected[index].Type) << index;
    EXPECT_EQ(behaviour.SoundKey, expected[index].Key) << index;
    EXPECT_EQ(behaviour.StopDuration, expected[index].StopDuration) << index;
    EXPECT_EQ(behaviour.PauseDuration, expected[index].PauseDuration) << index;
  }
  ASSERT_TRUE(mixer);
  // The mixer is of the same class as the clips' behaviours but stands for no sound.
  EXPECT_EQ(mixer->SoundKey, "");

  // Without a wrapper every clip does nothing.
  for (const TimelinePlayable& playable : playables) playable.Behaviour->OnBehaviourPlay();
  mixer->OnBehaviourPlay();
}

TEST_F(AudioServiceClips, AnAudioTrackTakesNoOtherClip) {
  _assets.Provide("test/faulty.json", R"({"Tracks": [{"$type": "AudioServiceTrack", "Node": "-",
    "Clips": [{"$type": "AnimatorStateClip", "State": "Open"}]}]})");
  // The message must lead an author to the fault: the document, the path of the track inside it,
  // and the kind that was refused.
  EXPECT_THAT([&] { _assets.Load<TimelineAsset>("test/faulty"); },
              testing::ThrowsMessage<AssetError>(testing::AllOf(testing::HasSubstr("test/faulty: at Tracks/0"),
                                                                testing::HasSubstr("AnimatorStateClip"))));
}

}  // namespace
}  // namespace Kelvane::Zovavod
