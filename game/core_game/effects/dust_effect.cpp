#include "game/core_game/effects/dust_effect.hpp"

#include "engine/render/particle_system.hpp"
#include "engine/scene/node.hpp"

namespace Kelvane::Zovavod {

void DustEffectData::Describe(Type<DustEffectData>& type) {
  type.Field("StartMinColor", &DustEffectData::StartMinColor);
  type.Field("StartMaxColor", &DustEffectData::StartMaxColor);
  type.Field("Duration", &DustEffectData::Duration);
}

void DustEffectSource::Describe(Type<DustEffectSource>& type) {
  type.Field("RegularData", &DustEffectSource::RegularData);
  type.Field("SpaceLeagueData", &DustEffectSource::SpaceLeagueData);
}

void DustEffect::Describe(Type<DustEffect>& type) {
  type.Bases<FollowingEffect>();
  type.Field("_dustParticle", &DustEffect::_dustParticle);
}

void DustEffect::Play(Node& point, const DustEffectInfo& info) {
  Follow(point);
  _dustParticle->GetNode().SetLocalPosition({0, 0, info.PositionZ});
  _dustParticle->Lifetime = Vec2(info.Look.Duration);
  _dustParticle->Size = Vec2(info.StartSize);
  _dustParticle->Colors = {info.Look.StartMinColor, info.Look.StartMaxColor};
  _dustParticle->Play();
}

}  // namespace Kelvane::Zovavod
