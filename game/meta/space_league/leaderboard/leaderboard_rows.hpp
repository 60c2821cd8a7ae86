#pragma once

#include <string>
#include <vector>

#include "engine/assets/assets.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/template.hpp"
#include "game/data/rewards/reward_records.hpp"
#include "game/popups/chest_tooltip/chest_rewards_tooltip.hpp"

namespace Kelvane {
class Image;
class Text;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

/// A chest on a row of the board, or in the results.
class LeaderboardChestImage : public Component {
 public:
  static void Describe(Type<LeaderboardChestImage>& type);

  /// An empty sprite leaves the picture as it is.
  void SetImage(const std::string& sprite);

 private:
  Ref<Image> _image;
};

/// A reward and its count.
class LeaderboardRewardImage final : public LeaderboardChestImage {
 public:
  static void Describe(Type<LeaderboardRewardImage>& type);

  /// "x{0}".
  void SetCount(int count);

 private:
  Ref<Text> _text;
};

/// One row of the board: the place, the rival who holds it, the points it takes and what it pays.
class LeaderboardPopupItem : public Component {
 public:
  static void Describe(Type<LeaderboardPopupItem>& type);

  void SetPlaceNumber(int place);
  void SetPointCount(int points);
  /// The medal of a top place, in place of its number.
  void SetPlaceImage(const std::string& sprite);
  void SetRival(const std::string& name, const std::string& picture);
  void AddChestData(const std::string& sprite);
  void AddRewardData(const std::string& sprite, int count);

 private:
  Ref<Text> _placeText;
  Ref<Image> _placeImage;
  Ref<Text> _nameText;
  Ref<Image> _pictureImage;
  Asset<Template> _chestTemplate;
  Asset<Template> _rewardTemplate;
  Ref<Node> _rewardsRoot;
  Ref<Text> _pointsText;
};

/// The player's row.
class LeaderboardPopupMarkedItem final : public LeaderboardPopupItem {
 public:
  static void Describe(Type<LeaderboardPopupMarkedItem>& type);

  void SetYouText(const std::string& text);

 private:
  Ref<Text> _youText;
};

/// The button over a row's chest that shows what it holds.
/// A chest of the board's rows: it opens its tooltip only while it is shown whole in the board's list.
class LeaderboardChestRewardsPanelOpenButton final : public BaseTooltipButton {
 public:
  static void Describe(Type<LeaderboardChestRewardsPanelOpenButton>& type);
  /// The rectangle of the list that shows the rows.
  void InitializeLeaderboardRect(RectTransform& rect) { _rect = Ref<RectTransform>(&rect); }

 protected:
  bool AcceptsClick() const override;

 private:
  Ref<RectTransform> _rect;
};

/// The medal and the chest colour of a top place.
struct LeaderboardTopItemData {
  static void Describe(Type<LeaderboardTopItemData>& type);

  int Place = 0;
  std::string PlaceImage;
  ChestColor ChestColor = ChestColor::Blue;
};

struct LeaderboardImagesContainer {
  static void Describe(Type<LeaderboardImagesContainer>& type);

  /// The first entry of the place; null when it has none.
  const LeaderboardTopItemData* GetDataByPlace(int place) const;

  std::vector<LeaderboardTopItemData> TopItems;
};

/// A rival of the board: a name and a picture.
struct LeaderboardRival {
  static void Describe(Type<LeaderboardRival>& type);

  std::string Name;
  std::string Picture;
};

/// The rivals who hold the places, the first for place 1; the list starts over past its end. Empty for a place below 1
/// or an empty list.
const LeaderboardRival* RivalOfPlace(const std::vector<LeaderboardRival>& rivals, int place);

/// The colour of the chest that a place wins: red, green, violet, yellow, grey and brown for the first six, else blue.
ChestColor ChestColorOfPlace(int place);

}  // namespace Kelvane::Zovavod
