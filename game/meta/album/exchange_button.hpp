#pragma once

#include <string>

#include "engine/reactive/subject.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace Kelvane {
class Button;
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {
class ILocalizer;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

/// The button in a missing card's bubble of a set's popup that spends a wild card on that card.
class ExchangeButton final : public Component {
 public:
  static void Describe(Type<ExchangeButton>& type);

  /// Its caption; its first press is told on `Clicked`.
  void Initialize(const Core::ILocalizer& localizer);
  Observable<> Clicked() const { return _clicked; }
  bool IsVisible() const;
  void SetVisible(bool visible);
  Node* ButtonObject() const;

 private:
  Ref<Button> _exchangeButton;
  Ref<Text> _exchangeButtonText;
  std::string _exchangeButtonTextKey = "collection.exchange.button.zovavod";
  Subject<> _clicked;
};

}  // namespace Kelvane::Zovavod
