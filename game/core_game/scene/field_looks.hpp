#pragma once

#include <string>

#include "game/data/events/event_field_config.hpp"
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

}  // namespace Kelvane::Zovavod
