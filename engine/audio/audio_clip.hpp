#pragma once

#include <memory>
#include <string>

namespace Kelvane {

class Assets;
class AudioSamples;

/// The asset "<address>.ogg". Its length is known even where there is no device to decode it for.
struct AudioClip {
  static std::shared_ptr<AudioClip> Load(Assets& assets, std::string address);

  std::string Address;
  float Seconds = 0;
  /// Null when there is no output.
  std::shared_ptr<AudioSamples> Samples;
};

}  // namespace Kelvane
