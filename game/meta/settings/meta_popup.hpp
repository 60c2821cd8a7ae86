#pragma once

#include "core/audio/audio_service.hpp"
#include "core/panels/popup.hpp"
#include "engine/ui/controls/button.hpp"
#include "game/audio/sound_tables.hpp"

namespace Kelvane::Core {
class ILocalizer;
}

namespace Kelvane::Zovavod {

/// A popup of the farm whose close button, if it has one, clicks and hides it.
template <class TResult>
class MetaPopup : public Core::PopupOf<TResult> {
 public:
  static void Describe(Type<MetaPopup>& type) {
    type.template Bases<Core::PopupBase>();
    type.Field("_closeButton", &MetaPopup::_closeButton);
  }
  void Construct(Core::ILocalizer& localizer, Core::AudioService& audioService) {
    _localizer = &localizer;
    _audioService = &audioService;
  }

 protected:
  void Initialize() override {
    Core::PopupOf<TResult>::Initialize();
    if (_closeButton) _subscribersDisposable += _closeButton->OnClick().Subscribe([this] { OnCloseClick(); });
  }

  void DeInitialize() override {
    // Cleared, not disposed, so that the next show can subscribe again.
    _subscribersDisposable.Clear();
    Core::PopupOf<TResult>::DeInitialize();
  }

  virtual void OnCloseClick() {
    _audioService->PlaySound(UiSounds::Click).Forget();
    this->Hide();
  }

  Ref<Button> _closeButton;
  Core::ILocalizer* _localizer = nullptr;
  Core::AudioService* _audioService = nullptr;
  DisposableSet _subscribersDisposable;
};

}  // namespace Kelvane::Zovavod
