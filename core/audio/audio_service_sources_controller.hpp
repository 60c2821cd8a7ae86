#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "core/audio/audio_config.hpp"
#include "core/audio/sound_descriptor.hpp"
#include "engine/audio/voice.hpp"

namespace Kelvane::Core {

/// The voices of one category, which are muted together. Taking one never fails: the cap only bounds how many are kept
/// once they come back, and the one that came back last is taken first.
class AudioServiceSourcesController {
 public:
  /// Prepares the category's initial pool, capped at one voice for a single-mode category.
  explicit AudioServiceSourcesController(const CategorySettings& category);

  /// Sets the cap (none for 0 or less) and adds voices up to the count, at least one.
  void PreparePool(int count, int cap = -1);
  /// The voice is back in the pool when the taker drops it, or gone if the pool has its cap's worth.
  std::shared_ptr<Voice> Take();
  void SetMuted(bool muted);

  /// Plays a clip that no configuration names, with these settings and a short fade-in.
  Task<std::shared_ptr<SoundDescriptor>> PlaySound(Voice::Clip clip, CategoryPropertyProvider properties,
                                                   CancellationToken token = {});

  int IdleCount() const { return int(_pool->Idle.size()); }
  int OutCount() const { return int(_pool->Out.size()); }

 private:
  struct Pool {
    void Push(const std::shared_ptr<Voice>& voice);

    std::deque<std::shared_ptr<Voice>> Idle;
    std::vector<std::shared_ptr<Voice>> Out;
    int Cap = -1;
    bool Muted = false;
  };

  std::shared_ptr<Pool> _pool = std::make_shared<Pool>();
};

}  // namespace Kelvane::Core
