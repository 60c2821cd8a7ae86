#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.hpp"

namespace Kelvane {

class Node;

/// The interface as a player sees it, for drivers and tests. Rectangles are pixels from the bottom left.
namespace Inspection {

struct Widget {
  std::string Path;
  /// Without tags. A button has that of its first label.
  std::string Text;
  Rect Bounds;
  bool Tappable = false;
  bool Overflows = false;
};

/// Active, in a canvas that is drawn, not faded out, and on the screen.
bool IsVisible(const Node& node);
/// The front one of the visible nodes with that name; "A/B" is a B anywhere under an A.
Node* FindVisible(std::string_view path);
Rect BoundsOf(const Node& node);
bool IsControl(const Node& node);
/// A control that would act on a tap at its centre.
bool IsTappable(const Node& node);
/// Every visible label and control.
std::vector<Widget> Widgets();

}  // namespace Inspection

}  // namespace Kelvane
