#pragma once

#include "core/marketing/campaign_result.hpp"
#include "core/panels/popup.hpp"
#include "game/popups/popup_types.hpp"

namespace Kelvane {
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {
class ILocalizer;
class NetworkService;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

/// Says that a video or an offer could not be shown. Ok asks for another try. It stays in sight under other popups.
class RewardedErrorPopup final : public Core::Popup, public IZovavodPopup {
 public:
  static void Describe(Type<RewardedErrorPopup>& type);
  void Construct(Core::NetworkService& networkService, Core::ILocalizer& localizer);

  /// `isLto` says that a limited-time offer failed, which has texts of its own.
  void SetResult(Core::CampaignResult campaignResult, bool isLto);
  static std::string GetMessageKey(Core::CampaignResult campaignResult);

  void Restore() override {}
  void TemporaryHide() override {}

 protected:
  void Initialize() override;

 private:
  void Accept();

  Ref<Button> _acceptButton;
  Ref<Text> _titleText;
  Ref<Text> _acceptBtnText;
  Ref<Text> _messageText;
  Core::CampaignResult _campaignResult = Core::CampaignResult::None;
  bool _isLto = false;
  Core::NetworkService* _networkService = nullptr;
  Core::ILocalizer* _localizer = nullptr;
};

}  // namespace Kelvane::Zovavod
