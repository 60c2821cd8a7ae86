#pragma once

#include <string>

#include "core/social/social_config.hpp"
#include "engine/assets/assets.hpp"
#include "engine/base/ordered_map.hpp"
#include "engine/describe/enum_info.hpp"
#include "engine/render/sprite.hpp"

namespace Kelvane::Zovavod {

/// The rows of the settings page. 4 is not used; `NoAds` does nothing here.
enum class SettingsEntry {
  Music = 0,
  Sound = 1,
  Vibration = 2,
  Documents = 3,
  NoAds = 5,
  ContactUs = 6,
  ShareApp = 7,
  Consent = 8,
  Rate = 9
};
void DescribeEnum(Enum<SettingsEntry>& values);

/// How a row looks: an on/off switch, or a plain button.
enum class SettingsType { Switch = 0, Link = 1, Spot = 2 };
void DescribeEnum(Enum<SettingsType>& values);

/// A row's icon, title and kind.
struct SettingsInfo {
  static void Describe(Kelvane::Type<SettingsInfo>& type);

  Asset<Sprite> Icon;
  /// A text key.
  std::string Title;
  SettingsType Type = SettingsType::Switch;
};

/// Where a social button leads.
struct SocialInfo {
  static void Describe(Kelvane::Type<SocialInfo>& type);

  std::string Link;
};

/// What the settings page says on each row, as a document: `meta/SettingsPopupSetup`.
struct SettingsPopupSetup {
  static void Describe(Kelvane::Type<SettingsPopupSetup>& type);

  /// A text key.
  std::string Title;
  /// Spelled so in the documents.
  OrderedMap<SettingsEntry, SettingsInfo> SettintsSections;
  OrderedMap<Core::SocialEntry, SocialInfo> SocialButtons;
  /// A text key.
  std::string SocialButtonsTitle;
};

}  // namespace Kelvane::Zovavod
