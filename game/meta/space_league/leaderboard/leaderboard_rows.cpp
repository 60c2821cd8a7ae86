/*
 * Fills the views of the board's rows and looks up what a place is given: its medal, its rival and
 * its chest colour. A row is a template instance whose texts and pictures are set one by one,
 * while chests and rewards are added as further instances under the row's rewards root. Most
 * setters skip a part the template did not bind. The lookups at the end keep no state and work
 * from the place number alone.
 */
#include "game/meta/space_league/leaderboard/leaderboard_rows.hpp"

#include <algorithm>

#include "engine/scene/node.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "libs/utilities/geometry.hpp"

namespace Kelvane::Zovavod {

void LeaderboardChestRewardsPanelOpenButton::Describe(Type<LeaderboardChestRewardsPanelOpenButton>& type) {
  type.Bases<BaseTooltipButton>();
}

bool LeaderboardChestRewardsPanelOpenButton::AcceptsClick() const {
  // A chest scrolled partly out of the list opens nothing.
  const Ref<RectTransform> pin = PinPoint();
  // Without a list rectangle there is nothing to be cut off by, so the click is accepted. With
  // one, the pin must exist and lie wholly inside the list on the screen; a missing pin refuses
  // the click.
  return !_rect || (pin && Utilities::FullyContains(_rect->ScreenBounds(), pin->ScreenBounds()));
}

void LeaderboardChestImage::Describe(Type<LeaderboardChestImage>& type) {
  type.Bases<Component>();
  type.Field("_image", &LeaderboardChestImage::_image);
}

void LeaderboardChestImage::SetImage(const std::string& sprite) {
  if (_image && !sprite.empty()) _image->SetSprite(sprite);
}

void LeaderboardRewardImage::Describe(Type<LeaderboardRewardImage>& type) {
  // The picture field is registered by the base, so only the count's text is added here.
  type.Bases<LeaderboardChestImage>();
  type.Field("_text", &LeaderboardRewardImage::_text);
}

void LeaderboardRewardImage::SetCount(int count) {
  if (_text) _text->SetText(fmt::format("x{}", count));
}

void LeaderboardPopupItem::Describe(Type<LeaderboardPopupItem>& type) {
  using Self = LeaderboardPopupItem;
  type.Bases<Component>();
  type.Field("_placeText", &Self::_placeText);
  type.Field("_placeImage", &Self::_placeImage);
  type.Field("_nameText", &Self::_nameText);
  type.Field("_pictureImage", &Self::_pictureImage);
  type.Field("_chestTemplate", &Self::_chestTemplate);
  type.Field("_rewardTemplate", &Self::_rewardTemplate);
  type.Field("_rewardsRoot", &Self::_rewardsRoot);
  type.Field("_pointsText", &Self::_pointsText);
}

void LeaderboardPopupItem::SetPlaceNumber(int place) { _placeText->SetText(fmt::format("{}", place)); }

void LeaderboardPopupItem::SetPointCount(int points) { _pointsText->SetText(fmt::format("{}", points)); }

void LeaderboardPopupItem::SetPlaceImage(const std::string& sprite) {
  // Leaving before anything changes keeps the number visible on a row that has no medal sprite or
  // no image to show it in.
  if (sprite.empty() || !_placeImage) return;
  _placeImage->SetSprite(sprite);
  _placeImage->GetNode().SetActive(true);
  // The medal carries the number.
  _placeText->GetNode().SetActive(false);
}

void LeaderboardPopupItem::SetRival(const std::string& name, const std::string& picture) {
  if (_nameText) _nameText->SetText(name);
  if (_pictureImage && !picture.empty()) _pictureImage->SetSprite(picture);
}

void LeaderboardPopupItem::AddChestData(const std::string& sprite) {
  // Each call adds one more instance and none is removed, so a second call for the same chest
  // would show it twice.
  Node& chest = Instantiate(*_chestTemplate, *_rewardsRoot);
  if (const Ref<LeaderboardChestImage> view = chest.GetComponent<LeaderboardChestImage>()) view->SetImage(sprite);
}

void LeaderboardPopupItem::AddRewardData(const std::string& sprite, int count) {
  Node& reward = Instantiate(*_rewardTemplate, *_rewardsRoot);
  if (const Ref<LeaderboardRewardImage> view = reward.GetComponent<LeaderboardRewardImage>()) {
    view->SetImage(sprite);
    view->SetCount(count);
  }
}

void LeaderboardPopupMarkedItem::Describe(Type<LeaderboardPopupMarkedItem>& type) {
  type.Bases<LeaderboardPopupItem>();
  type.Field("_youText", &LeaderboardPopupMarkedItem::_youText);
}

void LeaderboardPopupMarkedItem::SetYouText(const std::string& text) {
  if (_youText) _youText->SetText(text);
}

void LeaderboardTopItemData::Describe(Type<LeaderboardTopItemData>& type) {
  type.Field("Place", &LeaderboardTopItemData::Place);
  type.Field("PlaceImage", &LeaderboardTopItemData::PlaceImage);
  type.Field("ChestColor", &LeaderboardTopItemData::ChestColor);
}

void LeaderboardImagesContainer::Describe(Type<LeaderboardImagesContainer>& type) {
  type.Field("TopItems", &LeaderboardImagesContainer::TopItems);
}

const LeaderboardTopItemData* LeaderboardImagesContainer::GetDataByPlace(int place) const {
  // Entries are searched in list order, so of two with the same place the first wins. The result
  // points into TopItems and holds only while that list is unchanged.
  const auto found = std::ranges::find(TopItems, place, &LeaderboardTopItemData::Place);
  return found == TopItems.end() ? nullptr : &*found;
}

void LeaderboardRival::Describe(Type<LeaderboardRival>& type) {
  type.Field("Name", &LeaderboardRival::Name);
  type.Field("Picture", &LeaderboardRival::Picture);
}

const LeaderboardRival* RivalOfPlace(const std::vector<LeaderboardRival>& rivals, int place) {
  if (rivals.empty() || place < 1) return nullptr;
  // Place 1 is index 0, and the remainder wraps the rest: with 3 rivals, place 3 gives index 2 and
  // place 4 gives index 0 again. The check above keeps the division from a zero size and the index
  // from going negative.
  return &rivals[static_cast<size_t>(place - 1) % rivals.size()];
}

ChestColor ChestColorOfPlace(int place) {
  using enum ChestColor;
  constexpr ChestColor ByPlace[] = {Red, Green, Violet, Yellow, Grey, Brown};
  // The bound 6 has to match the length of the table. Place 6 reads index 5, brown, while 0 and 7
  // both fall through to blue.
  return place >= 1 && place <= 6 ? ByPlace[place - 1] : Blue;
}

}  // namespace Kelvane::Zovavod
