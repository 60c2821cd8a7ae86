/*
 * Fills the notice's texts as soon as the localizer arrives and starts the indicator when the
 * popup begins to show. The state subscription made in Construct fires once at most and is dropped
 * when the popup is disabled.
 */
#include "game/offers/inter_inform_popup.hpp"

#include "core/localization/localizer.hpp"
#include "engine/animation/tweens.hpp"
#include "engine/describe/type.hpp"
#include "engine/ui/graphics/text.hpp"

namespace Kelvane::Zovavod {

void InterInformPopup::Describe(Type<InterInformPopup>& type) {
  type.Bases<Core::Popup>();
  type.Field("_titleText", &InterInformPopup::_titleText);
  type.Field("_titleKey", &InterInformPopup::_titleKey);
  type.Field("_messageText", &InterInformPopup::_messageText);
  type.Field("_messageKey", &InterInformPopup::_messageKey);
  type.Field("_spin", &InterInformPopup::_spin);
}

void InterInformPopup::Construct(Core::ILocalizer& localizer) {
  _localizer = &localizer;
  SetTexts();
  // Opening can pass through both Showing and Show; taking one value keeps a second endless
  // rotation from being stacked on the first.
  _disposable = State()
                    .Where([](Core::PanelState state) {
                      return state == Core::PanelState::Showing || state == Core::PanelState::Show;
                    })
                    .Take(1)
                    .Subscribe([this](Core::PanelState) { AnimateSpin(); });
}

void InterInformPopup::SetTexts() {
  if (_titleText) _titleText->SetText(_localizer->Translate(_titleKey));
  if (_messageText) _messageText->SetText(_localizer->Translate(_messageKey));
}

void InterInformPopup::AnimateSpin() {
  if (!_spin) return;
  _spin->SetLocalRotation(NoRotation);
  // Each loop is a full turn at even speed, so it ends at the angle where the next begins and no
  // jump shows.
  Tweens::LocalRotateBy(*_spin, Vec3(0, 0, -360), 1).SetLoops(Tween::Forever).SetEase(Ease::Linear);
}

void InterInformPopup::OnDisable() {
  _disposable.Dispose();
  Core::Popup::OnDisable();
}

}  // namespace Kelvane::Zovavod
