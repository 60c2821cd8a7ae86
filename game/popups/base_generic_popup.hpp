#pragma once

#include <functional>
#include <vector>

#include "engine/async/waits.hpp"
#include "game/popups/popup_button.hpp"
#include "libs/utilities/layout/font_sizes.hpp"

namespace Kelvane::Zovavod {

/// Base of the game's popups: works the result buttons in its tree, and can step aside without closing.
template <class TResult>
class BaseGenericPopup : public Core::PopupOf<PopupResult<TResult>>, public IZovavodPopup {
 public:
  static void Describe(Type<BaseGenericPopup>& type) {
    type.template Bases<Core::PopupBase>();
    type.Field("_titleText", &BaseGenericPopup::_titleText);
    type.Field("_messageText", &BaseGenericPopup::_messageText);
    type.Field("_textToAdjust", &BaseGenericPopup::_textToAdjust);
  }
  void Construct(Core::ILocalizer& localizer) { _localizer = &localizer; }

  void TemporaryHide() override {
    if (std::exchange(_temporaryHide, true)) return;
    for (const Core::PanelAnimator& animator : this->_animators) animator.PlayHide(/*instant=*/true);
  }

  void Restore() override {
    if (!std::exchange(_temporaryHide, false) || IsHiddenOrHiding(this->State().Value())) return;
    for (const Core::PanelAnimator& animator : this->_animators) animator.PlayShow(/*instant=*/false);
  }

  Task<> HideWithResultAsync(PopupResult<TResult> result) override {
    // One that has stepped aside must not come back just to leave.
    this->InstantHide |= _temporaryHide;
    return Core::PopupOf<PopupResult<TResult>>::HideWithResultAsync(result);
  }

 protected:
  using ResultButton = BaseButtonForPopups<TResult>;

  /// Stepped aside for another popup, and not yet restored.
  bool IsTemporarilyHidden() const { return _temporaryHide; }

  void Initialize() override {
    Core::PopupOf<PopupResult<TResult>>::Initialize();
    for (ResultButton* button : Buttons()) this->KeepWhileShown(button->Initialize(*this, *_localizer));
    if (!_textToAdjust.empty()) AdjustFonts().Forget();
  }

  std::vector<ResultButton*> Buttons() const {
    return this->GetNode().template GetComponentsInChildren<ResultButton>();
  }

  /// Until the popup has hidden, runs the handler at each click of a button with that result.
  void OnClick(TResult result, const std::function<void()>& handler) {
    for (ResultButton* button : Buttons()) {
      if (handler && button->Result == result) this->KeepWhileShown(button->ClickCallback().Subscribe(handler));
    }
  }

  Ref<Text> _titleText;
  Ref<Text> _messageText;
  Core::ILocalizer* _localizer = nullptr;

 private:
  Task<> AdjustFonts() {
    co_await Yield(FramePhase::EndOfFrame);
    Utilities::FontSizeSynchronizer::SynchronizeFontSize(_textToAdjust);
  }

  /// These get one font size.
  std::vector<Ref<Text>> _textToAdjust;
  bool _temporaryHide = false;
};

}  // namespace Kelvane::Zovavod
