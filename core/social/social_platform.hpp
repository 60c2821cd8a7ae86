#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "core/common/binding_ids.hpp"
#include "core/panels/panel_interface.hpp"
#include "core/panels/popup.hpp"

namespace Kelvane {}  // namespace Kelvane

namespace Kelvane::Core {

enum class ShareResult { Unknown = 0, Shared = 1, NotShared = 2 };
void DescribeEnum(Enum<ShareResult>& values);

/// What the share sheet offers: a text and, when the path is not empty, a file.
struct ShareSheet {
  std::string Text;
  std::filesystem::path File;
};

/// The phone's share sheet. The callback comes later, on the main thread, with the outcome and the target that the
/// player chose, an app's package and activity ("com.example.app/.ShareActivity") or empty.
class IShareSheet {
 public:
  virtual ~IShareSheet() = default;
  virtual void Show(const ShareSheet& sheet, std::function<void(ShareResult result, std::string target)> onDone) = 0;
};

/// Hands a "mailto:" address to the phone's mail app. The callback comes later, on the main thread, true when a mail
/// app took it.
class IMailClient {
 public:
  virtual ~IMailClient() = default;
  virtual void Compose(const std::string& address, std::function<void(bool opened)> onDone) = 0;
};

/// The store's in-app review prompt: a flow is requested, then launched. Each callback comes later, on the main
/// thread; an empty error means success.
class IReviewPrompt {
 public:
  virtual ~IReviewPrompt() = default;
  virtual void RequestReviewFlow(std::function<void(const std::string& error)> onDone) = 0;
  virtual void LaunchReviewFlow(std::function<void(const std::string& error)> onDone) = 0;
};

/// The desktop's sheet: it puts the text on the clipboard and says it was shared there. Journalled as "share".
class DesktopShareSheet final : public Object, public IShareSheet {
 public:
  static constexpr std::string_view Target = "clipboard";
  void Show(const ShareSheet& sheet, std::function<void(ShareResult result, std::string target)> onDone) override;
};

/// The desktop has a mail app: the address goes to the host, which journals it as "links".
class DesktopMailClient final : public Object, public IMailClient {
 public:
  void Compose(const std::string& address, std::function<void(bool opened)> onDone) override;
};

/// The store's prompt as the desktop shows it: Submit sends the review, Not now dismisses it. Either closes the
/// prompt without error, as a store's does.
class ReviewPromptPopup final : public Popup {
 public:
  static void Describe(Type<ReviewPromptPopup>& type);

 protected:
  void Initialize() override;

 private:
  Ref<Button> _submitButton;
  Ref<Button> _notNowButton;
};

/// Plays the store's review prompt with our own popup. Every call and the player's answer are journalled as
/// "review-prompt".
class DesktopReviewPrompt final : public Object, public IReviewPrompt {
 public:
  explicit DesktopReviewPrompt(Named<IPanelOf<ReviewPromptPopup>, Ids::ReviewPromptId> popup) : _popup(popup) {}

  void RequestReviewFlow(std::function<void(const std::string& error)> onDone) override;
  void LaunchReviewFlow(std::function<void(const std::string& error)> onDone) override;

 private:
  Task<> ShowPrompt(std::function<void(const std::string& error)> onDone);

  IPanelOf<ReviewPromptPopup>& _popup;
  bool _requested = false;
};

}  // namespace Kelvane::Core
