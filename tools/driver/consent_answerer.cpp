#include "tools/driver/consent_answerer.hpp"

namespace Kelvane::Tools {

void ConsentAnswerer::Initialize() {
  using Core::PanelLoaderState;
  _subscriptions.Add(_consent.State().Subscribe([this](PanelLoaderState state) {
    if (state == PanelLoaderState::Showing) AcceptConsent().Forget();
  }));
  _subscriptions.Add(_form.State().Subscribe([this](PanelLoaderState state) {
    if (state == PanelLoaderState::Showing) AcceptForm().Forget();
  }));
}

// The player answers as soon as each popup is up, and neither one animates, so that a start takes about as long as
// one whose questions were answered before.

Task<> ConsentAnswerer::AcceptConsent() {
  const Ref<Core::GdprPanelBase> popup(*_consent.GetPanel());
  popup->InstantShow = popup->InstantHide = true;
  co_await popup->WaitForState(Core::PanelState::Show);
  if (popup) popup->Accept();
}

Task<> ConsentAnswerer::AcceptForm() {
  const Ref<Core::ConsentFormPopup> popup(*_form.GetPanel());
  popup->InstantShow = popup->InstantHide = true;
  co_await popup->WaitForState(Core::PanelState::Show);
  if (popup) popup->Ok();
}

}  // namespace Kelvane::Tools
