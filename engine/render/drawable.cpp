/*
 * Keeps enabled drawables and overlays in their rosters, and gives a drawable a new revision when
 * it is enabled or its properties change.
 */
#include "engine/render/drawable.hpp"

#include "engine/scene/node.hpp"
#include "engine/scene/roster.hpp"

namespace Kelvane {

void Drawable::OnEnable() {
  MarkChanged();
  Roster<Drawable>::Join(*this);
}

void Drawable::OnDisable() { Roster<Drawable>::Leave(*this); }

BoundingBox Drawable::WorldBounds() const { return BoundingBox::Empty().Grown(GetNode().Position()); }

void Drawable::MarkChanged() {
  // One counter serves all drawables, so each call hands out a number that no other holds, until
  // it wraps.
  static unsigned latest = 0;
  _revision = ++latest;
}

void Drawable::SetPropertyBlock(const PropertyBlock& block) {
  if (block == _properties) return;
  _properties = block;
  MarkChanged();
}

void Overlay::OnEnable() { Roster<Overlay>::Join(*this); }

void Overlay::OnDisable() { Roster<Overlay>::Leave(*this); }

}  // namespace Kelvane
