#pragma once

#include <optional>

#include "engine/base/math.hpp"
#include "engine/reactive/subject.hpp"
#include "game/core_game/scene/level_field.hpp"
#include "game/ui/layout/camera_provider.hpp"

namespace Kelvane {
class Camera;
}

namespace Kelvane::Core {
class IAdsMediator;
class Wallet;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class LevelCameraFitter;

/// Fits the scenery, which stands under its node, to a level's size, and then has the camera fitted.
class LevelFieldFitter final : public Component, public ILevelFitter {
 public:
  static void Describe(Type<LevelFieldFitter>& type);

  void SetField(LevelField& field);
  void Resize(const LevelInfo& level) override;
  /// Where the level and its margin lie on the screen, in pixels.
  Rect FieldOnScreen(const Camera& camera) const;

 private:
  void FitField(const LevelInfo& level);

  Ref<LevelCameraFitter> _cameraFitter;
  /// The field that the scenery is drawn for, and where that has its near and far edges.
  IVec2 _standardFieldAspect{20, 36};
  Vec2 _movingPartPosMinMax{0};
  float _upPartStartY = 0;
  /// The level's centre, for an odd and for an even width and height.
  Vec2 _fieldXPosEvenOdd{0};
  Vec2 _fieldYPosEvenOdd{0};
  /// Cells of scenery that are always seen beside the level.
  float _margin = 0;

  Ref<LevelField> _field;
  float _roadOffset = 0;
};

/// Sizes and moves the level's camera so that the field fills the part of the screen that the interface and a banner
/// leave free. It does so again when the screen changes.
class LevelCameraFitter final : public Component, public ILevelFitter, public ICameraProvider {
 public:
  static void Describe(Type<LevelCameraFitter>& type);
  void Construct(Core::IAdsMediator& adsMediator, Core::Wallet& wallet);

  Camera& GetCamera() const override { return *_camera; }
  void Resize(const LevelInfo& level) override;
  Observable<> OnCameraSizeChanged() const { return _cameraSizeChanged; }
  /// What the interface covers below and above the field, on a screen of the reference size; the field is fitted
  /// again in the next update.
  void SetInterfaceHeights(float bottom, float top) {
    _bottomUIHeight = bottom;
    _topUIHeight = top;
  }

  void Update() override;

 private:
  Rect FreeArea() const;
  void Fit();

  Ref<Camera> _camera;
  Ref<LevelFieldFitter> _fieldFitter;
  /// What the interface covers, on a screen of the reference size; both scale as a canvas does.
  float _bottomUIHeight = 500;
  float _topUIHeight = 0;
  Vec2 _referenceResolution{1080, 1920};
  /// The size at which the field is measured.
  float _defaultSize = 5;

  Core::IAdsMediator* _adsMediator = nullptr;
  bool _noAds = false;
  std::optional<Rect> _fittedArea;
  Subject<> _cameraSizeChanged;
};

}  // namespace Kelvane::Zovavod
