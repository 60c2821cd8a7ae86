#pragma once

#include "core/common/binding_ids.hpp"
#include "core/creatives/email_popup.hpp"
#include "core/marketing/campaign_steps.hpp"
#include "core/panels/panel_interface.hpp"

namespace Kelvane::Core {

class AnalyticsService;
class CommonProfile;

/// The bonus feature of the e-mail campaign: it reports the popup's showing, and a sent address goes to the
/// marketing SDK and into the saved profile before the popup thanks the player.
class EmailProcessor final : public Object, public IBonusProcessor {
 public:
  EmailProcessor(AnalyticsService& analytics, Named<IPanelOf<EmailPopup>, Ids::EmailId> emailCreativePanel,
                 CommonProfile& commonProfile)
      : _analytics(analytics), _emailCreativePanel(emailCreativePanel), _commonProfile(commonProfile) {}

  /// The loaded popup, if there is one.
  EmailPopup* GetEmailPopup() const { return _emailCreativePanel.GetPanel(); }

  void PreprocessShow() override;
  void PostprocessHide(CampaignResult result) override;
  Task<> ProcessPurchase(CreativePanel& creativePanel, const ProductDef& productDef, const Tovrik::ICampaign& campaign,
                         CampaignResult campaignResult) override;

 private:
  Task<> Send();

  AnalyticsService& _analytics;
  IPanelOf<EmailPopup>& _emailCreativePanel;
  CommonProfile& _commonProfile;
  /// This showing has sent an address, however the runner counts its close.
  bool _sent = false;
};

}  // namespace Kelvane::Core
