#pragma once

#include <string>

#include "core/panels/popup.hpp"

namespace Kelvane {
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {

class ILocalizer;
class SocialConfig;

enum class RatePopupResult { Closed = 0, RateSuccess = 1 };
void DescribeEnum(Enum<RatePopupResult>& values);
enum class SupportPopupResult { Closed = 0, NeedSupport = 1 };
void DescribeEnum(Enum<SupportPopupResult>& values);

/// Asks the player to rate the game: the rate button answers RateSuccess, any other way out Closed. Its close buttons
/// show only after the configured delay.
class RatePopup : public PopupOf<RatePopupResult> {
 public:
  using Result = RatePopupResult;

  static void Describe(Type<RatePopup>& type);
  void Construct(ILocalizer& localizer, SocialConfig& socialConfig);

  Result GetDefaultResult() const override { return Result::Closed; }
  void OnRate() { HideWithResult(Result::RateSuccess); }

 protected:
  void Initialize() override;
  void DeInitialize() override;
  virtual void StartCloseButtonTimer();

 private:
  Task<> ShowCloseButtonsLater(float seconds, CancellationToken token);

  std::string _titleKey = "rate.review.title";
  std::string _rateButtonKey = "rate.review.rate.button";
  Ref<Button> _rateButton;
  Ref<Text> _titleLabel;
  Ref<Text> _rateLabel;
  ILocalizer* _localizer = nullptr;
  SocialConfig* _socialConfig = nullptr;
  DisposableSet _disposables;
};

/// Asks whether the player needs help: NeedSupport opens the support mail, Closed ends it.
class SupportPopup : public PopupOf<SupportPopupResult> {
 public:
  using Result = SupportPopupResult;

  static void Describe(Type<SupportPopup>& type);
  void Construct(ILocalizer& localizer) { _localizer = &localizer; }

  Result GetDefaultResult() const override { return Result::Closed; }
  Task<> OnNeedSupport() { return HideWithResultAsync(Result::NeedSupport); }

 protected:
  void Initialize() override;
  void DeInitialize() override;

 private:
  std::string _titleKey = "contact.us.title";
  std::string _supportButtonKey = "contact.us.yes.button";
  std::string _cancelButtonKey = "contact.us.no.button";
  Ref<Text> _titleLabel;
  Ref<Text> _supportButtonLabel;
  Ref<Text> _cancelButtonLabel;
  Ref<Button> _cancelButton;
  Ref<Button> _supportButton;
  ILocalizer* _localizer = nullptr;
  DisposableSet _disposables;
};

/// Tells the player the support address when no mail app took the support mail.
class ContactUsAlertPanel : public Panel {
 public:
  static void Describe(Type<ContactUsAlertPanel>& type);
  void Construct(SocialConfig& socialConfig, ILocalizer& localizer);

 protected:
  void Initialize() override;
  void DeInitialize() override;

 private:
  std::string _titleKey = "contact.us.alert.title";
  std::string _descriptionKey = "contact.us.alert.description";
  std::string _closeButtonKey = "ok";
  Ref<Text> _titleLabel;
  Ref<Text> _descriptionLabel;
  Ref<Text> _closeButtonLabel;
  SocialConfig* _socialConfig = nullptr;
  ILocalizer* _localizer = nullptr;
  DisposableSet _disposables;
};

}  // namespace Kelvane::Core
