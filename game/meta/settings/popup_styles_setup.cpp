/*
 * Describes the popup styles document and its enums to the type system, and answers lookups of a
 * style, a button picture and a button lettering. Styles are searched by kind in list order, and a
 * missing kind gives null. The two button lookups share one helper that falls back to green, so a
 * document that fills in green alone still serves the other colours.
 */
#include "game/meta/settings/popup_styles_setup.hpp"

#include <algorithm>

namespace Kelvane::Zovavod {
namespace {

/// The colour's entry, or else the green one's.
template <class Value>
const Value* ByColor(const OrderedMap<PopupButton, Value>& styles, PopupButton color) {
  auto found = styles.find(color);
  // With Blue missing and Green given, Blue gets the green entry. If Green is missing as well,
  // this second search also fails and the result is null.
  if (found == styles.end()) found = styles.find(PopupButton::Green);
  return found == styles.end() ? nullptr : &found->second;
}

}  // namespace

void DescribeEnum(Enum<PopupButton>& values) {
  values.Add(PopupButton::Green, "Green");
  values.Add(PopupButton::Yellow, "Yellow");
  values.Add(PopupButton::Blue, "Blue");
}

void DescribeEnum(Enum<PopupStyle>& values) {
  using enum PopupStyle;
  values.Add(Reward, "Reward");
  values.Add(BoosterHint, "BoosterHint");
  values.Add(BoosterHintAd, "BoosterHintAd");
  values.Add(BoosterShuffle, "BoosterShuffle");
  values.Add(BoosterShuffleAd, "BoosterShuffleAd");
}

void DescribeEnum(Enum<ParameterType>& values) {
  values.Add(ParameterType::None, "None");
  values.Add(ParameterType::PassedLevelNumber, "PassedLevelNumber");
}

void PopupStylesSetup::CustomTextsSettings::Describe(Type<CustomTextsSettings>& type) {
  using Self = CustomTextsSettings;
  type.Field("Reason", &Self::Reason);
  type.Field("CampaignResult", &Self::CampaignResult);
  type.Field("LevelType", &Self::LevelType);
  type.Field("TitleKey", &Self::TitleKey);
  type.Field("MessageKey", &Self::MessageKey);
}

void PopupStylesSetup::ButtonInfo::Describe(Type<ButtonInfo>& type) {
  type.Field("Color", &ButtonInfo::Color);
  type.Field("Text", &ButtonInfo::Text);
  type.Field("ParentSegment", &ButtonInfo::ParentSegment);
  // The name follows the member's lower-case spelling, unlike its neighbours, so the two should be
  // kept alike when either is edited.
  type.Field("icon", &ButtonInfo::icon);
  type.Field("CustomCallback", &ButtonInfo::CustomCallback);
}

void PopupStylesSetup::PopupStyleSource::Describe(Type<PopupStyleSource>& type) {
  using Self = PopupStyleSource;
  type.Field("_name", &Self::_name);
  type.Field("Style", &Self::Style);
  type.Field("TitleTerm", &Self::TitleTerm);
  type.Field("MessageTerm", &Self::MessageTerm);
  type.Field("HasCloseButton", &Self::HasCloseButton);
  type.Field("HasMessage", &Self::HasMessage);
  type.Field("HasNoAds", &Self::HasNoAds);
  type.Field("CustomTextsSettings", &Self::CustomTextsSettings);
  type.Field("MessageParameters", &Self::MessageParameters);
  type.Field("SettingsItems", &Self::SettingsItems);
  type.Field("ButtonsInfo", &Self::ButtonsInfo);
  type.Field("DialogHeight", &Self::DialogHeight);
}

void PopupStylesSetup::Describe(Type<PopupStylesSetup>& type) {
  type.Field("_buttonStyles", &PopupStylesSetup::_buttonStyles);
  type.Field("_textStyles", &PopupStylesSetup::_textStyles);
  type.Field("_styles", &PopupStylesSetup::_styles);
}

const PopupStylesSetup::PopupStyleSource* PopupStylesSetup::GetStyle(PopupStyle style) const {
  // Compares the Style member of each entry, so a second entry of the same kind is never reached.
  // The result points into the vector and is good only until the list changes.
  const auto found = std::ranges::find(_styles, style, &PopupStyleSource::Style);
  return found == _styles.end() ? nullptr : &*found;
}

std::string PopupStylesSetup::GetButtonSprite(PopupButton color) const {
  const Asset<Sprite>* sprite = ByColor(_buttonStyles, color);
  return sprite ? sprite->Address() : "";
}

// Falls back on its own, apart from the sprite: a colour with a picture but no text style keeps
// its picture and takes the green lettering.
std::string PopupStylesSetup::GetButtonFont(PopupButton color) const {
  const std::string* font = ByColor(_textStyles, color);
  return font ? *font : "";
}

}  // namespace Kelvane::Zovavod
