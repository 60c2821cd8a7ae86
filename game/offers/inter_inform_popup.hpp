#pragma once

#include <string>

#include "core/panels/popup.hpp"

namespace Kelvane {
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {
class ILocalizer;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

/// The notice before an interstitial ad: a title and a message with an indicator that turns once a second from its
/// first show on.
class InterInformPopup final : public Core::Popup {
 public:
  static void Describe(Type<InterInformPopup>& type);
  void Construct(Core::ILocalizer& localizer);

 protected:
  void OnDisable() override;

 private:
  void SetTexts();
  void AnimateSpin();

  Ref<Text> _titleText;
  std::string _titleKey = "ads.warning.title";
  Ref<Text> _messageText;
  std::string _messageKey = "ads.warning.subtitle";
  Ref<Node> _spin;
  Core::ILocalizer* _localizer = nullptr;
  Disposable _disposable;
};

}  // namespace Kelvane::Zovavod
