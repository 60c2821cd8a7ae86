#include "core/social/social_config.hpp"

namespace Kelvane::Core {

void DescribeEnum(Enum<SocialEntry>& values) {
  values.Add(SocialEntry::Facebook, "Facebook");
  values.Add(SocialEntry::Instagram, "Instagram");
  values.Add(SocialEntry::YouTube, "YouTube");
  values.Add(SocialEntry::TikTok, "TikTok");
  values.Add(SocialEntry::Twitter, "Twitter");
}

void SocialConfig::Describe(Type<SocialConfig>& type) {
  using Self = SocialConfig;
  type.Bases<ConfigSection>();
  type.Field("RateUsCustomPopup", &Self::RateUsCustomPopup).Remote("custom_rate_popup");
  type.Field("RateUsLinkAndroid", &Self::RateUsLinkAndroid);
  type.Field("ShareLinkAndroid", &Self::ShareLinkAndroid);
  type.Field("PrivacyPolicyLinkAndroid", &Self::PrivacyPolicyLinkAndroid);
  type.Field("TermsOfUseLinkAndroid", &Self::TermsOfUseLinkAndroid);
  type.Field("MailAddress", &Self::MailAddress);
  type.Field("SocialPages", &Self::SocialPages);
}

}  // namespace Kelvane::Core
