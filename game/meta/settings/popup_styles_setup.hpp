#pragma once

#include <string>
#include <vector>

#include "core/marketing/campaign_result.hpp"
#include "game/data/levels/level_info.hpp"
#include "game/data/levels/level_lost_reason.hpp"
#include "game/data/rewards/bonus_type.hpp"
#include "game/meta/settings/settings_types.hpp"

namespace Kelvane::Zovavod {

enum class PopupButton { Green = 0, Yellow = 1, Blue = 2 };
void DescribeEnum(Enum<PopupButton>& values);

enum class PopupStyle { Reward = 1, BoosterHint = 6, BoosterHintAd = 7, BoosterShuffle = 8, BoosterShuffleAd = 9 };
void DescribeEnum(Enum<PopupStyle>& values);
/// The booster popup's style of a booster: the shuffle's own, and the hint's for every other kind.
constexpr PopupStyle ToPopupStyle(BonusType type) {
  return type == BonusType::Shuffle ? PopupStyle::BoosterShuffle : PopupStyle::BoosterHint;
}

/// A value that a style's message is formatted with.
enum class ParameterType { None = 0, PassedLevelNumber = 1 };
void DescribeEnum(Enum<ParameterType>& values);

/// The look of popups of the farm: their texts, buttons and settings rows, and the picture and lettering of each
/// button colour. A document for designers; a popup that lays itself out from it reads it through the lookups.
class PopupStylesSetup {
 public:
  /// A title and message in place of the style's own, for one loss, campaign outcome or kind of level.
  struct CustomTextsSettings {
    static void Describe(Type<CustomTextsSettings>& type);

    LevelLostReason Reason = LevelLostReason::None;
    Core::CampaignResult CampaignResult = Core::CampaignResult::None;
    Zovavod::LevelType LevelType = Zovavod::LevelType::Standard;
    std::string TitleKey;
    std::string MessageKey;
  };

  struct ButtonInfo {
    static void Describe(Type<ButtonInfo>& type);

    PopupButton Color = PopupButton::Green;
    /// A text key.
    std::string Text;
    int ParentSegment = 0;
    Asset<Sprite> icon;
    bool CustomCallback = false;
  };

  struct PopupStyleSource {
    static void Describe(Type<PopupStyleSource>& type);

    /// A copy of the style's settings rows.
    std::vector<SettingsInfo> GetSettingsItems() const { return SettingsItems; }

    std::string _name;
    PopupStyle Style = PopupStyle::Reward;
    std::string TitleTerm;
    std::string MessageTerm;
    bool HasCloseButton = false;
    bool HasMessage = true;
    bool HasNoAds = false;
    std::vector<PopupStylesSetup::CustomTextsSettings> CustomTextsSettings;
    std::vector<ParameterType> MessageParameters;
    std::vector<SettingsInfo> SettingsItems;
    std::vector<ButtonInfo> ButtonsInfo;
    int DialogHeight = 3;
  };

  static void Describe(Type<PopupStylesSetup>& type);

  /// The first style of that kind, or null.
  const PopupStyleSource* GetStyle(PopupStyle style) const;
  /// That of the colour, or else the green one's; empty when neither is given.
  std::string GetButtonSprite(PopupButton color) const;
  /// A text style of the theme, found as the sprite is.
  std::string GetButtonFont(PopupButton color) const;

 private:
  OrderedMap<PopupButton, Asset<Sprite>> _buttonStyles;
  OrderedMap<PopupButton, std::string> _textStyles;
  std::vector<PopupStyleSource> _styles;
};

}  // namespace Kelvane::Zovavod
