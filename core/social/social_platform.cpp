/*
 * Does on the desktop what a phone's share sheet, mail client and review prompt do, by way of the
 * host and a popup. Results come back through callbacks posted to the frame loop, so none runs
 * inside the call that asked for it. A review takes two calls: a request, then a launch.
 */
#include "core/social/social_platform.hpp"

#include <nlohmann/json.hpp>

#include "engine/async/frame_loop.hpp"
#include "engine/host/host.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/text.hpp"

namespace Kelvane::Core {
namespace {

/// A callback that a phone's library would make later, from the main loop.
void Later(std::function<void()> callback) { FrameLoop::Post(std::move(callback)); }

void Note(std::string_view call, std::string_view detail = {}) {
  // The ordered JSON keeps "call" ahead of "detail" in the journal.
  nlohmann::ordered_json entry = {{"call", call}};
  if (!detail.empty()) entry["detail"] = detail;
  Host::Current().JournalOf("review-prompt").Write(entry);
}

}  // namespace

void DescribeEnum(Enum<ShareResult>& values) {
  using enum ShareResult;
  values.Add(Unknown, "Unknown").Add(Shared, "Shared").Add(NotShared, "NotShared");
}

void DesktopShareSheet::Show(const ShareSheet& sheet,
                             std::function<void(ShareResult result, std::string target)> onDone) {
  Host::Current().Share(sheet.Text, sheet.File);
  Host::Current().SetClipboard(sheet.Text);
  // The result is `Shared` whatever the player does with the text, since nothing here learns of
  // it.
  Later([onDone] { onDone(ShareResult::Shared, std::string(Target)); });
}

void DesktopMailClient::Compose(const std::string& address, std::function<void(bool opened)> onDone) {
  // The address is opened as a URL just as it comes, so the caller gives it in that form.
  Host::Current().OpenUrl(address);
  Later([onDone] { onDone(true); });
}

void ReviewPromptPopup::Describe(Type<ReviewPromptPopup>& type) {
  using Self = ReviewPromptPopup;
  type.Bases<Popup>();
  type.Field("_submitButton", &Self::_submitButton);
  type.Field("_notNowButton", &Self::_notNowButton);
}

void ReviewPromptPopup::Initialize() {
  Popup::Initialize();
  KeepWhileShown(_submitButton->OnClick().Subscribe([this] { Ok(); }));
  KeepWhileShown(_notNowButton->OnClick().Subscribe([this] { HideWithResult(Result::Close); }));
}

void DesktopReviewPrompt::RequestReviewFlow(std::function<void(const std::string& error)> onDone) {
  Note("requestReviewFlow");
  _requested = true;
  Later([onDone] { onDone({}); });
}

void DesktopReviewPrompt::LaunchReviewFlow(std::function<void(const std::string& error)> onDone) {
  Note("launchReviewFlow");
  // A request is good for one launch. A second launch without a new request gets the error and
  // shows no popup.
  if (!std::exchange(_requested, false)) {
    Later([onDone] { onDone("No review flow has been requested"); });
    return;
  }
  ShowPrompt(std::move(onDone)).Forget();
}

// Takes the callback by value, because the coroutine goes on after `LaunchReviewFlow` has
// returned.
Task<> DesktopReviewPrompt::ShowPrompt(std::function<void(const std::string& error)> onDone) {
  std::string error;
  try {
    const Ref<ReviewPromptPopup> popup = co_await _popup.LoadPanel();
    const Popup::Result answer = co_await popup->ShowAndWaitForResult();
    // The answer goes to the journal alone: the caller gets an empty error for both buttons.
    Note("answer", answer == Popup::Result::Ok ? "submitted" : "not now");
  } catch (const std::exception& failure) {
    error = failure.what();
  }
  // Reached after a failure as well, so the caller hears back either way, with the error's text if
  // the popup could not be shown.
  Later([onDone, error] { onDone(error); });
}

}  // namespace Kelvane::Core
