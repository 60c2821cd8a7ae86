#pragma once

#include <string>

#include "core/marketing/campaign_result.hpp"
#include "core/panels/error_panel.hpp"
#include "engine/base/date_time.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane {
class Animator;
class Button;
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {

class DailyGiftProcessor;
class ICampaignRunner;
class ILocalizer;
class NetworkService;
class NetworkTimeService;
template <class>
class IPanelOf;

/// The daily gift's button: its countdown until the gift is due, then the claim text; a tap on a due gift asks its
/// campaign, or says why it cannot, offline or while the server's time is unknown.
class DailyGiftController : public Component {
 public:
  static void Describe(Type<DailyGiftController>& type);
  void Construct(Named<DailyGiftProcessor, "daily_gift"> processor, IPanelOf<ErrorPanel>& errorPanel,
                 ICampaignRunner& campaigns, NetworkService& network, NetworkTimeService& networkTime,
                 ILocalizer& localizer);

  Task<> ClaimIfPossible();
  /// Shown only with a gift configured.
  void SetActive(bool value);
  void OnUpdate();
  Task<> ShowError(CampaignResult result);
  Task<ErrorPanel::Result> ErrorResultHandler(CampaignResult result);

  virtual std::string GetActualTitle();
  virtual std::string GetFormattedTitle();
  virtual std::string GetFormattedTimer(TimeSpan timeLeft);

 private:
  Ref<Text> _counter;
  Ref<Button> _button;
  std::string _claimKey = "button.get";
  Ref<Animator> _giftAnimator;

  DailyGiftProcessor* _processor = nullptr;
  IPanelOf<ErrorPanel>* _errorPanel = nullptr;
  ICampaignRunner* _campaigns = nullptr;
  NetworkService* _network = nullptr;
  NetworkTimeService* _networkTime = nullptr;
  ILocalizer* _localizer = nullptr;
  bool _canClaim = false;
};

}  // namespace Kelvane::Core
