#include "tools/debug/pages/localization_entry.hpp"

#include "core/localization/localizer.hpp"
#include "core/localization/string_tables.hpp"
#include "engine/assets/assets.hpp"
#include "engine/ui/text/font.hpp"
#include "libs/utilities/collections.hpp"
#include "libs/utilities/text.hpp"
#include "tools/debug/gui/gui_tools.hpp"

namespace Kelvane::Tools {

using namespace GUITools;

DebugEntryResult LocalizationEntry::Draw(Utilities::Prefs&) {
  Label("Current Locale: " + _tables.SelectedLocale.Value().Code);
  const int pressed = ButtonRow({"Previous Locale", "Next Locale"});
  if (pressed >= 0) StepLocale(pressed == 0 ? -1 : 1);
  _checkerIsOpen = DrawFoldout("Open Localization Checker", _checkerIsOpen);
  if (_checkerIsOpen) DrawChecker();
  return DebugEntryResult::Nothing;
}

void LocalizationEntry::DrawChecker() {
  const Disposable section = BeginSection(_tables.SelectedLocale.Value().DisplayName);
  DrawTextField("Key", _key, ShortLabelSize);
  if (!_localizer.HasTranslate(_key)) return Label("No such key");
  Label(_localizer.Translate(_key));
  if (Button("MissingSymbols")) DisplayMissingSymbols();
  Label(_missingSymbols);
}

void LocalizationEntry::DisplayMissingSymbols() {
  _missingSymbols.clear();
  for (const std::string& font : Assets::Current().List("fonts")) {
    std::set<std::string> missing;
    for (const Core::Locale& locale : Core::StringTables::AvailableLocales()) {
      const std::string text = Utilities::SafeGetValue(_tables.TableOf(locale), _key);
      for (const ShapedGlyph& glyph : Assets::Current().Load<Font>(font)->Shape(text)) {
        if (glyph.Index == 0) missing.insert(Utilities::Truncate(text.substr(glyph.ByteOffset), 1));
      }
    }
    _missingSymbols +=
        fmt::format("{}: {}\n", font, missing.empty() ? "none" : fmt::to_string(fmt::join(missing, " ")));
  }
}

void LocalizationEntry::StepLocale(int step) {
  const auto& locales = Core::StringTables::AvailableLocales();
  const auto index = std::ranges::find(locales, _tables.SelectedLocale.Value()) - locales.begin();
  _tables.SelectedLocale.Set(locales[(index + step + std::ssize(locales)) % std::ssize(locales)]);
}

}  // namespace Kelvane::Tools
