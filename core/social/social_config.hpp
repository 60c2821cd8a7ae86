#pragma once

#include <string>

#include "core/config/config_section.hpp"
#include "engine/base/ordered_map.hpp"
#include "engine/describe/enum_info.hpp"

namespace Kelvane::Core {

/// The networks on which the game has a page.
enum class SocialEntry { Facebook = 0, Instagram = 1, YouTube = 2, TikTok = 3, Twitter = 4 };
void DescribeEnum(Enum<SocialEntry>& values);

/// Where the game sends the player outside itself: its pages, its support mailbox and its store page.
class SocialConfig final : public ConfigSection {
 public:
  static void Describe(Type<SocialConfig>& type);
  std::string Name() const override { return "Social"; }

  /// A player who closes the rate popup without rating is offered the support popup.
  bool RateUsSupportEnabled = true;
  /// The rate-us flow uses the game's own rate popup, even for a player who has never accepted to rate.
  bool RateUsCustomPopup = false;
  /// Seconds before the rate popup shows its close button.
  float RateUsCloseShowDelay = 3;
  /// "{0}" takes the app's package name.
  std::string RateUsLinkAndroid = "market://details?id={0}";
  /// "{0}" takes `RateUsIdIOS`.
  std::string RateUsLinkIOS = "itms-apps://itunes.apple.com/app/id{0}?action=write-review";
  std::string RateUsIdIOS = "0000000000";
  /// The store page that the desktop editor opens in place of the phone's store.
  std::string RateUsLinkEditor = "https://zovavod.kelvane.com/rate";
  /// What the share sheet shares.
  std::string ShareLinkAndroid = "https://zovavod.kelvane.com/play";
  std::string ShareLinkIOS = "https://zovavod.kelvane.com/play";
  /// A text key for sharing that the game does not read.
  std::string ShareTextTerm;
  std::string PrivacyPolicyLinkAndroid = "https://zovavod.kelvane.com/privacy";
  std::string PrivacyPolicyLinkIOS = "https://zovavod.kelvane.com/privacy";
  std::string TermsOfUseLinkAndroid = "https://zovavod.kelvane.com/terms";
  std::string TermsOfUseLinkIOS = "https://zovavod.kelvane.com/terms";
  std::string MailAddress = "support@kelvane.com";
};

}  // namespace Kelvane::Core
