/*
 * Registers the parts of a look, and the two built-in looks, by name. An event's look is not among
 * those two: it is a FieldLook asset of its own.
 */
#include "game/core_game/scene/field_looks.hpp"

namespace Kelvane::Zovavod {

void FieldLook::Describe(Type<FieldLook>& type) {
  type.Field("FieldBack", &FieldLook::FieldBack);
  type.Field("BrushesSetup", &FieldLook::BrushesSetup);
  type.Field("PropsSetup", &FieldLook::PropsSetup);
  type.Field("GameMusic", &FieldLook::GameMusic);
  type.Field("AiLostSound", &FieldLook::AiLostSound);
}

void FieldMaterialsSetup::Describe(Type<FieldMaterialsSetup>& type) {
  type.Field("Regular", &FieldMaterialsSetup::Regular);
  type.Field("Space", &FieldMaterialsSetup::Space);
}

}  // namespace Kelvane::Zovavod
