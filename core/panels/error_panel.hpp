/*
 * Declares an error popup that can be shown by error type or with a model of its own. The
 * overloads taking a type look up a prepared model and pass it to the overload taking a model, so
 * both routes end with the same stored Model. A caller can wait for the result, wait for the
 * hiding alone, or not wait at all.
 */
#pragma once

#include <string>
#include <vector>

#include "core/panels/popup.hpp"

namespace Kelvane {
class Text;
}  // namespace Kelvane

namespace Kelvane::Utilities {
class TransformShaker;
}  // namespace Kelvane::Utilities

namespace Kelvane::Core {

class ILocalizer;
class NetworkService;

// Declared outside the panel because the base class takes it as a template argument, before the
// panel's own members exist. Closed comes first, so a value-initialised result reads as Closed.
enum class ErrorPanelResult { Closed, Retry };

/// The app's error popup. While the device is offline, one for a missing connection shakes instead of retrying.
class ErrorPanel : public PopupOf<ErrorPanelResult> {
 public:
  using Result = ErrorPanelResult;
  enum class ErrorType { NoInternet, Failed };

  /// A key that has no translation is shown as it is.
  struct ErrorModel {
    // The qualified name is needed because the field called Type hides the template of that name
    // inside this struct.
    static void Describe(Kelvane::Type<ErrorModel>& type);

    // The order of the fields matters: _errors fills them by position.
    ErrorType Type = ErrorType::NoInternet;
    std::string TitleKey;
    std::string DescriptionKey;
    bool ActionButtonEnabled = false;
    std::string ActionButtonKey;
    bool CloseButtonEnabled = true;
  };

  // These are localisation keys, not texts; Initialize looks them up when the popup is shown.
  static constexpr const char* SomethingWentWrongKey = "something.went.wrong";
  static constexpr const char* NoInternetKey = "no.internet";
  static constexpr const char* BonusLinkNotUsedKey = "popup.bonus.link.not.used";
  static constexpr const char* BonusNotAvailableKey = "popup.bonus.not.available";
  static constexpr const char* BonusAlreadyClaimedKey = "popup.bonus.already.claimed";

  static void Describe(Type<ErrorPanel>& type);
  void Construct(NetworkService& network, ILocalizer& localizer);

  Task<Result> ShowAndWaitForResult(ErrorType type) { return ShowAndWaitForResult(ModelOf(type)); }
  Task<Result> ShowAndWaitForResult(ErrorModel model);
  Task<> ShowAndWaitForHideAsync(ErrorType type) { return ShowAndWaitForHideAsync(ModelOf(type)); }
  Task<> ShowAndWaitForHideAsync(ErrorModel model);
  void Show(ErrorType type) { Show(ModelOf(type)); }
  // Starts the showing and drops the task, so the caller learns neither when the popup closes nor
  // whether the player chose to retry.
  void Show(ErrorModel model) { ShowAndWaitForHideAsync(std::move(model)).Forget(); }

  void SetTitleText(std::string text);
  void SetDescriptionText(std::string text);
  void SetActionButtonText(std::string text);
  // Dereferences the reference, so the button must be bound before this is called.
  Button& GetActionButton() const { return *_actionButton; }

  // Applies until a caller passes a model: the default title, a general description, no action
  // button and visible close buttons.
  ErrorModel Model{.DescriptionKey = SomethingWentWrongKey};

 protected:
  void Initialize() override;
  // A derived panel can give the button another meaning, but has to hide the popup itself if the
  // click is meant to end it.
  virtual void OnAction();

 private:
  ErrorModel ModelOf(ErrorType type) const;

  std::string _defaultTitleKey = "oops";
  Ref<Text> _titleLabel;
  Ref<Text> _descriptionLabel;
  Ref<Text> _actionButtonLabel;
  Ref<Button> _actionButton;
  Ref<Utilities::TransformShaker> _shaker;
  /// Takes the place of the usual picture while the trouble is the connection.
  Ref<Node> _noInternetPicture;
  Ref<Node> _failedPicture;
  // Both entries leave out the last field, so their close buttons stay enabled. The empty title of
  // the second one makes Initialize use _defaultTitleKey.
  std::vector<ErrorModel> _errors{{ErrorType::Failed, SomethingWentWrongKey, SomethingWentWrongKey, true, "retry"},
                                  {ErrorType::NoInternet, "", NoInternetKey, true, "retry"}};
  // Both pointers are null until Construct runs, and Initialize and OnAction use them without a
  // test, so Construct must come before the first showing.
  NetworkService* _network = nullptr;
  ILocalizer* _localizer = nullptr;
};

void DescribeEnum(Enum<ErrorPanel::ErrorType>& values);

}  // namespace Kelvane::Core
