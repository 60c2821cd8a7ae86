#pragma once

#include <map>

#include "game/core_game/effects/following_effect.hpp"
#include "game/data/events/event_types.hpp"

namespace Kelvane {
class ParticleSystem;
}

namespace Kelvane::Zovavod {

class SpaceLeagueProgress;
class TimeLimitedEventsProgress;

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
  std::map<TimeLimitedEventType, DustEffectData> ModesData;
};

/// Picks the dust of the mode that is being played.
class DustEffectSelector {
 public:
  DustEffectSelector(DustEffectSource& source, SpaceLeagueProgress& spaceLeague, TimeLimitedEventsProgress& events)
      : _source(source), _spaceLeague(spaceLeague), _events(events) {}

  /// Throws for an event of no known type.
  DustEffectData Current() const;

 private:
  const DustEffectSource& _source;
  SpaceLeagueProgress& _spaceLeague;
  TimeLimitedEventsProgress& _events;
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
