#pragma once

#include <memory>
#include <string_view>

namespace Kelvane {

/// The loudspeaker. While none exists, or no device could be opened, voices run their course in silence.
class AudioOutput {
 public:
  /// Says so in the log when there is no device.
  AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  ~AudioOutput();

  /// Closes the device and opens it again, if it is open.
  static void Restart();
  /// How many sounds the device is playing.
  static int PlayingCount();
};

/// Decoded samples, ready for the device.
class AudioSamples;

/// One sound on the device, for as long as this lives. It does nothing when there is no output or no free channel.
class AudioChannel {
 public:
  /// Null when there is no output.
  static std::shared_ptr<AudioSamples> Decode(std::string_view ogg);

  AudioChannel(std::shared_ptr<AudioSamples> samples, bool loop, float volume);
  AudioChannel(const AudioChannel&) = delete;
  ~AudioChannel();

  void SetVolume(float volume);
  void SetPaused(bool paused);
  /// Lets the device finish the sound, which it plays a little behind the engine's clock.
  void LetRingOut();

 private:
  bool IsOnDevice() const;

  std::shared_ptr<AudioSamples> _samples;
  int _number = -1;
};

}  // namespace Kelvane
