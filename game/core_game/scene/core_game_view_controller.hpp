#pragma once

#include "core/modules/module_token.hpp"
#include "engine/scene/template.hpp"
#include "game/core_game/scene/field_looks.hpp"

namespace Kelvane::Core {
class AssetLoadService;
}

namespace Kelvane::Zovavod {

class GridBrushProvider;
class LevelFieldFitter;
class PropsSetupProvider;
class ShaderLightController;
class SpaceLeagueProgress;
class TimeLimitedEventsProgress;
struct MusicProvider;

/// Puts the scenery under its node, in the light and in the fitter's hands.
class LevelFieldViewController final : public Component {
 public:
  static void Describe(Type<LevelFieldViewController>& type);

  void SetupField(const Template& field);

 private:
  Ref<LevelFieldFitter> _fitter;
  Ref<ShaderLightController> _lightController;
};

/// Loads the look of the mode that is being played, an event's before the space league's, and hands it out. A part of
/// it that cannot be loaded is logged, and the regular one stands in.
class CoreGameViewController final : public Object, public Core::IInitializableAsync {
 public:
  CoreGameViewController(LevelFieldViewController& fieldView, FieldMaterialsSetup& materials,
                         EventFieldConfig& eventFields, SpaceLeagueProgress& spaceLeague,
                         TimeLimitedEventsProgress& events, GridBrushProvider& brushes, PropsSetupProvider& props,
                         Core::AssetLoadService& assets, MusicProvider& music);
  static void Describe(Type<CoreGameViewController>& type);

  Task<> InitializeAsync() override;
  bool Initialized() const { return _initialized; }

 private:
  Task<FieldLook> ChooseLook();
  template <class T>
  Task<std::shared_ptr<const T>> Load(FieldLook look, Utilities::AssetReference FieldLook::* part);

  LevelFieldViewController& _fieldView;
  const FieldMaterialsSetup& _materials;
  const EventFieldConfig& _eventFields;
  SpaceLeagueProgress& _spaceLeague;
  TimeLimitedEventsProgress& _events;
  GridBrushProvider& _brushes;
  PropsSetupProvider& _props;
  Core::AssetLoadService& _assets;
  MusicProvider& _music;
  bool _initialized = false;
};

}  // namespace Kelvane::Zovavod
