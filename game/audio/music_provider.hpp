#pragma once

#include <string>

namespace Kelvane::Zovavod {

/// The sound keys that depend on the current mode. Empty until a level starts.
struct MusicProvider {
  std::string GameMusicKey;
  /// Played when the level is lost to the farmer.
  std::string AiLostSound;
};

}  // namespace Kelvane::Zovavod
