/*
 * Captions the exchange button and passes on its first press alone, through a subscription that
 * ends itself; the remaining methods show, hide or hand out the node.
 */
#include "game/meta/album/exchange_button.hpp"

#include <memory>

#include "core/localization/localizer.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/text.hpp"

namespace Kelvane::Zovavod {

void ExchangeButton::Describe(Type<ExchangeButton>& type) {
  type.Bases<Component>();
  type.Field("_exchangeButton", &ExchangeButton::_exchangeButton);
  type.Field("_exchangeButtonText", &ExchangeButton::_exchangeButtonText);
  type.Field("_exchangeButtonTextKey", &ExchangeButton::_exchangeButtonTextKey);
}

void ExchangeButton::Initialize(const Core::ILocalizer& localizer) {
  if (_exchangeButtonText) _exchangeButtonText->SetText(localizer.Translate(_exchangeButtonTextKey));
  if (!_exchangeButton) return;
  // The handler has to end its own subscription, whose handle exists only after the handler is
  // made, so both share this holder.
  auto first = std::make_shared<Disposable>();
  *first = _exchangeButton->OnClick().Subscribe([this, first] {
    first->Dispose();
    _clicked.OnNext();
  });
  // Covers a button that is never pressed: the subscription then ends with the component.
  Own(Disposable([first] { first->Dispose(); }));
}

bool ExchangeButton::IsVisible() const { return GetNode().IsActiveSelf(); }

void ExchangeButton::SetVisible(bool visible) { GetNode().SetActive(visible); }

Node* ExchangeButton::ButtonObject() const { return _exchangeButton ? &_exchangeButton->GetNode() : nullptr; }

}  // namespace Kelvane::Zovavod
