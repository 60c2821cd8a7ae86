/*
 * Holds the parts of the scenery that the fitters move, and two components that adjust their own
 * nodes, one when the level is resized and one every frame.
 */
#include "game/core_game/scene/level_field.hpp"

#include "engine/host/screen.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/node.hpp"
#include "game/data/levels/level_info.hpp"

namespace Kelvane::Zovavod {

void LevelParticleFitter::Describe(Type<LevelParticleFitter>& type) {
  type.Bases<Component, ILevelFitter>();
  type.Field("_radiusPerTile", &LevelParticleFitter::_radiusPerTile);
}

// The longer side decides: a level of 6 by 9 at 1 per tile gets a radius of 9.
void LevelParticleFitter::Resize(const LevelInfo& level) {
  const auto longerSide = static_cast<float>(std::max(level.LevelSize.X, level.LevelSize.Y));
  GetNode().RequireComponent<ParticleSystem>().Radius = _radiusPerTile * longerSide;
}

void SafeAreaOffset::Describe(Type<SafeAreaOffset>& type) { type.Bases<Component>(); }

// Update measures from this height; measuring from the current one would add the band again every
// frame.
void SafeAreaOffset::Start() { _startPosY = GetNode().LocalPosition().y; }

void SafeAreaOffset::Update() {
  // Covers the unsafe parts at top and bottom together: 2400 pixels with a safe height of 2250
  // give 150, which moves a node from 900 to 750, or from -900 to -750.
  const float band = static_cast<float>(Screen::Size().y) - Screen::SafeArea().Size().y;
  const Vec3 position = GetNode().LocalPosition();
  GetNode().SetLocalPosition({position.x, _startPosY > 0 ? _startPosY - band : _startPosY + band, 0});
}

void LevelField::Describe(Type<LevelField>& type) {
  type.Bases<Component>();
  type.Field("Back", &LevelField::Back);
  type.Field("DownBg", &LevelField::DownBg);
  type.Field("BgParent", &LevelField::BgParent);
  type.Field("Road", &LevelField::Road);
  type.Field("LeftDown", &LevelField::LeftDown);
  type.Field("RightUp", &LevelField::RightUp);
  type.Field("Fitters", &LevelField::Fitters);
}

}  // namespace Kelvane::Zovavod
