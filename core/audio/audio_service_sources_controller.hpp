#pragma once

#include <memory>
#include <vector>

#include "core/audio/audio_config.hpp"
#include "engine/audio/voice.hpp"

namespace Kelvane::Core {

/// The voices of one category, which are muted together. Taking one never fails: the cap only bounds how many are kept.
class AudioServiceSourcesController {
 public:
  explicit AudioServiceSourcesController(const CategorySettings& category);

  /// The voice is back in the pool when the taker drops it.
  std::shared_ptr<Voice> Take();
  void SetMuted(bool muted);

 private:
  std::vector<std::shared_ptr<Voice>> _voices;
  int _cap;
  bool _muted = false;
};

}  // namespace Kelvane::Core
