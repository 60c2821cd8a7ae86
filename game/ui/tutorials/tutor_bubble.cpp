/*
 * Shows a tutorial's words on a plate that fades and scales in, and moves the plate up or down off
 * what it must not cover. Show sets the text, restarts the tweens and asks for a placement;
 * LateUpdate carries it out and goes on looking at intervals until Hide. Each look gathers the
 * screen rectangles of controls and marked nodes, from which ClearingSlide picks the shortest move
 * that fits.
 */
#include "game/ui/tutorials/tutor_bubble.hpp"

#include "engine/async/time.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/controls/control.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_tweens.hpp"

namespace Kelvane::Zovavod {
namespace {

/// What is taller than this share of the screen is a backdrop, not a control.
constexpr float LargestObstacle = 0.5f;
constexpr double LookAgainSeconds = 0.2;

}  // namespace

void TutorBubble::Describe(Type<TutorBubble>& type) {
  type.Bases<Component>();
  type.Field("_message", &TutorBubble::_message);
  type.Field("_group", &TutorBubble::_group);
  type.Field("_background", &TutorBubble::_background);
  type.Field("_fadeTime", &TutorBubble::_fadeTime);
  type.Field("_minBackHeight", &TutorBubble::_minBackHeight);
  type.Field("_padding", &TutorBubble::_padding);
  type.Field("_startScale", &TutorBubble::_startScale);
  type.Field("_clearMargin", &TutorBubble::_clearMargin);
  type.Field("_slideTime", &TutorBubble::_slideTime);
}

void TutorBubble::Show(std::string text, bool atTop) {
  _shown = true;
  _placing = true;
  // A slide left from the last message would go on moving the plate after its position is reset
  // below.
  _slide.Kill();
  _message->SetText(std::move(text));
  const float textHeight = _message->Measure(_message->GetRect().Size().x).y;
  // With the pivot on the upper edge, that edge stays put and the plate grows down; on the lower
  // edge it grows up.
  _background->SetPivot({0.5f, atTop ? 1 : 0});
  _background->SetAnchoredPosition({0, 0});

  Node& node = GetNode();
  Tweens::KillAll(node);
  Tweens::KillAll(_message->GetNode());
  Tweens::KillAll(_background->GetNode());
  // The background grows or shrinks to the words while the bubble comes in.
  Tweens::Height(*_background, std::max(_minBackHeight, textHeight + _padding), _fadeTime / 3).SetUnscaled();
  _group->Alpha = 0;
  // The words stay transparent until the group's fade is done: with a fade time of 0.4 they start
  // at 0.4 s and are full at 0.6 s.
  _message->Tint.A = 0;
  node.SetLocalScale(Vec3(_startScale));
  // The words come once the bubble is there to hold them.
  Tweens::Fade(*_group, 1, _fadeTime).SetUnscaled().OnComplete([this] {
    Tweens::Fade(*_message, 1, _fadeTime / 2).SetUnscaled();
  });
  Tweens::Scale(node, 1, _fadeTime).SetEase(Ease::OutBack).SetUnscaled();
}

Tween TutorBubble::Hide() { return Hide(_fadeTime); }

// Clearing the flag ends the looks of LateUpdate. The tween is returned so that a caller can add a
// step on completion, as TutorialMessage does.
Tween TutorBubble::Hide(float seconds) {
  _shown = false;
  _slide.Kill();
  Tweens::KillAll(GetNode());
  return Tweens::Fade(*_group, 0, seconds).SetUnscaled();
}

void TutorBubble::LateUpdate() {
  if (!_shown || _slide.IsActive()) return;
  // Once placed, it looks again now and then: what it must not cover may come in or move.
  const double now = Time::UnscaledNow();
  if (!_placing && now < _nextLook) return;
  _nextLook = now + LookAgainSeconds;
  const Canvas* canvas = GetNode().GetComponentInParent<Canvas>();
  if (!canvas) return;
  const Rect screen = canvas->GetNode().RequireComponent<RectTransform>().ScreenBounds();
  const Rect bounds = FullBounds();
  const std::vector<Rect> obstacles = Obstacles();
  const float margin = _clearMargin * screen.Size().y;
  const bool covers = std::ranges::any_of(obstacles, [&](const Rect& obstacle) { return bounds.Overlaps(obstacle); });
  // A plate just shown goes through the search even if it covers nothing; later only an overlap
  // leads there. Tall backdrops count as overlaps here, but ClearingSlide drops them and can then
  // answer 0, which moves nothing.
  if (!covers && !std::exchange(_placing, false)) return;
  _placing = false;
  const std::optional<float> slide = ClearingSlide(bounds, screen, obstacles, margin);
  if (!slide || *slide == 0) return;
  // The slide is in pixels, the anchored position in canvas units: a plate 600 pixels and 300
  // units high has 2 pixels per unit, so a slide of 60 pixels is 30 units.
  const float pixelsPerUnit = bounds.Size().y / _background->Size().y;
  const float y = _background->AnchoredPosition().y + *slide / pixelsPerUnit;
  // Placed while it has only begun to fade in, it goes there at once; later it slides.
  if (_group->Alpha < 0.5f) {
    _background->SetAnchoredPosition({_background->AnchoredPosition().x, y});
  } else {
    _slide = Tweens::AnchoredMoveY(*_background, y, _slideTime).SetUnscaled();
  }
}

Rect TutorBubble::FullBounds() const {
  const Rect now = _background->ScreenBounds();
  const float scale = GetNode().LocalScale().y;
  if (scale <= 0) return now;
  // Undoes the bubble's scale about the plate's pivot: at scale 0.8 with the pivot at 100, an
  // upper edge at 340 goes back to 100 + 240 / 0.8 = 400.
  const Vec2 pivot = now.Min + _background->Pivot() * now.Size();
  return {pivot + (now.Min - pivot) / scale, pivot + (now.Max - pivot) / scale};
}

std::vector<Rect> TutorBubble::Obstacles() const {
  std::vector<Rect> obstacles;
  for (const Canvas* canvas : Canvas::InDrawOrder()) CollectObstacles(canvas->GetNode(), obstacles);
  return obstacles;
}

// Leaves out whole branches: inactive nodes, the bubble itself and groups with alpha 0. A
// control's children are still walked, so nested controls add their own rectangles.
void TutorBubble::CollectObstacles(const Node& node, std::vector<Rect>& obstacles) const {
  if (!node.IsActive() || &node == &GetNode()) return;
  if (const auto* group = node.GetComponent<CanvasGroup>(); group && group->Alpha == 0) return;
  if (node.GetComponent<Control>() || node.GetComponent<TutorKeepClear>()) {
    if (const auto* rect = node.GetComponent<RectTransform>()) {
      const Rect bounds = rect->ScreenBounds();
      if (bounds.Size().x > 0 && bounds.Size().y > 0) obstacles.push_back(bounds);
    }
  }
  for (const auto& child : node.Children()) CollectObstacles(*child, obstacles);
}

std::optional<float> TutorBubble::ClearingSlide(Rect bounds, Rect screen, const std::vector<Rect>& obstacles,
                                                float margin) {
  std::vector<Rect> inWay;
  for (const Rect& obstacle : obstacles) {
    // A move up or down can only meet what shares some of the plate's width.
    const bool across = obstacle.Min.x < bounds.Max.x && bounds.Min.x < obstacle.Max.x;
    if (across && obstacle.Size().y <= LargestObstacle * screen.Size().y) inWay.push_back(obstacle);
  }
  // Staying put is tried first, then the places just above and just below each obstacle. For a
  // plate from 100 to 300, an obstacle from 250 to 350 and margin 10, up is 350 + 10 - 100 = 260
  // and down is 250 - 10 - 300 = -60; the shorter -60 wins if it stays on the screen and meets
  // nothing else.
  std::vector<float> slides{0};
  for (const Rect& obstacle : inWay) {
    slides.push_back(obstacle.Max.y + margin - bounds.Min.y);
    slides.push_back(obstacle.Min.y - margin - bounds.Max.y);
  }
  std::optional<float> best;
  for (const float slide : slides) {
    const Rect moved{bounds.Min + Vec2(0, slide), bounds.Max + Vec2(0, slide)};
    if (moved.Min.y < screen.Min.y || moved.Max.y > screen.Max.y) continue;
    if (std::ranges::any_of(inWay, [&](const Rect& obstacle) { return moved.Overlaps(obstacle); })) continue;
    if (!best || std::abs(slide) < std::abs(*best)) best = slide;
  }
  return best;
}

}  // namespace Kelvane::Zovavod
