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

  /// The rate-us flow uses the game's own rate popup, even for a player who has never accepted to rate.
  bool RateUsCustomPopup = false;
  /// "{0}" takes the app's package name.
  std::string RateUsLinkAndroid = "https://play.google.com/store/apps/details?id={0}";
  /// What the share sheet shares.
  std::string ShareLinkAndroid = "https://zovavod.kelvane.com/play";
  std::string PrivacyPolicyLinkAndroid = "https://zovavod.kelvane.com/privacy";
  std::string TermsOfUseLinkAndroid = "https://zovavod.kelvane.com/terms";
  std::string MailAddress = "support@kelvane.com";
  /// The game's page on each network.
  OrderedMap<SocialEntry, std::string> SocialPages;
};

}  // namespace Kelvane::Core
