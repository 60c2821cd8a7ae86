/*
 * Fills a side strip with the offers of the current mode, fits it to a phone or a tablet, and
 * slides it in and out. Initialize reads what Construct stored, so it has to come later. Show and
 * Hide share one flag, which picks the easing of the slide and tells a finishing Hide whether a
 * Show has overtaken it.
 */
#include "game/core_game/hud/game_lto_controller.hpp"

#include <utility>

#include "core/device/device_type.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "game/data/current/common_levels_progress.hpp"

namespace Kelvane::Zovavod {

void GameLtoController::Describe(Type<GameLtoController>& type) {
  type.Bases<Component>();
  type.Field("_root", &GameLtoController::_root);
  type.Field("_regularLtos", &GameLtoController::_regularLtos);
  type.Field("_spaceLtos", &GameLtoController::_spaceLtos);
  type.Field("_tleLtos", &GameLtoController::_tleLtos);
  type.Field("_moveOffsetX", &GameLtoController::_moveOffsetX);
  type.Field("_moveDurationSec", &GameLtoController::_moveDurationSec);
  type.Field("_tabletYOffset", &GameLtoController::_tabletYOffset);
  type.Field("_phoneScale", &GameLtoController::_phoneScale);
  type.Field("_tabletScale", &GameLtoController::_tabletScale);
}

void GameLtoController::Construct(Container& container, CommonLevelsProgress& levelsProgress) {
  _container = &container;
  _levelsProgress = &levelsProgress;
}

void GameLtoController::Initialize() {
  // An event level wins over the space league when both hold.
  const Utilities::AssetReference& offers = _levelsProgress->IsEventLevel()    ? _tleLtos
                                            : _levelsProgress->IsSpaceLeague() ? _spaceLtos
                                                                               : _regularLtos;
  // The old offers go even when the new mode has no template, so the strip never keeps those of
  // another mode.
  if (_offers) _offers->Destroy();
  if (!offers.IsEmpty()) _offers = Instantiate(*offers.Load<Template>(), _root->GetNode(), {.InjectFrom = _container});

  const bool tablet = Core::DeviceTypeChecker::IsTablet();
  // Only the height is set here; x belongs to the slide and is passed through unchanged.
  _root->SetAnchoredPosition({_root->AnchoredPosition().x, tablet ? _tabletYOffset : 0});
  _root->GetNode().SetLocalScale(Vec3(tablet ? _tabletScale : _phoneScale));
}

Task<> GameLtoController::Show(bool instantly) {
  _isShown = true;
  _root->GetNode().SetActive(true);
  return SlideTo(0, instantly);
}

Task<> GameLtoController::Hide(bool instantly) {
  // Cleared before the slide, which reads the flag for its easing. A second Hide finds it false
  // and returns at once, without waiting for the first.
  if (!std::exchange(_isShown, false)) co_return;
  co_await SlideTo(-_moveOffsetX, instantly);
  // Reads the flag again instead of passing false: a Show during the slide has set it, and the
  // strip must then stay active.
  _root->GetNode().SetActive(_isShown);
}

Task<> GameLtoController::SlideTo(float x, bool instantly) {
  // Ends an earlier slide where it stands, so that two tweens do not pull x in opposite
  // directions.
  Tweens::KillAll(_root->GetNode());
  const Tween slide = Tweens::AnchoredMoveX(*_root, x, _moveDurationSec)
                          .SetEase(_isShown ? Ease::OutBack : Ease::OutQuad)
                          .SetUnscaled();
  if (instantly) slide.Complete();
  return slide.AsTask();
}

}  // namespace Kelvane::Zovavod
