#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/tween.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

/// Marks a part of the interface that the tutorials' bubble leaves in view, besides every control.
class TutorKeepClear final : public Component {
 public:
  static void Describe(Type<TutorKeepClear>& type) { type.Bases<Component>(); }
};

/// The farmer's speech bubble of the tutorials, in the level and on the farm: it grows to its text away from its edge
/// of the screen, and fades in and out. Wherever it is placed, it slides along the screen's height to the nearest
/// place where it covers no control and nothing marked `TutorKeepClear`, so that it never hides what it speaks of.
class TutorBubble final : public Component {
 public:
  static void Describe(Type<TutorBubble>& type);

  /// The text as it stands. At the top of the screen it hangs down, elsewhere it grows upwards.
  void Show(std::string text, bool atTop);
  /// Fades out over its fade time, or the given one.
  Tween Hide();
  Tween Hide(float seconds);
  float FadeTime() const { return _fadeTime; }
  bool IsShown() const { return _shown; }
  /// The plate behind the text.
  RectTransform& Background() const { return *_background; }

  /// The shortest slide, in pixels up the screen, that takes the plate `margin` clear of every obstacle beside or
  /// below or above it and keeps it on the screen; none if there is no such place. Obstacles taller than half the
  /// screen are backdrops, not obstacles.
  static std::optional<float> ClearingSlide(Rect bounds, Rect screen, const std::vector<Rect>& obstacles, float margin);

 private:
  void LateUpdate() override;
  /// The pixels of the plate at its full size, wherever its growing in has got to.
  Rect FullBounds() const;
  /// What it must not cover, in pixels.
  std::vector<Rect> Obstacles() const;
  void CollectObstacles(const Node& node, std::vector<Rect>& obstacles) const;

  Ref<Text> _message;
  Ref<CanvasGroup> _group;
  Ref<RectTransform> _background;
  float _fadeTime = 0.4f;
  float _minBackHeight = 265;
  /// Above and below the text together.
  float _padding = 80;
  /// Of the bubble as it comes in.
  float _startScale = 0.8f;
  /// Between the bubble and what it keeps clear of, as a share of the screen's height.
  float _clearMargin = 0.01f;
  /// Of a slide clear of what it would cover.
  float _slideTime = 0.25f;

  bool _shown = false;
  /// It has not been placed since it was shown.
  bool _placing = false;
  double _nextLook = 0;
  Tween _slide;
};

}  // namespace Kelvane::Zovavod
