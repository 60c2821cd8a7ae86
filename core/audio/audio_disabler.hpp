#pragma once

#include "engine/scene/component.hpp"

namespace Kelvane::Core {

class CommonProfile;

/// The older way to follow the player's music or sound setting: it mutes the `AudioSource` on its node while that
/// setting is off. Sounds now go through `AudioService`, which follows the settings itself.
class [[deprecated("Use new AudioService instead")]] AudioDisabler final : public Component {
 public:
  enum class SoundType { Music, Sounds };

  static void Describe(Type<AudioDisabler>& type);
  void Construct(CommonProfile& profile);

 private:
  SoundType _type = SoundType::Music;
};

void DescribeEnum(Enum<AudioDisabler::SoundType>& values);

}  // namespace Kelvane::Core
