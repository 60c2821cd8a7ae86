#pragma once

#include <string>

#include "core/panels/popup.hpp"
#include "engine/reactive/subject.hpp"
#include "game/popups/popup_types.hpp"

namespace Kelvane {
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {
class ILocalizer;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

/// A button of a game popup, on a node with a `Button`. It clicks audibly, tells the popup and, unless told otherwise,
/// closes it. Once the popup is closing, it is deaf.
class BaseButtonGeneric : public Component {
 public:
  static void Describe(Type<BaseButtonGeneric>& type);
  void Construct(Core::AudioService& audioService, Core::IPlatformNavigationStack& navigationStack);

  /// It works until the result is let go of.
  Disposable Initialize(Core::Panel& popup, const Core::ILocalizer& localizer);
  /// Before the popup starts to hide.
  Observable<> ClickCallback() const { return _callback; }

  /// The key of its label; without one the label stays as it is.
  std::string ButtonKey;

 protected:
  virtual void ClosePopup(Core::Panel& popup) = 0;

 private:
  void ButtonClicked(Core::Panel& popup);

  bool _singleClickMode = false;
  bool _autoHidePanel = true;
  /// The back key clicks it, from the moment the popup is fully shown.
  bool _isNeedListenBack = false;
  Subject<> _callback;
  Disposable _backDisposable;
  bool _clicked = false;
  Core::AudioService* _audioService = nullptr;
  Core::IPlatformNavigationStack* _navigationStack = nullptr;
};

/// A button that stands for one of its popup's results.
template <class TResult>
class BaseButtonForPopups : public BaseButtonGeneric {
 public:
  static void Describe(Type<BaseButtonForPopups>& type) {
    type.template Bases<BaseButtonGeneric>();
    type.Field("_result", &BaseButtonForPopups::Result);
  }

  TResult Result{};

 protected:
  void ClosePopup(Core::Panel& popup) override {
    dynamic_cast<Core::PopupOf<PopupResult<TResult>>&>(popup).HideWithResult({Result});
  }
};

class AlertButton final : public BaseButtonForPopups<Core::Popup::Result> {};
class WinButton final : public BaseButtonForPopups<WinResult> {};
class PauseButton final : public BaseButtonForPopups<PauseResult> {};
class LoseButton final : public BaseButtonForPopups<LoseResult> {};

}  // namespace Kelvane::Zovavod
