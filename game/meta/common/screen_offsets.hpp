#pragma once

#include "engine/scene/component.hpp"

namespace Kelvane::Zovavod {

/// The safe area's insets as the farm's panels make room for them.
namespace ScreenOffsetUtils {

/// In pixels: what a notch or a system bar covers at the top.
float GetSafeAreaTopHeight();
/// `offset` on a screen with a top inset of more than a pixel, else 0.
float GetAndroidOffsetIfNeeded(float offset);
/// 0: the game runs on Android phones only.
float GetIphoneOffsetIfNeeded(float offset);

}  // namespace ScreenOffsetUtils

/// Moves its rectangle once, when it starts, by the offset an iPhone layout needs, which is none here.
class AnchoredOffset final : public Component {
 public:
  static void Describe(Type<AnchoredOffset>& type);

  void SetOffset();

 protected:
  void Start() override { SetOffset(); }

 private:
  float _iphoneOffset = -50;
  /// Keeps the top edge where it is.
  bool _isUpOffsetIgnored = false;
};

/// Moves its rectangle up once, when it starts, where the top inset of the safe area reaches the offset.
class TopAnchoredOffset final : public Component {
 public:
  static void Describe(Type<TopAnchoredOffset>& type);

  void SetOffset();

 protected:
  void Start() override { SetOffset(); }

 private:
  float _topOffsetY = 40;
};

/// Moves its rectangle's edges up once, when it starts, by lengths in centimetres or pixels, on a screen with a top
/// inset.
class PhysicalAnchoredOffset final : public Component {
 public:
  static constexpr float CmInInch = 2.54f;

  static void Describe(Type<PhysicalAnchoredOffset>& type);

  void SetOffset();

 protected:
  void Start() override { SetOffset(); }

 private:
  float ToPixels(float length) const;

  float _topOffset = 0;
  float _bottomOffset = 0;
  bool _usePixelsOffset = false;
  bool _isForIphone = true;
  bool _isForAndroid = false;
};

}  // namespace Kelvane::Zovavod
