#pragma once

#include "game/popups/base_generic_popup.hpp"

namespace Kelvane::Zovavod {

/// A title, a message and its buttons.
class AlertPopup final : public BaseGenericPopup<Core::Popup::Result> {
 public:
  void SetupView(std::string title, std::string message) {
    _titleText->SetText(std::move(title));
    _messageText->SetText(std::move(message));
  }
};

}  // namespace Kelvane::Zovavod
