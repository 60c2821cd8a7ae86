/*
 * Plays, stops, pauses and mutes sounds through AudioService and checks the outcome in the sound
 * journal, in the returned descriptors and in the awaited results. The service works from a
 * configuration and a profile that the fixture owns, and both can be changed while it runs. Fades
 * and preloads take game time, so a test runs frames or seconds between a call and its check. Many
 * checks depend on acting in the middle of a fade.
 */
#include "core/audio/audio_service.hpp"

#include "core/audio/audio_utility.hpp"
#include "core/profile/common_profile.hpp"
#include "tests/support/scene_test.hpp"

namespace Kelvane::Core {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The order counts, since tests reach into it by position: index 1 is Ui, its sound 2 is Broken,
// and the last category is Farm. Both Ui and Farm have a Tap, with different clips, and Silent has
// no clip.
constexpr const char* Config = R"({"CategorySettings": [
  {"Category": "Music", "SoundType": "Music", "SingleMode": true,
   "DefaultProvider": {"Loop": true, "Volume": 0.5, "FadeInTime": 0.5, "FadeOutTime": 0.5},
   "SoundPropertyContainers": [{"Name": "Level", "Sound": "music/level"}, {"Name": "Home", "Sound": "music/home"}]},
  {"Category": "Ui", "MaxPoolSize": 1, "SoundPropertyContainers": [
    {"Name": "Tap", "Sound": "sounds/ui/click", "KeepInMemory": true},
    {"Name": "Star", "Sound": "sounds/ui/star", "PlayOneShot": true},
    {"Name": "Broken", "Sound": "sounds/missing", "Preload": true},
    {"Name": "Silent"}]},
  {"Category": "Farm", "DefaultProvider": {"FadeOutTime": 0.2}, "SoundPropertyContainers": [
    {"Name": "Tap", "Sound": "sounds/cart/knock", "KeepInMemory": true},
    {"Name": "Roll", "Sound": "sounds/cart/roll", "Provider": {"Loop": true}}]}]})";

class AudioServiceTest : public SceneTest {
 protected:
  // The service is built while the configuration is still empty, so the JSON must be read before
  // Load.
  AudioServiceTest() {
    ReadJson(_config, Config, JsonMode::Config);
    _audio->Load().Forget();
  }

  /// What the journal has gained, as "event clip volume", the clip without its folder.
  std::vector<std::string> Heard() {
    std::vector<std::string> lines;
    // The cursor _heard moves past each line it returns, so a second call gives only what came
    // after the first.
    for (const auto journal = ReadJournal("sounds"); _heard < journal.size(); ++_heard) {
      const auto& line = journal[_heard];
      const auto clip = std::filesystem::path(line["clip"].get<std::string>()).filename().string();
      lines.push_back(fmt::format("{} {} {}", line["event"].get<std::string>(), clip, line["volume"].get<double>()));
    }
    return lines;
  }

  /// Plays a sound and forgets its start.
  std::shared_ptr<SoundDescriptor> Start(const char* key) {
    // Waits until the start, fade-in included, is over and drops its journal lines, so that the
    // next Heard begins with what the test does itself.
    const auto play = _audio->PlaySound(key);
    RunUntilCompleted(play);
    Heard();
    return play.Result();
  }

  AudioConfig _config;
  CommonProfile _profile;
  std::shared_ptr<AudioService> _audio = std::make_shared<AudioService>(_config, _profile);
  size_t _heard = 0;
};

TEST_F(AudioServiceTest, AWaitEndsWithItsSoundOrItsToken) {
  CancellationSource source;
  const auto tap = _audio->PlayAndWaitTillPlayed("Ui.Tap");
  // This sound loops and would not end by itself; the token ends the wait, with false.
  const auto roll = _audio->PlayAndWaitTillPlayed("Farm.Roll", {.Token = source.Token()});
  EXPECT_FALSE(tap.IsCompleted());
  RunSeconds(5);
  EXPECT_TRUE(tap.Result());
  EXPECT_FALSE(roll.IsCompleted());
  source.Cancel();
  EXPECT_FALSE(roll.Result());
  // A sound without a clip gives false at once, while an unknown key throws.
  EXPECT_FALSE(_audio->PlayAndWaitTillPlayed("Ui.Silent").Result());
  EXPECT_THROW(_audio->PlaySound("Ui.Unknown").Result(), ArgumentError);
}

TEST_F(AudioServiceTest, OneTuneFadesOutBeforeTheNextFadesIn) {
  Start("Music.Level");
  _audio->PlaySound("Music.Home").Forget();
  // A fade is journalled when it begins, with the volume it aims for, hence 0 although the tune
  // can still be heard.
  EXPECT_THAT(Heard(), ElementsAre("fade level 0"));
  RunSeconds(2);
  // The new tune starts at 0 only after the old one has stopped. Half a second out and half a
  // second in fit into the 2 seconds.
  EXPECT_THAT(Heard(), ElementsAre("stop level 0", "loop home 0", "fade home 0.5"));
}

TEST_F(AudioServiceTest, TellsWhatPlaysOfMusicAndOfSounds) {
  EXPECT_THAT(_audio->PlayingSounds(AudioType::Music), IsEmpty());
  Start("Music.Level");
  Start("Farm.Roll");
  EXPECT_THAT(_audio->PlayingSounds(AudioType::Music), ElementsAre("Music.Level"));
  EXPECT_THAT(_audio->PlayingSounds(AudioType::Sound), ElementsAre("Farm.Roll"));
  _audio->PlaySound("Music.Home").Forget();
  RunSeconds(2);
  EXPECT_THAT(_audio->PlayingSounds(AudioType::Music), ElementsAre("Music.Home"));
  // A paused sound does not count as playing, and it is listed again after the resume.
  RunUntilCompleted(_audio->PauseAllSoundsInCategory("Music"));
  EXPECT_THAT(_audio->PlayingSounds(AudioType::Music), IsEmpty());
  RunUntilCompleted(_audio->ResumeAllSoundsInCategory("Music"));
  RunUntilCompleted(_audio->StopSound("Farm.Roll"));
  EXPECT_THAT(_audio->PlayingSounds(AudioType::Music), ElementsAre("Music.Home"));
  EXPECT_THAT(_audio->PlayingSounds(AudioType::Sound), IsEmpty());
}

TEST_F(AudioServiceTest, PlayingAgainRestartsContinuesOrOverlaps) {
  const auto roll = Start("Farm.Roll");
  _audio->StopSound("Farm.Roll").Forget();
  RunFrames(3);
  // Three frames into the 0.2 s fade-out, a play that need not begin anew takes back the same
  // descriptor. Still playing a second later, it shows that the stop was called off.
  EXPECT_EQ(_audio->PlaySound("Farm.Roll", {.FromBeginning = false}).Result(), roll);
  RunSeconds(1);
  EXPECT_EQ(roll->State(), ClipStateKeys::Playing);
  // By default a play begins anew: it gives a new descriptor and disposes of the old one.
  EXPECT_NE(Start("Farm.Roll"), roll);
  EXPECT_TRUE(roll->IsDisposed());

  Start("Ui.Star");
  _audio->PlaySound("Ui.Star", {.FromBeginning = false}).Forget();
  RunSeconds(1);
  // A one-shot sound overlaps itself. Start dropped the first play's line, so one play is left
  // here but two ends.
  EXPECT_THAT(Heard(), ElementsAre("play star 1", "end star 1", "end star 1"));
}

TEST_F(AudioServiceTest, ACategoryPausesAndResumesWithItsFades) {
  Start("Music.Level");
  RunUntilCompleted(_audio->PauseAllSoundsInCategory("Music"));
  RunUntilCompleted(_audio->ResumeAllSoundsInCategory("Music"));
  // The fade-out comes before the pause and the fade-in after the resume, so the sound is paused
  // and resumed at volume 0.
  EXPECT_THAT(Heard(), ElementsAre("fade level 0", "pause level 0", "resume level 0", "fade level 0.5"));
}

TEST_F(AudioServiceTest, AStopFinishesDespiteAPauseOrAVolumeChange) {
  const auto roll = Start("Farm.Roll");
  _audio->StopSound("Farm.Roll").Forget();
  RunFrames(3);
  // These three calls arrive while the fade-out is running. None may hold it up, so the sound is
  // gone 0.3 s later.
  _audio->PauseSound("Farm.Roll").Forget();
  _audio->PauseAllSoundsInCategory("Farm").Forget();
  _audio->SetSoundVolume("Farm.Roll", 1).Forget();
  RunSeconds(0.3f);
  EXPECT_TRUE(roll->IsDisposed());
}

TEST_F(AudioServiceTest, ACategoryStopReachesASoundThatIsStillFadingIn) {
  const auto play = _audio->PlaySound("Music.Level");
  // Still within the 0.5 s fade-in, so the play has not completed; the stop makes it give null.
  RunFrames(3);
  RunUntilCompleted(_audio->StopAllSoundInCategory("Music"));
  EXPECT_EQ(play.Result(), nullptr);
  EXPECT_EQ(Heard().back(), "stop level 0");
}

TEST_F(AudioServiceTest, LosingFocusStopsSoundsButNotMusic) {
  Start("Music.Level");
  Start("Farm.Roll");
  _host.SetFocused(false);
  RunSeconds(1);
  EXPECT_THAT(Heard(), ElementsAre("fade roll 0", "stop roll 0"));
}

TEST_F(AudioServiceTest, FollowsTheSwitchesAndTheTemporaryMute) {
  Start("Music.Level");
  Start("Farm.Roll");
  _profile.Sounds.Set(AudioState::Muted);
  // The switch for sounds leaves the music alone, and muting keeps the volume at 1.
  EXPECT_THAT(Heard(), ElementsAre("mute roll 1"));

  Disposable first = AudioUtility::DisableAudio(_profile);
  Disposable second = AudioUtility::DisableAudio(_profile);
  first.Dispose();
  // Only the tune is newly muted, as the sounds already were. The mute has two holders, so
  // disposing of the first changes nothing.
  EXPECT_THAT(Heard(), ElementsAre("mute level 0.5"));
  second.Dispose();
  // The sounds stay muted by the player's own switch, so only the tune comes back.
  EXPECT_THAT(Heard(), ElementsAre("unmute level 0.5"));

  Start("Ui.Tap");
  EXPECT_EQ(ReadJournal("sounds").back()["muted"], true);
}

TEST_F(AudioServiceTest, NothingOfOneSoundCarriesOverToTheNext) {
  Start("Ui.Tap");
  _audio->SetSoundVolume("Ui.Tap", 0.1f).Forget();
  RunSeconds(1);
  Heard();
  // Ui keeps one idle voice, so Star can get the one that Tap left at volume 0.1, and must still
  // start at 1. Farm.Tap must play its own clip, not the one kept in memory for Ui.Tap.
  _audio->PlaySound("Ui.Star").Forget();
  _audio->PlaySound("Farm.Tap").Forget();
  EXPECT_THAT(Heard(), ElementsAre("play star 1", "play knock 1"));
}

TEST_F(AudioServiceTest, ACategorysMixerWinsOverTheDefaultOne) {
  _assets.Provide("half.json", R"({"Groups": {"Master": 0.5}})");
  _assets.Provide("quarter.json", R"({"Groups": {"Master": 0.25}})");
  // Set after Load and still in effect, so the mixer is looked up when a sound plays. The journal
  // shows the volume times the group's: 1 * 0.5 for Ui, and 1 * 0.25 for Farm, which has its own.
  _config.DefaultProvider.MixerGroup = "half";
  _config.CategorySettings.back().DefaultProvider.MixerGroup = "quarter";
  _audio->PlaySound("Ui.Tap").Forget();
  _audio->PlaySound("Farm.Tap").Forget();
  EXPECT_THAT(Heard(), ElementsAre("play click 0.5", "play knock 0.25"));
}

TEST_F(AudioServiceTest, FindsItsSoundsByNameAfterTheConfigurationIsRearranged) {
  Start("Ui.Tap");
  RunSeconds(1);
  Heard();
  std::ranges::reverse(_config.CategorySettings);
  // Reversed, the list reads Farm, Ui, Music, so index 1 is still Ui. Removing Star shifts the
  // sounds behind it, so a remembered position would find the wrong one.
  std::erase_if(_config.CategorySettings[1].SoundPropertyContainers,
                [](const AudioPropertyContainer& sound) { return sound.Name == "Star"; });
  _audio->PlaySound("Farm.Tap").Forget();
  _audio->PlaySound("Ui.Tap").Forget();
  EXPECT_THAT(Heard(), ElementsAre("play knock 1", "play click 1"));
  EXPECT_THROW(_audio->PlaySound("Ui.Star").Result(), ArgumentError);
}

TEST_F(AudioServiceTest, APlayOfAPreloadingSoundWaitsForItsPreloadWhichIsTriedSevenTimesAtMost) {
  // A clip that is there from the start, or that comes before the last of the attempts, which come about every
  // quarter of a second from the start: the one at 1.5 s is the seventh.
  struct Case {
    // Seconds from the load until the clip appears; nullopt means that it is there beforehand.
    std::optional<float> ClipComesAt;
    bool Plays;
  };
  for (const Case& test : {Case{std::nullopt, true}, Case{0.6f, true}, Case{1.4f, true}, Case{1.7f, false}}) {
    SCOPED_TRACE(test.ClipComesAt.value_or(0));
    // Each case has its own file name, so a clip provided for one case cannot be found by the
    // next.
    const std::string clip = fmt::format("sounds/late_{}", test.ClipComesAt.value_or(0));
    if (!test.ClipComesAt) _assets.Provide(clip + ".ogg", _assets.ReadFile("sounds/ui/click.ogg"));
    _config.CategorySettings[1].SoundPropertyContainers[2].Sound = clip;
    // A new service for each case, as preloading begins with Load and has to see the clip name
    // just set.
    const auto audio = std::make_shared<AudioService>(_config, _profile);
    audio->Load().Forget();
    const auto first = audio->PlaySound("Ui.Broken");
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_NE(audio->PlaySound("Ui.Tap").Result(), nullptr) << "a sound that does not preload plays at once";
    RunFrames(2);
    ASSERT_TRUE(first.IsCompleted());
    // A play that waited for an attempt that failed gives none.
    EXPECT_EQ(first.Result() != nullptr, !test.ClipComesAt);
    if (test.ClipComesAt) {
      // Attempts come at 0, 0.25 and so on up to 1.5 s. A clip at 1.4 s is caught by the last one,
      // and a clip at 1.7 s comes too late.
      RunSeconds(*test.ClipComesAt);
      _assets.Provide(clip + ".ogg", _assets.ReadFile("sounds/ui/click.ogg"));
      RunSeconds(2);
    }
    // Once every preload of the category is in, nothing waits; a preload that gave up keeps its sound silent.
    const auto later = audio->PlaySound("Ui.Broken", {.FromBeginning = true});
    ASSERT_TRUE(later.IsCompleted());
    EXPECT_EQ(later.Result() != nullptr, test.Plays);
  }
}

}  // namespace
}  // namespace Kelvane::Core
