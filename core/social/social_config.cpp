/*
 * Registers the names by which the social settings and networks are known outside the code, along
 * with the limits and remote keys of some settings.
 */
#include "core/social/social_config.hpp"

namespace Kelvane::Core {

// A network added to the enum needs a line here too, or it has no name.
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
  // The three settings of the rate popup's behaviour carry a remote key, which differs from the
  // field's name. The links, the store id, the share term and the mail address have none.
  type.Field("RateUsSupportEnabled", &Self::RateUsSupportEnabled).Remote("rate_support_enabled");
  type.Field("RateUsCustomPopup", &Self::RateUsCustomPopup).Remote("custom_rate_popup");
  // The delay is a number of seconds, and its range starts at 0, which stands for no wait.
  type.Field("RateUsCloseShowDelay", &Self::RateUsCloseShowDelay)
      .Range(0, MostSettingSeconds)
      .Remote("rate_close_delay");
  type.Field("RateUsLinkAndroid", &Self::RateUsLinkAndroid);
  type.Field("RateUsLinkIOS", &Self::RateUsLinkIOS);
  type.Field("RateUsIdIOS", &Self::RateUsIdIOS);
  type.Field("RateUsLinkEditor", &Self::RateUsLinkEditor);
  type.Field("ShareLinkAndroid", &Self::ShareLinkAndroid);
  type.Field("ShareLinkIOS", &Self::ShareLinkIOS);
  type.Field("ShareTextTerm", &Self::ShareTextTerm);
  type.Field("PrivacyPolicyLinkAndroid", &Self::PrivacyPolicyLinkAndroid);
  type.Field("PrivacyPolicyLinkIOS", &Self::PrivacyPolicyLinkIOS);
  type.Field("TermsOfUseLinkAndroid", &Self::TermsOfUseLinkAndroid);
  type.Field("TermsOfUseLinkIOS", &Self::TermsOfUseLinkIOS);
  type.Field("MailAddress", &Self::MailAddress);
}

}  // namespace Kelvane::Core
