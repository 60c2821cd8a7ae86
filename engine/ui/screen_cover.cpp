/*
 * Keeps the enabled covers in a roster and asks those of a canvas whether they hide the screen.
 */
#include "engine/ui/screen_cover.hpp"

#include <algorithm>

#include "engine/scene/node.hpp"
#include "engine/scene/roster.hpp"
#include "engine/ui/canvas.hpp"

namespace Kelvane {

bool ScreenCover::AnyIn(const Canvas& canvas) {
  return std::ranges::any_of(Roster<ScreenCover>::All(), [&](const ScreenCover* cover) {
    const Node& node = cover->GetNode();
    // By the default test, a cover fading at 0.9 does not count.
    return node.GetComponentInParent<Canvas>() == &canvas && cover->CoversAt(BrushOf(node).Tint.A);
  });
}

void ScreenCover::OnEnable() { Roster<ScreenCover>::Join(*this); }

void ScreenCover::OnDisable() { Roster<ScreenCover>::Leave(*this); }

}  // namespace Kelvane
