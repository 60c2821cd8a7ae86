#pragma once

#include "engine/scene/scene_context.hpp"
#include "game/core_game/effects/dust_effect.hpp"
#include "game/core_game/scene/field_looks.hpp"
#include "game/core_game/view/idle_animation.hpp"

namespace Kelvane::Zovavod {

class GameGridLayerView;

/// Binds the field as a level draws it, under the stage's node: its two grid layers, fitters, materials, brushes,
/// props, view and light. The level editor draws its field with the same.
void BindLevelFieldView(Container& container, Node& stage, GameGridLayerView& fence, GameGridLayerView& paddock,
                        FieldMaterialsSetup& materials);

/// Binds all that shows a level's field: its camera, scenery, tiles, light and effects, which stand under its node.
class CoreGameViewInstaller final : public Installer {
 public:
  static void Describe(Type<CoreGameViewInstaller>& type);

  void InstallBindings(Container& container) override;

 private:
  Ref<GameGridLayerView> _fenceLayer;
  Ref<GameGridLayerView> _paddockLayer;
  FieldMaterialsSetup _fieldMaterialsSetup;
  DustEffectSource _dustEffectSource;
  AnimalIdleAnimationSynchronizer _idleSynchronizer;
};

}  // namespace Kelvane::Zovavod
