/*
 * Declares the functions that build tweens for a component's position, size, layout shares,
 * opacity and colour, each taking the value to end at and a duration in seconds.
 */
#pragma once

#include "engine/animation/tweens.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphics/graphic.hpp"
#include "engine/ui/layout/layout_group.hpp"

/// The tweens of interface components, each tied to its component's node.
namespace Kelvane::Tweens {

// `x` is the anchored position to arrive at, not a distance to travel.
Tween AnchoredMoveX(RectTransform& rect, float x, float seconds);
Tween AnchoredMoveY(RectTransform& rect, float y, float seconds);
Tween Width(RectTransform& rect, float width, float seconds);
Tween Height(RectTransform& rect, float height, float seconds);
Tween Flexible(LayoutElement& element, Vec2 shares, float seconds);
Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Tint(Graphic& graphic, Color tint, float seconds);

}  // namespace Kelvane::Tweens
