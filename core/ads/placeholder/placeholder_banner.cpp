#include "core/ads/placeholder/placeholder_banner.hpp"

#include "engine/host/screen.hpp"
#include "engine/ui/canvas_element.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Kelvane::Core {

void PlaceholderBanner::Describe(Type<PlaceholderBanner>& type) {
  type.Bases<Panel>();
  type.Field("_strip", &PlaceholderBanner::_strip);
}

void PlaceholderBanner::SetHeight(float pixels) {
  _height = pixels;
  if (!_strip) return;
  const float screenHeight = static_cast<float>(std::max(Screen::Size().y, 1));
  const float bottom = Screen::SafeArea().Min.y / screenHeight;
  _strip->SetAnchors({0, bottom}, {1, (Screen::SafeArea().Min.y + pixels) / screenHeight});
  RebuildLayout(GetNode());
}

}  // namespace Kelvane::Core
