#pragma once

#include "engine/async/task.hpp"
#include "engine/di/lifecycle.hpp"

namespace Kelvane::Core {
class AudioService;
}

namespace Kelvane::Zovavod {

class ZovavodToken;

/// Stops a level's effects when the core game ends. The music and the ambience are left to the level's flow.
class GameSoundsDisabler final : public Object, public IInitializable {
 public:
  GameSoundsDisabler(ZovavodToken& token, Core::AudioService& audioService)
      : _token(token), _audioService(audioService) {}

  void Initialize() override { StopAtEnd().Forget(); }

 private:
  Task<> StopAtEnd();

  ZovavodToken& _token;
  Core::AudioService& _audioService;
};

}  // namespace Kelvane::Zovavod
