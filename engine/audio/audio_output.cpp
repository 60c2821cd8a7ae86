/*
 * Plays decoded sounds through SDL_mixer, whose library is loaded when first needed. `holders`
 * ties each mixer channel to the `AudioChannel` that controls it, and that object acts only while
 * it is still named there. Closing the device clears the table, so objects left from before become
 * idle instead of steering channels handed to others.
 */
#include "engine/audio/audio_output.hpp"

#include <array>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include "engine/base/log.hpp"
#include "engine/base/math.hpp"
#include "engine/host/shared_library.hpp"

namespace Kelvane {
namespace {

/// Opened with the first audio device.
struct MixerLibrary {
  SharedLibrary library{KELVANE_LIBRARY_SDL2_MIXER};
  KELVANE_IMPORT(library, Mix_AllocateChannels);
  KELVANE_IMPORT(library, Mix_CloseAudio);
  KELVANE_IMPORT(library, Mix_FreeChunk);
  KELVANE_IMPORT(library, Mix_HaltChannel);
  KELVANE_IMPORT(library, Mix_LoadWAV_RW);
  KELVANE_IMPORT(library, Mix_OpenAudioDevice);
  KELVANE_IMPORT(library, Mix_Pause);
  KELVANE_IMPORT(library, Mix_PlayChannel);
  KELVANE_IMPORT(library, Mix_Playing);
  KELVANE_IMPORT(library, Mix_Quit);
  KELVANE_IMPORT(library, Mix_Resume);
  KELVANE_IMPORT(library, Mix_Volume);
};

// Lets the destructor skip `Mix_Quit`, which would otherwise load the library only to quit it.
bool mixerIsOpen = false;

const MixerLibrary& Mixer() {
  static const MixerLibrary library;
  mixerIsOpen = true;
  return library;
}

bool deviceIsOpen = false;
/// Who holds each of the mixer's channels.
std::array<const AudioChannel*, 32> holders{};

// A sound left to ring out has no holder but still plays, so both tests are needed. Gives -1 when
// all 32 channels are taken.
int VacantChannel() {
  for (int number = 0; number < std::ssize(holders); ++number) {
    if (!holders[number] && !Mixer().Mix_Playing(number)) return number;
  }
  return -1;
}

void OpenDevice() {
  // Asking SDL first keeps the mixer library unloaded when the audio subsystem did not start.
  deviceIsOpen = SDL_WasInit(SDL_INIT_AUDIO) &&
                 Mixer().Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, /*allowed_changes=*/0) == 0;
  if (deviceIsOpen) {
    Mixer().Mix_AllocateChannels(int(holders.size()));
  } else {
    Log::Info(fmt::format("There is no audio device, so the game is silent ({})", SDL_GetError()));
  }
}

void CloseDevice() {
  if (std::exchange(deviceIsOpen, false)) Mixer().Mix_CloseAudio();
  holders.fill(nullptr);
}

}  // namespace

class AudioSamples {
 public:
  explicit AudioSamples(Mix_Chunk* chunk) : Chunk(chunk, Mixer().Mix_FreeChunk) {}

  const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> Chunk;
};

AudioOutput::AudioOutput() {
  SDL_InitSubSystem(SDL_INIT_AUDIO);
  OpenDevice();
}

AudioOutput::~AudioOutput() {
  CloseDevice();
  if (mixerIsOpen) Mixer().Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::Restart() {
  if (!deviceIsOpen) return;
  CloseDevice();
  OpenDevice();
}

int AudioOutput::PlayingCount() { return deviceIsOpen ? Mixer().Mix_Playing(-1) : 0; }

std::shared_ptr<AudioSamples> AudioChannel::Decode(std::string_view ogg) {
  if (!deviceIsOpen) return nullptr;
  // The samples are decoded in full here, so `ogg` need not outlive the call; `freesrc` closes the
  // stream even on failure.
  Mix_Chunk* chunk = Mixer().Mix_LoadWAV_RW(SDL_RWFromConstMem(ogg.data(), int(ogg.size())), /*freesrc=*/1);
  if (!chunk) Log::Warning(fmt::format("A sound cannot be decoded: {}", SDL_GetError()));
  return chunk ? std::make_shared<AudioSamples>(chunk) : nullptr;
}

AudioChannel::AudioChannel(std::shared_ptr<AudioSamples> samples, bool loop, float volume)
    : _samples(std::move(samples)) {
  if (!deviceIsOpen || !_samples) return;
  _number = VacantChannel();
  if (_number < 0) return;
  // Claimed before `SetVolume`, which does nothing for an object that holds no channel; the volume
  // is thus set before the sound starts.
  holders[_number] = this;
  SetVolume(volume);
  Mixer().Mix_PlayChannel(_number, _samples->Chunk.get(), loop ? -1 : 0);
}

// After `LetRingOut` the channel is no longer held, so destruction does not halt it.
AudioChannel::~AudioChannel() {
  if (!IsOnDevice()) return;
  Mixer().Mix_HaltChannel(_number);
  holders[_number] = nullptr;
}

void AudioChannel::SetVolume(float volume) {
  // A volume of 0.5 becomes 64 of the mixer's 128 steps; values outside 0 to 1 are clamped.
  if (IsOnDevice()) Mixer().Mix_Volume(_number, RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME));
}

void AudioChannel::SetPaused(bool paused) {
  if (IsOnDevice()) paused ? Mixer().Mix_Pause(_number) : Mixer().Mix_Resume(_number);
}

void AudioChannel::LetRingOut() {
  if (IsOnDevice()) holders[_number] = nullptr;
}

bool AudioChannel::IsOnDevice() const { return _number >= 0 && holders[_number] == this; }

}  // namespace Kelvane
