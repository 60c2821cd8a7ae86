/*
 * Shows a message and passes on the wish to get the reward. At start the text held in `_message`
 * is copied into its place; later a call of Close() only raises the event that OnVideoReward()
 * hands out, so hiding the popup is left to others.
 */
#pragma once

#include <string>

#include "core/panels/popup.hpp"
#include "engine/reactive/subject.hpp"
#include "engine/ui/graphics/text.hpp"

namespace Kelvane::Zovavod {

/// A message that offers a video's reward.
class CommonRewardedScreen final : public Core::Popup {
 public:
  static void Describe(Type<CommonRewardedScreen>& type) {
    type.Bases<Popup>();
    type.Field("_messagePlace", &CommonRewardedScreen::_messagePlace);
    type.Field("_message", &CommonRewardedScreen::_message);
  }

  Observable<> OnVideoReward() const { return _videoReward; }
  void Close() const { _videoReward.OnNext(); }

 protected:
  void Start() override { _messagePlace->SetText(_message); }

 private:
  Ref<Text> _messagePlace;
  std::string _message;
  Subject<> _videoReward;
};

}  // namespace Kelvane::Zovavod
