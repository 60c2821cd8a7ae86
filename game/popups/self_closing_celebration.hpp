#pragma once

#include <string>
#include <vector>

#include "core/audio/audio_service.hpp"
#include "engine/async/cancellation.hpp"
#include "engine/async/waits.hpp"
#include "engine/describe/type.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/graphics/text.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/popups/celebration.hpp"

namespace Kelvane::Zovavod {

/// What a popup that celebrates and then goes by itself shares, over the popup `Base`: its look (`Celebration`), the
/// area's fanfare and a success buzz as it opens, and a close after `_autoHideDelay` seconds unless it was closed
/// before.
template <class Base>
class SelfClosingCelebration : public Base {
 public:
  static void Describe(Type<SelfClosingCelebration>& type) {
    using Self = SelfClosingCelebration;
    type.template Bases<Base>();
    type.Field("_skeleton", &Self::_skeleton);
    type.Field("_openAnimation", &Self::_openAnimation);
    type.Field("_idleAnimation", &Self::_idleAnimation);
    type.Field("_autoHideDelay", &Self::_autoHideDelay);
    type.Field("_glowParticles", &Self::_glowParticles);
    type.Field("_headerText", &Self::_headerText);
    type.Field("_headerKey", &Self::_headerKey);
  }

 protected:
  /// The base's opening with the header's text, hidden until the celebration shows it; then the celebration and the
  /// timer.
  void Open(const std::string& header, Core::VibrationService* vibration) {
    if (_headerText) {
      _headerText->GetNode().SetActive(false);
      _headerText->SetText(header);
    }
    Base::Initialize();
    this->Audio().PlaySound(MetaVfxSounds::CompleteArea).Forget();
    BuzzSuccess(vibration).Forget();
    Celebrate({_skeleton, _openAnimation, _idleAnimation, _headerText, _glowParticles}).Forget();
    _timer = CancellationSource();
    HideLater(_timer.Token()).Forget();
  }
  void DeInitialize() override {
    // A popup closed before its time is not closed again by the timer.
    _timer.Cancel();
    Base::DeInitialize();
  }
  /// How the timer closes it.
  virtual void CloseByTimer() = 0;

  Ref<SkeletonAnimation> _skeleton;
  std::string _openAnimation;
  std::string _idleAnimation;
  float _autoHideDelay = 5;
  std::vector<Ref<Node>> _glowParticles;
  Ref<Text> _headerText;
  std::string _headerKey;

 private:
  Task<> HideLater(CancellationToken token) {
    co_await Delay(_autoHideDelay, token).UnlessCanceled();
    if (!token.IsCancellationRequested()) CloseByTimer();
  }

  CancellationSource _timer;
};

}  // namespace Kelvane::Zovavod
