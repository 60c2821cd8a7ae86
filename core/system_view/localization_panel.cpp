/*
 * Lets someone step through the available languages and see a typed key translated in upper and
 * lower case. The previous and next buttons work out an index and pass it to Select, which changes
 * the shared selected locale and then refreshes the texts.
 */
#include "core/system_view/localization_panel.hpp"

#include "core/localization/localizer.hpp"
#include "core/localization/string_tables.hpp"
#include "engine/base/strings.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/controls/text_field.hpp"
#include "engine/ui/graphics/text.hpp"

namespace Kelvane::Core {
namespace {

/// Of the selected language among those there are, or -1.
std::ptrdiff_t SelectedIndex(const StringTables& tables) {
  const auto& locales = StringTables::AvailableLocales();
  const auto found = std::ranges::find(locales, tables.SelectedLocale.Value());
  // The selected locale may not be in the list, so both callers have to cope with -1.
  return found == locales.end() ? -1 : found - locales.begin();
}

}  // namespace

void LocalizationPanel::Describe(Type<LocalizationPanel>& type) {
  type.Bases<Panel>();
  type.Field("_closeButton", &LocalizationPanel::_closeButton);
  type.Field("_checkButton", &LocalizationPanel::_checkButton);
  type.Field("_prevLangButton", &LocalizationPanel::_prevLangButton);
  type.Field("_nextLangButton", &LocalizationPanel::_nextLangButton);
  type.Field("_inputKey", &LocalizationPanel::_inputKey);
  type.Field("_languageName", &LocalizationPanel::_languageName);
  type.Field("_uppercaseText", &LocalizationPanel::_uppercaseText);
  type.Field("_lowercaseText", &LocalizationPanel::_lowercaseText);
}

void LocalizationPanel::Initialize() {
  Panel::Initialize();
  UpdateLanguageName();
  // The subscriptions are collected here and cleared in DeInitialize, so that a panel initialized
  // again does not answer a click twice.
  _compositeDisposable.Add(_checkButton->OnClick().Subscribe([this] { Translate(); }));
  _compositeDisposable.Add(_prevLangButton->OnClick().Subscribe([this] { SetPreviousLanguage(); }));
  _compositeDisposable.Add(_nextLangButton->OnClick().Subscribe([this] { SetNextLanguage(); }));
  _compositeDisposable.Add(_closeButton->OnClick().Subscribe([this] { Hide(); }));
}

void LocalizationPanel::DeInitialize() {
  Panel::DeInitialize();
  _compositeDisposable.Clear();
}

void LocalizationPanel::UpdateLanguageName() { _languageName->SetText(_tables->SelectedLocale.Value().DisplayName); }

// Reads the key from the input field at each call, so it serves both the check button and a change
// of language.
void LocalizationPanel::Translate() {
  const std::string text = _localizer->Translate(_inputKey->GetText());
  _uppercaseText->SetText(Strings::ToUpper(text));
  _lowercaseText->SetText(Strings::ToLower(text));
}

void LocalizationPanel::SetPreviousLanguage() {
  const std::ptrdiff_t index = SelectedIndex(*_tables);
  const std::ptrdiff_t count = std::ssize(StringTables::AvailableLocales());
  // Wraps from the first language to the last: of 5 languages, index 3 goes to 2, and both 0 and
  // -1 go to 4. An empty list gives -1, which the cast turns into a huge index that Select
  // ignores.
  Select(static_cast<size_t>((index < 1 ? count : index) - 1));
}

void LocalizationPanel::SetNextLanguage() {
  const std::ptrdiff_t index = SelectedIndex(*_tables);
  const std::ptrdiff_t count = std::ssize(StringTables::AvailableLocales());
  // Wraps from the last language to the first: of 5 languages, index 4 goes to 0, and an unlisted
  // selection at -1 also goes to 0.
  Select(index < count - 1 ? static_cast<size_t>(index + 1) : 0);
}

void LocalizationPanel::Select(size_t index) {
  const auto& locales = StringTables::AvailableLocales();
  // Catches the empty list, for which neither button has a valid index to pass.
  if (index >= locales.size()) return;
  // Set before the refresh, because UpdateLanguageName reads the selected locale back from the
  // tables.
  _tables->SelectedLocale.Set(locales[index]);
  Translate();
  UpdateLanguageName();
}

}  // namespace Kelvane::Core
