/*
 * Checks what reaches the audio device by letting SDL write its output to a file and measuring the
 * loudest sample there. The driver is picked through environment variables, which have to be set
 * before the output is opened. A second test runs with no device and checks that a voice still
 * ends by the engine's clock.
 */
#include "engine/audio/audio_output.hpp"

#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/audio/voice.hpp"
#include "engine/host/files.hpp"
#include "tests/support/scene_test.hpp"

namespace Kelvane {
namespace {

using namespace std::chrono_literals;

class AudioOutputTest : public SceneTest {
 protected:
  ~AudioOutputTest() override { unsetenv("SDL_AUDIODRIVER"); }

  /// The loudest sample, from 0 to 1, of the first seconds that SDL's disk driver is given.
  float CapturePeak(bool muted) {
    constexpr size_t Bytes = 400'000;
    const auto capture = _host.DataFolder() / (muted ? "muted.raw" : "heard.raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", capture.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    {
      // The inner block destroys the voice and the output before the file is read back.
      const AudioOutput output;
      AudioOutput::Restart();
      Voice voice;
      voice.SetMuted(muted);
      voice.Play(_assets.Load<AudioClip>("music/level"), true);
      voice.PlayOneShot(_assets.Load<AudioClip>("sounds/level/win"));
      // The goal is counted from the file's size after both sounds have started, so silence
      // written earlier does not use up the window.
      const auto end = std::filesystem::file_size(capture) + Bytes;
      while (std::filesystem::file_size(capture) < end) std::this_thread::sleep_for(5ms);
      voice.Stop();
      _assets.ReleaseUnused();
    }
    const std::string bytes = Files::ReadText(capture).value();
    std::vector<int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    const auto [low, high] = std::ranges::minmax(samples);
    // Minus and plus both promote to int: std::max then gets two values of one type, and negating
    // -32768 does not overflow.
    return float(std::max(-low, +high)) / INT16_MAX;
  }
};

TEST_F(AudioOutputTest, TheDeviceGetsTheMusicUnclippedOrSilenceWhenMuted) {
  // The lower bound shows that sound arrived, the upper one that music and effect mixed together
  // stay below full scale.
  EXPECT_THAT(CapturePeak(false), testing::AllOf(testing::Gt(0.1f), testing::Lt(0.99f)));
  EXPECT_EQ(CapturePeak(true), 0);
}

TEST_F(AudioOutputTest, WithoutADeviceAVoiceStillEndsOnTime) {
  setenv("SDL_AUDIODRIVER", "none", 1);
  const AudioOutput output;
  const auto clip = _assets.Load<AudioClip>("sounds/level/win");
  Voice voice;
  voice.Play(clip);
  // Looks a tenth of a second before the clip's end and then a tenth after it.
  RunSeconds(clip->Seconds - 0.1f);
  EXPECT_TRUE(voice.IsPlaying());
  RunSeconds(0.2f);
  EXPECT_FALSE(voice.IsPlaying());
}

}  // namespace
}  // namespace Kelvane
