/*
 * Picks the look for the level and distributes its parts: scenery to the field view, brushes and
 * props to their providers, sound keys to the music provider. InitializeAsync runs these steps one
 * after another, each waiting for its asset. Failures are handled at two levels: ChooseLook
 * replaces a whole look, while Load replaces a single part of one.
 */
#include "game/core_game/scene/core_game_view_controller.hpp"

#include "core/assets/asset_load_service.hpp"
#include "engine/base/log.hpp"
#include "game/audio/music_provider.hpp"
#include "game/core_game/lighting/shader_light_controller.hpp"
#include "game/core_game/looks/grid_layers.hpp"
#include "game/core_game/looks/props_source_setup.hpp"
#include "game/core_game/scene/level_fitters.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/data/space_league/space_league_progress.hpp"

namespace Kelvane::Zovavod {
namespace {

constexpr auto ForThisModule = Core::HandleBehavior::ClearOnModuleChange;

void ReportMissing(const Utilities::AssetReference& reference) {
  Log::Error(fmt::format("\"{}\" cannot be loaded, so the regular look is used", reference.ToString()));
}

}  // namespace

void LevelFieldViewController::Describe(Type<LevelFieldViewController>& type) {
  type.Bases<Component>();
  type.Field("_fitter", &LevelFieldViewController::_fitter);
  type.Field("_lightController", &LevelFieldViewController::_lightController);
}

// The template's root must carry a LevelField. The scenery has to exist before the fitter gets it,
// since SetField reads the positions of its parts at once.
void LevelFieldViewController::SetupField(const Template& field) {
  Node& scenery = Instantiate(field, GetNode());
  _lightController->AddLights(scenery);
  _fitter->SetField(scenery.RequireComponent<LevelField>());
}

CoreGameViewController::CoreGameViewController(LevelFieldViewController& fieldView, FieldMaterialsSetup& materials,
                                               EventFieldConfig& eventFields, SpaceLeagueProgress& spaceLeague,
                                               TimeLimitedEventsProgress& events, GridBrushProvider& brushes,
                                               PropsSetupProvider& props, Core::AssetLoadService& assets,
                                               MusicProvider& music)
    : _fieldView(fieldView),
      _materials(materials),
      _eventFields(eventFields),
      _spaceLeague(spaceLeague),
      _events(events),
      _brushes(brushes),
      _props(props),
      _assets(assets),
      _music(music) {}

void CoreGameViewController::Describe(Type<CoreGameViewController>& type) { type.Bases<Core::IInitializableAsync>(); }

// The pointer to member names the same part in both looks, so a failed PropsSetup is replaced by
// the regular PropsSetup and by nothing else. The regular part is returned unchecked, and
// InitializeAsync dereferences the scenery, so the regular FieldBack must be loadable.
template <class T>
Task<std::shared_ptr<const T>> CoreGameViewController::Load(FieldLook look,
                                                            Utilities::AssetReference FieldLook::* part) {
  if (auto asset = co_await _assets.LoadAsync<T>(look.*part, ForThisModule)) co_return asset;
  ReportMissing(look.*part);
  co_return (_materials.Regular.*part).Load<T>();
}

Task<> CoreGameViewController::InitializeAsync() {
  const FieldLook look = co_await ChooseLook();
  _fieldView.SetupField(*co_await Load<Template>(look, &FieldLook::FieldBack));
  _brushes.Setup = co_await Load<GridLayerBrushSourceSetup>(look, &FieldLook::BrushesSetup);
  _props.Setup = co_await Load<PropsSourceSetup>(look, &FieldLook::PropsSetup);
  // The sound keys are copied without a check, so a look whose scenery was replaced still plays
  // its own music.
  _music.GameMusicKey = look.GameMusic;
  _music.AiLostSound = look.AiLostSound;
  // Set last, so Initialized() is true only once every part has been handed out.
  _initialized = true;
}

// An empty event name means that no event is on, and only then does space mode count. With an
// event that has no setup, or whose setup fails to load, the result is the regular look even if
// space mode is on.
Task<FieldLook> CoreGameViewController::ChooseLook() {
  const std::string event = _events.CurrentEvent.Value();
  if (event.empty()) co_return _spaceLeague.IsSpaceModeOn.Value() ? _materials.Space : _materials.Regular;
  const Utilities::AssetReference* setup = _eventFields.TryGetFieldSetup(event);
  if (!setup) {
    Log::Error(fmt::format("The event \"{}\" has no look, so the regular look is used", event));
    co_return _materials.Regular;
  }
  const Utilities::AssetReference& reference = *setup;
  if (const auto look = co_await _assets.LoadAsync<EventFieldMaterialsSetup>(reference, ForThisModule)) co_return *look;
  ReportMissing(reference);
  co_return _materials.Regular;
}

}  // namespace Kelvane::Zovavod
