#pragma once

#include <functional>

#include "core/panels/panel.hpp"

namespace Kelvane {
class Box;
class Graphic;
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {

class ILocalizer;

/// The full-window ad of the stand-in ad network: a countdown, a close button and a call to play. It counts on the
/// unscaled clock, for it shows while game time stands still.
class PlaceholderAdPanel final : public Panel {
 public:
  static void Describe(Type<PlaceholderAdPanel>& type);
  void Construct(ILocalizer& localizer) { _localizer = &localizer; }

  /// Sets the countdown at its start and listens to the buttons, before the panel shows.
  void Prepare(bool rewarded, float seconds, std::function<void()> clicked);
  /// Counts down until the player closes the ad, or until `closesAfter` seconds as if they did. True when they
  /// watched it to the end.
  Task<bool> Play(std::optional<float> closesAfter);
  /// Seconds left on the countdown.
  float Remaining() const { return _remaining; }

 private:
  void Refresh();

  Ref<Text> _countdown;
  Ref<Box> _progress;
  Ref<Graphic> _done;
  Ref<Text> _note;
  Ref<Button> _close;
  Ref<Button> _install;
  ILocalizer* _localizer = nullptr;
  CompletionSource<> _closed;
  float _seconds = 5;
  float _remaining = 0;
  bool _rewarded = false;
};

}  // namespace Kelvane::Core
