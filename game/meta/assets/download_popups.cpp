/*
 * Runs the two popups of a content download, from loading them to handing back their results.
 * `PopupsController` loads a popup, configures it, registers it and waits for its result. The area
 * loader starts the download from its own `Initialize` and closes itself with the outcome, so it
 * must have its handler and keys before it is shown. The no-connection popup only sets its texts
 * and close button here, and its answer decides whether the caller tries again.
 */
#include "game/meta/assets/download_popups.hpp"

#include "core/localization/localizer.hpp"
#include "engine/ui/graphics/graphic.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/data/meta/meta_config.hpp"
#include "game/meta/assets/assets_provider.hpp"
#include "game/popups/popups_controller.hpp"

namespace Kelvane::Zovavod {

void AreaLoaderProgress::Describe(Type<AreaLoaderProgress>& type) {
  type.Bases<Component>();
  type.Field("_fillHandle", &AreaLoaderProgress::_fillHandle);
  type.Field("_edgeImage", &AreaLoaderProgress::_edgeImage);
  type.Field("_circleFill", &AreaLoaderProgress::_circleFill);
}

// Turns the two rects by equal angles in opposite directions: 0.25 fills a quarter of the circle,
// turns `_fillHandle` by -90 degrees and `_edgeImage` by 90. The value is not clamped, and
// references that are not set are skipped.
void AreaLoaderProgress::SetValue(float value) {
  if (Graphic* fill = _circleFill.Get()) fill->FillAmount = value;
  const auto turn = [](Ref<RectTransform> rect, float degrees) {
    if (rect) rect->GetNode().SetLocalRotation(glm::angleAxis(glm::radians(degrees), Vec3{0, 0, 1}));
  };
  turn(_fillHandle, -value * 360);
  turn(_edgeImage, value * 360);
}

// The registered names are strings of their own, so renaming a member does not change them.
// `_problemRegions` is not registered and keeps the list from the header.
void AreaLoader::Describe(Type<AreaLoader>& type) {
  type.Bases<BaseGenericPopup>();
  type.Field("_spinner", &AreaLoader::_spinner);
  type.Field("_progress", &AreaLoader::_progress);
  type.Field("_loaderText", &AreaLoader::_loaderText);
  type.Field("_loaderTextKey", &AreaLoader::_loaderTextKey);
  type.Field("_adviceLoaderText", &AreaLoader::_adviceLoaderText);
  type.Field("_adviceTextKey", &AreaLoader::_adviceTextKey);
  type.Field("_adviceTextShowTimeSec", &AreaLoader::_adviceTextShowTimeSec);
}

// Has to run before `Initialize` and `SetProgress`, which use both pointers without a null test.
void AreaLoader::Construct(AssetsProvider& assetsProvider, MetaConfig& metaConfig) {
  _assetsProvider = &assetsProvider;
  _metaConfig = &metaConfig;
}

void AreaLoader::Configure(std::vector<std::string> keys, DownloadHandler handler) {
  _keys = std::move(keys);
  _handler = std::move(handler);
}

// Reports are dropped when the config hides the progress, as the spinner is shown in its place.
void AreaLoader::SetProgress(float progress) {
  if (_metaConfig->ShowLoaderProgress && _progress) _progress->SetValue(progress);
}

void AreaLoader::Initialize() {
  BaseGenericPopup::Initialize();
  if (_adviceLoaderText) _adviceLoaderText->GetNode().SetActive(false);
  if (Text* label = _loaderText.Get()) {
    label->GetNode().SetActive(true);
    label->SetText(_localizer->Translate(_loaderTextKey));
  }
  const bool showsProgress = _metaConfig->ShowLoaderProgress;
  // Exactly one of the two is meant to show: the spinner when the config hides progress, the
  // circle otherwise.
  if (_spinner) _spinner->SetActive(!showsProgress);
  if (_progress) _progress->GetNode().SetActive(showsProgress);
  // Started without waiting, so the popup can finish opening while the download runs. It comes
  // after the views are set up because the handler may report progress early.
  Download().Forget();
  const bool isProblemRegion = std::ranges::any_of(_problemRegions, [this](const std::string& region) {
    // Lengths must match too, so "ru" matches "RU" but "RUS" does not. The cast to `uint8_t` keeps
    // negative `char` values out of `std::toupper`, for which they are undefined. The region is
    // read once here, and a later change does not affect an open loader.
    return std::ranges::equal(region, _assetsProvider->RegionCode,
                              [](char a, char b) { return std::toupper(uint8_t(a)) == std::toupper(uint8_t(b)); });
  });
  if (isProblemRegion) ShowAdviceLater(_adviceToken.Renew()).Forget();
}

Task<> AreaLoader::Download() {
  // Without a handler there is nothing to fetch, and the popup closes at once as a success.
  const DownloadResult result =
      _handler ? co_await _handler(_keys, [this](float progress) { SetProgress(progress); }) : DownloadResult::Success;
  co_await HideWithResultAsync({result});
}

Task<> AreaLoader::ShowAdviceLater(CancellationToken token) {
  co_await Delay(_adviceTextShowTimeSec, token).UnlessCanceled();
  // A canceled delay also ends up here, so without this test closing the popup early would bring
  // up the advice instead of dropping it.
  if (token.IsCancellationRequested()) co_return;
  if (Text* advice = _adviceLoaderText.Get()) {
    advice->GetNode().SetActive(true);
    advice->SetText(_localizer->Translate(_adviceTextKey));
    // Undoes the zero alpha that `DeInitialize` leaves behind; without it the advice would stay
    // invisible when the same popup is shown again.
    advice->Tint = advice->Tint.WithAlpha(1);
  }
}

void AreaLoader::DeInitialize() {
  BaseGenericPopup::DeInitialize();
  // Ends a pending `ShowAdviceLater`, so the text is not switched on after the popup has closed.
  _adviceToken.Cancel();
  if (Text* advice = _adviceLoaderText.Get()) advice->Tint = advice->Tint.WithAlpha(0);
}

void NoConnectionPopup::Describe(Type<NoConnectionPopup>& type) {
  type.Bases<BaseGenericPopup>();
  type.Field("_headerText", &NoConnectionPopup::_headerText);
  type.Field("_headerTextKey", &NoConnectionPopup::_headerTextKey);
  type.Field("_bodyText", &NoConnectionPopup::_bodyText);
  type.Field("_bodyNoInternetTextKey", &NoConnectionPopup::_bodyNoInternetTextKey);
  type.Field("_bodyUnknownErrorTextKey", &NoConnectionPopup::_bodyUnknownErrorTextKey);
  type.Field("_noConnectionRetryButton", &NoConnectionPopup::_noConnectionRetryButton);
  type.Field("_noConnectionCloseButton", &NoConnectionPopup::_noConnectionCloseButton);
}

// Chooses the body text by the failure. `Success` matches neither case and leaves the text as it
// was. `_localizer` must be set by the time this is called.
void NoConnectionPopup::Configure(DownloadResult downloadResult, bool canClose) {
  if (_noConnectionCloseButton) _noConnectionCloseButton->GetNode().SetActive(canClose);
  if (Text* header = _headerText.Get()) header->SetText(_localizer->Translate(_headerTextKey));
  Text* body = _bodyText.Get();
  if (!body) return;
  if (downloadResult == DownloadResult::NoInternetError) body->SetText(_localizer->Translate(_bodyNoInternetTextKey));
  if (downloadResult == DownloadResult::UnknownError) body->SetText(_localizer->Translate(_bodyUnknownErrorTextKey));
}

Task<DownloadResult> PopupsController::ShowAreaLoaderPopup(std::vector<std::string> keys, DownloadHandler handler,
                                                           bool isGameStart) {
  const Ref<AreaLoader> popup = co_await Load<AreaLoader>(PopupsProviderKeys::Loader, StartParent(isGameStart));
  // Must come before the popup is shown, since `Initialize` starts the download with whatever
  // handler and keys it finds.
  popup->Configure(std::move(keys), std::move(handler));
  Disposable registration = RegisterPopup(PopupType::LoaderPopup, *popup);
  const PopupResult<DownloadResult> result = co_await popup->ShowAndWaitForResult();
  // The registration covers just the time the popup is up, and ends before the caller sees the
  // result.
  registration.Dispose();
  co_return result.Result;
}

Task<PopupsController::PlainResult> PopupsController::ShowNoConnectionPopup(DownloadResult downloadResult,
                                                                            bool isGameStart) {
  const Ref<NoConnectionPopup> popup =
      co_await Load<NoConnectionPopup>(PopupsProviderKeys::NoConnection, StartParent(isGameStart));
  // At game start the player may not give up, so the close button is switched off.
  popup->Configure(downloadResult, !isGameStart);
  Disposable registration = RegisterPopup(PopupType::NoConnection, *popup);
  const PopupResult<PlainResult> result = co_await popup->ShowAndWaitForResult();
  registration.Dispose();
  // Waits until the popup is really hidden, because the caller may answer a retry by opening the
  // loader straight away, and the two would overlap.
  co_await popup->WaitForState(Core::PanelState::Hide);
  co_return result.Result;
}

}  // namespace Kelvane::Zovavod
