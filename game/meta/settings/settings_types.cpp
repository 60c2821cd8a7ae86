/*
 * Gives the settings enums and structs the text names under which the engine's describe layer
 * knows their values and fields. The strings stand apart from the C++ identifiers, so renaming a
 * member does not rename its field. An enum value that is added to the header needs its own line
 * here to have a name.
 */
#include "game/meta/settings/settings_types.hpp"

namespace Kelvane::Zovavod {

void DescribeEnum(Enum<SettingsEntry>& values) {
  using enum SettingsEntry;
  values.Add(Music, "Music");
  values.Add(Sound, "Sound");
  values.Add(Vibration, "Vibration");
  values.Add(Documents, "Documents");
  values.Add(NoAds, "NoAds");
  values.Add(ContactUs, "ContactUs");
  values.Add(ShareApp, "ShareApp");
  values.Add(Consent, "Consent");
  values.Add(Rate, "Rate");
}

void DescribeEnum(Enum<SettingsType>& values) {
  values.Add(SettingsType::Switch, "Switch");
  values.Add(SettingsType::Link, "Link");
  values.Add(SettingsType::Spot, "Spot");
}

// `Icon`, `Title` and `Type` describe one row; the row they belong to is the key in the popup's
// map.
void SettingsInfo::Describe(Kelvane::Type<SettingsInfo>& type) {
  type.Field("Icon", &SettingsInfo::Icon);
  type.Field("Title", &SettingsInfo::Title);
  type.Field("Type", &SettingsInfo::Type);
}

void SocialInfo::Describe(Kelvane::Type<SocialInfo>& type) { type.Field("Link", &SocialInfo::Link); }

void SettingsPopupSetup::Describe(Kelvane::Type<SettingsPopupSetup>& type) {
  type.Field("Title", &SettingsPopupSetup::Title);
  type.Field("SettintsSections", &SettingsPopupSetup::SettintsSections);
  type.Field("SocialButtons", &SettingsPopupSetup::SocialButtons);
  type.Field("SocialButtonsTitle", &SettingsPopupSetup::SocialButtonsTitle);
}

}  // namespace Kelvane::Zovavod
