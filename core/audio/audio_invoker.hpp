#pragma once

#include <string>

#include "engine/async/task.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane::Core {

class AudioService;

/// Plays one configured sound on demand, or as soon as it is injected.
class AudioInvoker : public Component {
 public:
  static void Describe(Type<AudioInvoker>& type);
  void Construct(AudioService& audioService);

  void InvokeAudio() { InvokeAudioAsync().Forget(); }
  /// Ends when the sound has started.
  Task<> InvokeAudioAsync();

  bool PlayOnStart = false;
  std::string Key = "CommonSounds.DefaultClick";
  bool FromBeginning = true;

 private:
  AudioService* _audioService = nullptr;
};

/// Plays its sound on every click of the button on its node.
class ButtonAudioInvoker final : public AudioInvoker {
 protected:
  void Awake() override;
};

}  // namespace Kelvane::Core
