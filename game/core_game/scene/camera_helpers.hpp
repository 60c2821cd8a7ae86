#pragma once

#include "engine/base/math.hpp"
#include "engine/reactive/subject.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane::Zovavod {

class ICameraProvider;

/// Keeps the width that its node's orthographic camera sees, whatever the shape of the screen.
class CameraSizeDynamic final : public Component {
 public:
  static void Describe(Type<CameraSizeDynamic>& type);

  /// The size at the design aspect ratio.
  float OrthographicSize() const { return _defaultOrthographicSize; }
  void SetOrthographicSize(float size);
  /// Takes the camera's size now as its own, as if it had made it.
  void KeepCameraSize();

  void LateUpdate() override;

 protected:
  void Awake() override;

 private:
  float DesignAspect() const;
  void FitSize();
  void FitPosition();

  float _defaultOrthographicSize = 15;
  float _minOrthographicSize = 12;
  /// In portrait.
  Vec2 _defaultAspectRatio{15, 32};
  float _defaultPositionY = 2.25f;
  bool _controlY = true;
};

/// Tells when its node's model comes into the main camera's view, and when it leaves it.
class OnBecameVisibleHandler final : public Component {
 public:
  Observable<> OnBecameVisibleEvent() const { return _becameVisible; }
  Observable<> OnBecameInvisibleEvent() const { return _becameInvisible; }

  void LateUpdate() override;

 private:
  bool _isVisible = false;
  Subject<> _becameVisible;
  Subject<> _becameInvisible;
};

struct WorldCorners {
  Vec3 BottomLeft, TopLeft, TopRight, BottomRight;
};

/// Where the corners of the screen, and so of its canvas, are in the level's world.
class CanvasProjectionToGridTracker {
 public:
  explicit CanvasProjectionToGridTracker(ICameraProvider& cameraProvider) : _cameraProvider(cameraProvider) {}

  /// On the ground.
  WorldCorners CurrentProjectedGridCanvasPoints() const;
  WorldCorners CurrentCameraNearClippingCornersWorldSpace() const;

 private:
  ICameraProvider& _cameraProvider;
};

}  // namespace Kelvane::Zovavod
