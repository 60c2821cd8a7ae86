/*
 * Fits interface nodes to the screen at hand: one component sizes itself from a parent rectangle,
 * one sets an image's vertical tiling, and one picks a setting by aspect ratio. The picking
 * happens once, in Start, which hands the match to the subclass's Apply, while the sizing can
 * repeat on every update.
 */
#include "game/ui/layout/screen_adaptation.hpp"

#include <algorithm>

#include "engine/host/screen.hpp"
#include "engine/ui/graphics/image.hpp"

namespace Kelvane::Zovavod {

void ExpandWidthToMaxLayout::Describe(Type<ExpandWidthToMaxLayout>& type) {
  type.Bases<Component>();
  type.Field("_parentRect", &ExpandWidthToMaxLayout::_parentRect);
  type.Field("_maxWidth", &ExpandWidthToMaxLayout::_maxWidth);
  type.Field("_needUpdate", &ExpandWidthToMaxLayout::_needUpdate);
}

void ExpandWidthToMaxLayout::Update() {
  if (_needUpdate) ForceReSize();
}

void ExpandWidthToMaxLayout::ForceReSize() {
  const RectTransform& parent = _parentRect ? *_parentRect : GetNode().Parent()->RequireComponent<RectTransform>();
  RebuildLayout(parent.GetNode());
  const Vec2 room = parent.Size();
  // With a limit of 1000, a parent of 1200 by 300 gives 1000 by 600, and one of 800 by 300 is
  // copied as it is.
  GetNode().RequireComponent<RectTransform>().SetSize(room.x > _maxWidth ? Vec2(_maxWidth, 2 * room.y) : room);
}

void RawImageTileToHeightMatcher::Describe(Type<RawImageTileToHeightMatcher>& type) {
  type.Bases<Component>();
  type.Field("_rectTransform", &RawImageTileToHeightMatcher::_rectTransform);
  type.Field("_rawImage", &RawImageTileToHeightMatcher::_rawImage);
}

void RawImageTileToHeightMatcher::Recalculate() {
  // A rectangle 512 high and a picture 128 high give 4 repeats. With no picture the tiling stays
  // as it was.
  if (const Texture* picture = _rawImage->Picture())
    _rawImage->Tiles.y = _rectTransform->Size().y / static_cast<float>(picture->Size().y);
}

void ResolutionSettings::Describe(Type<ResolutionSettings>& type) {
  type.Field("_minAspectRatio", &ResolutionSettings::MinAspectRatio);
  type.Field("_maxAspectRatio", &ResolutionSettings::MaxAspectRatio);
  type.Field("_scale", &ResolutionSettings::Scale);
  type.Field("_shift", &ResolutionSettings::Shift);
}

bool ResolutionSettings::Matches(float aspectRatio) const {
  // Raising the height to at least 1 lets an unset 0 by 0 pair give ratio 0 instead of dividing by
  // zero.
  const auto ratioOf = [](IVec2 size) { return static_cast<float>(size.x) / static_cast<float>(std::max(size.y, 1)); };
  // Both ends count: 9 by 16 up to 3 by 4 spans 0.5625 to 0.75, so 0.6 matches.
  return ratioOf(MinAspectRatio) <= aspectRatio && aspectRatio <= ratioOf(MaxAspectRatio);
}

void ChangeUIByResolution::Describe(Type<ChangeUIByResolution>& type) {
  type.Bases<Component>();
  type.Field("_shiftSettings", &ChangeUIByResolution::_shiftSettings);
}

void ChangeUIByResolution::Start() {
  // Where ranges overlap, the earlier entry wins. With no match the node is left untouched.
  const auto match = std::ranges::find_if(
      _shiftSettings, [](const ResolutionSettings& settings) { return settings.Matches(Screen::Aspect()); });
  if (match != _shiftSettings.end()) Apply(*match);
}

}  // namespace Kelvane::Zovavod
