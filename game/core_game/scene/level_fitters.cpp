/*
 * Fits the scenery to the level, then the camera to the scenery. LevelFieldFitter needs SetField
 * before Resize, which places the parts, has the camera fitted and then passes the level to the
 * field's own fitters. LevelCameraFitter asks back for the field's rectangle on the screen, and
 * repeats its fit by itself when the free area changes.
 */
#include "game/core_game/scene/level_fitters.hpp"

#include "core/common/ads_mediator.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/host/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/node.hpp"
#include "game/data/levels/level_info.hpp"
#include "game/data/rewards/bonus_type.hpp"

namespace Kelvane::Zovavod {
namespace {

/// Pixels between a banner and the interface.
constexpr int BannerGap = 30;

// The x is for an odd number of cells and the y for an even one: 7 cells take x, 8 take y.
float ByParity(Vec2 oddAndEven, int cells) { return cells % 2 != 0 ? oddAndEven.x : oddAndEven.y; }

void SetDepth(Node& node, float z) { node.SetLocalPosition({node.LocalPosition().x, node.LocalPosition().y, z}); }

}  // namespace

void LevelFieldFitter::Describe(Type<LevelFieldFitter>& type) {
  type.Bases<Component, ILevelFitter>();
  type.Field("_cameraFitter", &LevelFieldFitter::_cameraFitter);
  type.Field("_standardFieldAspect", &LevelFieldFitter::_standardFieldAspect);
  type.Field("_movingPartPosMinMax", &LevelFieldFitter::_movingPartPosMinMax);
  type.Field("_upPartStartY", &LevelFieldFitter::_upPartStartY);
  type.Field("_fieldXPosEvenOdd", &LevelFieldFitter::_fieldXPosEvenOdd);
  type.Field("_fieldYPosEvenOdd", &LevelFieldFitter::_fieldYPosEvenOdd);
  type.Field("_margin", &LevelFieldFitter::_margin);
}

void LevelFieldFitter::SetField(LevelField& field) {
  _field = field;
  // Taken from the scenery as it was drawn, before FitField moves either part; FitField scales it
  // with the level.
  _roadOffset = field.Road->LocalPosition().z - field.DownBg->LocalPosition().z;
}

void LevelFieldFitter::Resize(const LevelInfo& level) {
  FitField(level);
  // Comes after FitField, because the camera is fitted to where the field's nodes stand now.
  _cameraFitter->Resize(level);
  for (const auto& fitter : _field->Fitters) fitter->Resize(level);
}

void LevelFieldFitter::FitField(const LevelInfo& level) {
  const Vec2 size(level.LevelSize.X, level.LevelSize.Y);
  const Vec2 standard = _standardFieldAspect;
  // Scenery drawn for the standard height cannot be stretched to a taller level, so it stands as it is.
  if (size.y > standard.y) return;
  const float scale = size.x / standard.x;
  _field->BgParent->SetLocalScale(Vec3(scale));
  _field->BgParent->SetLocalPosition(
      {ByParity(_fieldXPosEvenOdd, level.LevelSize.X), 0, ByParity(_fieldYPosEvenOdd, level.LevelSize.Y)});

  const float unit = (_movingPartPosMinMax.y - _movingPartPosMinMax.x) / standard.y;
  // Half of the height that the level lacks, counted in cells of the scaled scenery. With a
  // standard height of 10, a level 6 high at scale 0.8 takes up 7.5, so each edge moves in by 1.25
  // units.
  const float shift = unit * (GameConstants::StandardLevelSize.Y - size.y / scale) / 2;
  SetDepth(*_field->DownBg, _movingPartPosMinMax.x + shift);
  SetDepth(*_field->Back, _upPartStartY - shift);
  // The road's depth is set in this node's space, so the near edge's world position is converted
  // to it. That edge must have been moved already.
  SetDepth(*_field->Road, _roadOffset * scale + GetNode().InverseTransformPoint(_field->DownBg->Position()).z);
}

Rect LevelFieldFitter::FieldOnScreen(const Camera& camera) const {
  const Vec3 margin = Vec3(1, 0, 1) * _margin * Grid::CellSize;
  return {camera.WorldToScreenPoint(_field->LeftDown->Position() - margin),
          camera.WorldToScreenPoint(_field->RightUp->Position() + margin)};
}

void LevelCameraFitter::Describe(Type<LevelCameraFitter>& type) {
  type.Bases<Component, ILevelFitter, ICameraProvider>();
  type.Field("_camera", &LevelCameraFitter::_camera);
  type.Field("_fieldFitter", &LevelCameraFitter::_fieldFitter);
  type.Field("_bottomUIHeight", &LevelCameraFitter::_bottomUIHeight);
  type.Field("_topUIHeight", &LevelCameraFitter::_topUIHeight);
  type.Field("_referenceResolution", &LevelCameraFitter::_referenceResolution);
  type.Field("_defaultSize", &LevelCameraFitter::_defaultSize);
}

void LevelCameraFitter::Construct(Core::IAdsMediator& adsMediator, Core::Wallet& wallet) {
  _adsMediator = &adsMediator;
  // Once owned, it stays so for this component, even if a later value is false.
  Own(wallet.NonConsumables.Get(BonusType::NoAds).Subscribe([this](bool owned) { _noAds = _noAds || owned; }));
}

void LevelCameraFitter::Resize(const LevelInfo&) { Fit(); }

void LevelCameraFitter::Update() {
  // Nothing is fitted before the first Resize, as the area is empty until then.
  if (_fittedArea && *_fittedArea != FreeArea()) Fit();
}

Rect LevelCameraFitter::FreeArea() const {
  const Vec2 scales = Vec2(Screen::Size()) / _referenceResolution;
  // The tighter direction sets the scale of the interface: a screen twice the reference width but
  // 1.5 times its height gives 1.5.
  const float scale = std::min(scales.x, scales.y);
  Rect area = Screen::SafeArea();
  area.Min.y += _bottomUIHeight * scale;
  if (!_noAds) area.Min.y += static_cast<float>(_adsMediator->BannerHeight() + BannerGap);
  area.Max.y -= _topUIHeight * scale;
  return area;
}

void LevelCameraFitter::Fit() {
  _fittedArea = FreeArea();
  // Back to the default size first, so that the measurement does not depend on the previous fit.
  _camera->OrthographicSize = _defaultSize;
  // A field of 1200 by 1500 pixels in an area of 1000 by 2000 gives 1.2 and 0.75, so the size
  // becomes 1.2 times the default. The lower limit of 1 pixel keeps the divisor positive when the
  // interface leaves no room.
  const Vec2 excess = _fieldFitter->FieldOnScreen(*_camera).Size() / glm::max(_fittedArea->Size(), 1.f);
  _camera->OrthographicSize = _defaultSize * std::max(excess.x, excess.y);

  const auto groundAt = [this](Vec2 pixel) { return _camera->ScreenPointToRay(pixel).AtHeight(0); };
  // Measured again at the new size. Both points are on the ground, so the camera moves sideways
  // without changing its height, and the field's centre lands on that of the free area.
  const Vec3 shift = groundAt(_fieldFitter->FieldOnScreen(*_camera).Center()) - groundAt(_fittedArea->Center());
  GetNode().SetPosition(GetNode().Position() + shift);
  _cameraSizeChanged.OnNext();
}

}  // namespace Kelvane::Zovavod
