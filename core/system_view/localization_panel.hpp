#pragma once

#include "core/panels/panel.hpp"

namespace Kelvane {
class Button;
class Text;
class TextField;
}  // namespace Kelvane

namespace Kelvane::Core {

class ILocalizer;
class StringTables;

/// For testers: shows the selected language, steps through the languages there are, and translates a typed key, in
/// capitals and in small letters.
class LocalizationPanel final : public Panel {
 public:
  static void Describe(Type<LocalizationPanel>& type);
  void Construct(ILocalizer& localizer, StringTables& tables) {
    _localizer = &localizer;
    _tables = &tables;
  }

 protected:
  void Initialize() override;
  void DeInitialize() override;

 private:
  void UpdateLanguageName();
  void Translate();
  /// From a language that is not in the list, as from one before the first.
  void SetPreviousLanguage();
  void SetNextLanguage();
  void Select(size_t index);

  Ref<Button> _closeButton;
  Ref<Button> _checkButton;
  Ref<Button> _prevLangButton;
  Ref<Button> _nextLangButton;
  Ref<TextField> _inputKey;
  Ref<Text> _languageName;
  Ref<Text> _uppercaseText;
  Ref<Text> _lowercaseText;
  ILocalizer* _localizer = nullptr;
  StringTables* _tables = nullptr;
  DisposableSet _compositeDisposable;
};

}  // namespace Kelvane::Core
