#pragma once

#include <map>
#include <string>

#include "game/core_game/effects/following_effect.hpp"

namespace Kelvane {
class ParticleSystem;
}

namespace Kelvane::Zovavod {

/// The default is dust that is not seen.
struct DustEffectData {
  static void Describe(Type<DustEffectData>& type);

  Color StartMinColor{0, 0, 0, 0};
  Color StartMaxColor{0, 0, 0, 0};
  float Duration = 0;
};

/// The dust of each mode of the game.
struct DustEffectSource {
  static void Describe(Type<DustEffectSource>& type);

  DustEffectData RegularData;
  DustEffectData SpaceLeagueData;
};

/// Picks the dust of the mode that is being played.
class DustEffectSelector {
 public:
  explicit DustEffectSelector(const DustEffectSource& source) : _source(source) {}

  DustEffectData Current() const { return _source.RegularData; }

 private:
  const DustEffectSource& _source;
};

struct DustEffectInfo {
  /// From the followed point back to the hind legs.
  float PositionZ = 0;
  float StartSize = 0;
  DustEffectData Look;
};

/// The trail of a walking movable.
class DustEffect final : public FollowingEffect {
 public:
  static void Describe(Type<DustEffect>& type);

  void Play(Node& point, const DustEffectInfo& info);

 private:
  Ref<ParticleSystem> _dustParticle;
};

}  // namespace Kelvane::Zovavod
