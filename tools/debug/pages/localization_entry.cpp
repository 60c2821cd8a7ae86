#include "tools/debug/pages/localization_entry.hpp"

#include "core/localization/localizer.hpp"
#include "core/localization/string_tables.hpp"
#include "tools/debug/gui/gui_tools.hpp"

namespace Kelvane::Tools {

using namespace GUITools;

DebugEntryResult LocalizationEntry::Draw(Utilities::Prefs&) {
  Label("Current Locale: " + _tables.SelectedLocale.Value().Code);
  const int pressed = ButtonRow({"Previous Locale", "Next Locale"});
  if (pressed >= 0) StepLocale(pressed == 0 ? -1 : 1);

  const Disposable section = BeginSection("Localization Checker: " + _tables.SelectedLocale.Value().DisplayName);
  DrawTextField("Key", _key, ShortLabelSize);
  if (!_key.empty()) Label(_localizer.HasTranslate(_key) ? _localizer.Translate(_key) : "No such key");
  return DebugEntryResult::Nothing;
}

void LocalizationEntry::StepLocale(int step) {
  const auto& locales = Core::StringTables::AvailableLocales();
  const auto index = std::ranges::find(locales, _tables.SelectedLocale.Value()) - locales.begin();
  _tables.SelectedLocale.Set(locales[(index + step + std::ssize(locales)) % std::ssize(locales)]);
}

}  // namespace Kelvane::Tools
