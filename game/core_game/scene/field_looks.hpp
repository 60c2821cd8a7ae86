#pragma once

#include <map>
#include <string>

#include "libs/utilities/asset_reference.hpp"

namespace Kelvane::Zovavod {

/// How levels look and sound in one mode of the game.
struct FieldLook {
  static void Describe(Type<FieldLook>& type);

  /// A template whose root is a `LevelField`.
  Utilities::AssetReference FieldBack;
  /// A `GridLayerBrushSourceSetup` and a `PropsSourceSetup`.
  Utilities::AssetReference BrushesSetup;
  Utilities::AssetReference PropsSetup;
  /// Sound keys.
  std::string GameMusic;
  std::string AiLostSound;
};
using EventFieldMaterialsSetup = FieldLook;

struct FieldMaterialsSetup {
  static void Describe(Type<FieldMaterialsSetup>& type);

  FieldLook Regular;
  FieldLook Space;
};

struct EventFieldConfig {
  static void Describe(Type<EventFieldConfig>& type);

  /// Names an `EventFieldMaterialsSetup`. An event without one is an error.
  const Utilities::AssetReference& GetFieldSetup(const std::string& eventId) const;

  std::map<std::string, Utilities::AssetReference> FieldSetups;
};

}  // namespace Kelvane::Zovavod
