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

void EventFieldConfig::Describe(Type<EventFieldConfig>& type) {
  type.Field("FieldSetups", &EventFieldConfig::FieldSetups);
}

const Utilities::AssetReference& EventFieldConfig::GetFieldSetup(const std::string& eventId) const {
  const auto found = FieldSetups.find(eventId);
  if (found != FieldSetups.end()) return found->second;
  throw Error(fmt::format("Not found asset FieldMaterialsSetup reference for event '{}'", eventId));
}

}  // namespace Kelvane::Zovavod
