/*
 * Chooses the look of the dust by the mode being played and starts the particles with it. The
 * selector only reads the progress of the modes; the effect gets the chosen look by way of
 * `DustEffectInfo`.
 */
#include "game/core_game/effects/dust_effect.hpp"

#include "engine/render/particle_system.hpp"
#include "engine/scene/node.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/data/space_league/space_league_progress.hpp"

namespace Kelvane::Zovavod {

void DustEffectData::Describe(Type<DustEffectData>& type) {
  type.Field("StartMinColor", &DustEffectData::StartMinColor);
  type.Field("StartMaxColor", &DustEffectData::StartMaxColor);
  type.Field("Duration", &DustEffectData::Duration);
}

void DustEffectSource::Describe(Type<DustEffectSource>& type) {
  type.Field("RegularData", &DustEffectSource::RegularData);
  type.Field("SpaceLeagueData", &DustEffectSource::SpaceLeagueData);
  type.Field("ModesData", &DustEffectSource::ModesData);
}

DustEffectData DustEffectSelector::Current() const {
  // Comes first, so space mode wins even while an event is current.
  if (_spaceLeague.IsSpaceModeOn.Value()) return _source.SpaceLeagueData;
  const std::string& event = _events.CurrentEvent.Value();
  if (event.empty()) return _source.RegularData;
  const auto type = TimeLimitedEventTypeUtil::TryGetEventType(event);
  if (!type) throw Error("Not found eventType for " + event);
  // A known event without an entry is no error: its dust has clear colors and a duration of 0.
  return _source.ModesData.contains(*type) ? _source.ModesData.at(*type) : DustEffectData{};
}

void DustEffect::Describe(Type<DustEffect>& type) {
  type.Bases<FollowingEffect>();
  type.Field("_dustParticle", &DustEffect::_dustParticle);
}

void DustEffect::Play(Node& point, const DustEffectInfo& info) {
  Follow(point);
  _dustParticle->GetNode().SetLocalPosition({0, 0, info.PositionZ});
  // One number fills both parts of the Vec2, so lifetime and size have no spread, while the colors
  // get two ends. All are set before `Play`, so the first particles have them too.
  _dustParticle->Lifetime = Vec2(info.Look.Duration);
  _dustParticle->Size = Vec2(info.StartSize);
  _dustParticle->Colors = {info.Look.StartMinColor, info.Look.StartMaxColor};
  _dustParticle->Play();
}

}  // namespace Kelvane::Zovavod
