#include "core/ads/placeholder/placeholder_ad_panel.hpp"

#include <cmath>

#include "core/localization/localizer.hpp"
#include "engine/async/waits.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/box.hpp"
#include "engine/ui/graphics/text.hpp"

namespace Kelvane::Core {

void PlaceholderAdPanel::Describe(Type<PlaceholderAdPanel>& type) {
  type.Bases<Panel>();
  type.Field("_countdown", &PlaceholderAdPanel::_countdown);
  type.Field("_progress", &PlaceholderAdPanel::_progress);
  type.Field("_done", &PlaceholderAdPanel::_done);
  type.Field("_note", &PlaceholderAdPanel::_note);
  type.Field("_close", &PlaceholderAdPanel::_close);
  type.Field("_install", &PlaceholderAdPanel::_install);
}

void PlaceholderAdPanel::Prepare(bool rewarded, float seconds, std::function<void()> clicked) {
  _rewarded = rewarded;
  _seconds = std::max(seconds, 0.f);
  _remaining = _seconds;
  _closed = {};
  Refresh();
  // From the first frame on the screen, while the ad still springs in.
  KeepWhileShown(_close->OnClick().Subscribe([closed = _closed] { closed.TrySetResult(); }));
  KeepWhileShown(_install->OnClick().Subscribe([clicked = std::move(clicked)] {
    if (clicked) clicked();
  }));
}

Task<bool> PlaceholderAdPanel::Play(std::optional<float> closesAfter) {
  const CompletionSource<> closed = _closed;
  float elapsed = 0;
  while (!closed.IsCompleted()) {
    if (closesAfter && elapsed >= *closesAfter) break;
    co_await NextFrame();
    elapsed += Time::UnscaledDelta();
    _remaining = std::max(_seconds - elapsed, 0.f);
    Refresh();
  }
  co_return _remaining <= 0;
}

void PlaceholderAdPanel::Refresh() {
  const bool done = _remaining <= 0;
  _countdown->SetText(done ? "" : std::to_string(static_cast<int>(std::ceil(_remaining))));
  _progress->FillAmount = _seconds > 0 ? 1 - _remaining / _seconds : 1;
  if (_done) _done->GetNode().SetActive(done);
  // An interstitial can be skipped once its countdown has run out; a rewarded video at any time, for nothing.
  _close->GetNode().SetActive(_rewarded || done);
  std::string key = "ad.placeholder.advert";
  if (_rewarded) key = done ? "ad.placeholder.reward.earned" : "ad.placeholder.reward.wait";
  _note->SetText(_localizer->Translate(key));
}

}  // namespace Kelvane::Core
