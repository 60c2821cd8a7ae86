/*
 * Fills the error popup from a model and turns the player's click into a result. Each way of
 * showing it stores the model first and then hands over to the base class; Initialize reads that
 * stored model to set texts, pictures and buttons. A click on the action button either ends the
 * popup with a retry or, while a missing connection persists, leaves it open.
 */
#include "core/panels/error_panel.hpp"

#include <algorithm>

#include "core/localization/localizer.hpp"
#include "core/network/network_service.hpp"
#include "engine/base/log.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/text.hpp"
#include "libs/utilities/widgets/transform_shaker.hpp"

namespace Kelvane::Core {

void DescribeEnum(Enum<ErrorPanel::ErrorType>& values) {
  values.Add(ErrorPanel::ErrorType::NoInternet, "NoInternet").Add(ErrorPanel::ErrorType::Failed, "Failed");
}

void ErrorPanel::ErrorModel::Describe(Kelvane::Type<ErrorModel>& type) {
  type.Field("Type", &ErrorModel::Type);
  type.Field("TitleKey", &ErrorModel::TitleKey);
  type.Field("DescriptionKey", &ErrorModel::DescriptionKey);
  type.Field("ActionButtonEnabled", &ErrorModel::ActionButtonEnabled);
  type.Field("ActionButtonKey", &ErrorModel::ActionButtonKey);
  type.Field("CloseButtonEnabled", &ErrorModel::CloseButtonEnabled);
}

void ErrorPanel::Describe(Type<ErrorPanel>& type) {
  type.Bases<PopupBase>();
  type.Field("_defaultTitleKey", &ErrorPanel::_defaultTitleKey);
  type.Field("_titleLabel", &ErrorPanel::_titleLabel);
  type.Field("_descriptionLabel", &ErrorPanel::_descriptionLabel);
  type.Field("_actionButtonLabel", &ErrorPanel::_actionButtonLabel);
  type.Field("_actionButton", &ErrorPanel::_actionButton);
  type.Field("_shaker", &ErrorPanel::_shaker);
  type.Field("_noInternetPicture", &ErrorPanel::_noInternetPicture);
  type.Field("_failedPicture", &ErrorPanel::_failedPicture);
  type.Field("_errors", &ErrorPanel::_errors);
}

void ErrorPanel::Construct(NetworkService& network, ILocalizer& localizer) {
  _network = &network;
  _localizer = &localizer;
}

Task<ErrorPanel::Result> ErrorPanel::ShowAndWaitForResult(ErrorModel model) {
  // Stored before the base call, because Initialize takes everything it shows from Model.
  Model = std::move(model);
  // The overloads declared in this class hide the inherited function of the same name, so the base
  // has to be named.
  return PopupOf::ShowAndWaitForResult();
}

Task<> ErrorPanel::ShowAndWaitForHideAsync(ErrorModel model) {
  Model = std::move(model);
  return Panel::ShowAndWaitForHideAsync();
}

// Returns a copy of the first entry of that type. When there is none, it logs an error and still
// gives something to show: the first entry, or the current Model if the list is empty.
ErrorPanel::ErrorModel ErrorPanel::ModelOf(ErrorType type) const {
  const auto model = std::ranges::find(_errors, type, &ErrorModel::Type);
  if (model != _errors.end()) return *model;
  Log::Error(fmt::format("Error type {} not found", NameOf(type)));
  return _errors.empty() ? Model : _errors.front();
}

// This and the two setters below show the text as given; translating a key is left to the caller,
// as Initialize does.
void ErrorPanel::SetTitleText(std::string text) { _titleLabel->SetText(std::move(text)); }

void ErrorPanel::SetDescriptionText(std::string text) { _descriptionLabel->SetText(std::move(text)); }

void ErrorPanel::SetActionButtonText(std::string text) { _actionButtonLabel->SetText(std::move(text)); }

void ErrorPanel::Initialize() {
  PopupOf::Initialize();
  // An empty title key falls back to the default one. If that is empty too, the label keeps the
  // text it has.
  const std::string& titleKey = Model.TitleKey.empty() ? _defaultTitleKey : Model.TitleKey;
  if (!titleKey.empty()) SetTitleText(_localizer->TextOrKey(titleKey));
  if (!Model.DescriptionKey.empty()) SetDescriptionText(_localizer->TextOrKey(Model.DescriptionKey));
  // Both pictures are optional. Where both exist, exactly one is active, and every type other than
  // NoInternet gets the usual one.
  if (_noInternetPicture) _noInternetPicture->SetActive(Model.Type == ErrorType::NoInternet);
  if (_failedPicture) _failedPicture->SetActive(Model.Type != ErrorType::NoInternet);

  // The button is switched in both directions, so one hidden for an earlier model comes back when
  // the next model needs it.
  _actionButton->GetNode().SetActive(Model.ActionButtonEnabled);
  if (Model.ActionButtonEnabled) {
    SetActionButtonText(_localizer->TextOrKey(Model.ActionButtonKey));
    // The click is tied to this showing; a subscription that stayed on would add to the next one,
    // and a single click would run OnAction twice.
    KeepWhileShown(_actionButton->OnClick().Subscribe([this] { OnAction(); }));
  }
  for (const Ref<Button>& button : CloseButtons) button->GetNode().SetActive(Model.CloseButtonEnabled);
}

void ErrorPanel::OnAction() {
  // The network is asked at the moment of the click. While it is unreachable the popup stays open
  // and whoever awaits the result goes on waiting. The Failed type skips the question and retries
  // at once.
  if (Model.Type == ErrorType::NoInternet && !_network->IsNetworkReachable()) return _shaker->Shake();
  HideWithResult(Result::Retry);
}

}  // namespace Kelvane::Core
