#pragma once

#include <string>

#include "core/panels/popup.hpp"

namespace Kelvane {
class Button;
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {

class ILocalizer;

/// Tells the player that a rewarded video could not be loaded. Its template may name other texts.
class RewardLoadErrorPopup final : public Popup {
 public:
  static void Describe(Type<RewardLoadErrorPopup>& type);
  void Construct(ILocalizer& localizer) { _localizer = &localizer; }

  /// Puts the translated texts in.
  void Setup();

 protected:
  void Initialize() override;

 private:
  Ref<Text> _description;
  Ref<Text> _ok;
  /// Accepts; the close buttons close.
  Ref<Button> _okButton;
  std::string _descriptionKey = "popup.rewarded.queue.title";
  std::string _okKey = "ok";
  ILocalizer* _localizer = nullptr;
};

}  // namespace Kelvane::Core
