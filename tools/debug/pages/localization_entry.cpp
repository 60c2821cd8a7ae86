#include "tools/debug/pages/localization_entry.hpp"

#include "core/localization/localizer.hpp"
#include "core/localization/string_tables.hpp"
#include "engine/assets/assets.hpp"
#include "engine/ui/text/font.hpp"
#include "libs/utilities/collections.hpp"
#include "libs/utilities/text.hpp"
#include "sdk/tovrik_manager.hpp"
#include "tools/debug/gui/gui_tools.hpp"
#include "tools/debug/gui/immediate_gui.hpp"

namespace Kelvane::Tools {

using namespace GUITools;

DebugEntryResult LocalizationEntry::Draw(Utilities::Prefs&) {
  DebugEntryResult result = DebugEntryResult::Nothing;
  const Disposable section = BeginSection("Localization");
  if (_currentLocale.empty()) _currentLocale = _tables.SelectedLocale.Value().Code;
  if (Button("Open Localization Checker")) {
    if (!_checker) _checker = _gui.Add([this] { DrawChecker(); });
    result = DebugEntryResult::Close;
  }
  Label("Current Locale: " + _currentLocale);
  const int pressed = ButtonRow({"Previous Locale", "Next Locale"});
  if (pressed >= 0) StepLocale(pressed == 0 ? -1 : 1);
  if (Button("Tweak User Locale")) {
    Tovrik::TovrikManager::TweakUserLocale(_currentLocale);
    Tovrik::TovrikManager::ResetAndForceUpdate();
    result = DebugEntryResult::Close;
  }
  return result;
}

void LocalizationEntry::DrawChecker() {
  const Rect screen = ImmediateGui::SafeArea();
  const Disposable window =
      BeginWindow("Localization Checker", {screen.Min + Vec2(10, 60), Vec2(screen.Max.x - 10, screen.Min.y + 380)});
  const Disposable id = BeginId("Checker");
  Label(_tables.SelectedLocale.Value().DisplayName, {1, 0.81f, 0.27f});
  const int pressed = ButtonRow({"Previous Language", "Next Language"});
  if (pressed >= 0) StepLocale(pressed == 0 ? -1 : 1);
  DrawTextField("Key", _key, ShortLabelSize);
  if (Button("Check")) DisplayMissingSymbols();
  if (!_key.empty()) Label(_localizer.HasTranslate(_key) ? _localizer.Translate(_key) : "No such key");
  Label(_missingSymbols);
  // Drawn last: the checker is gone from this pass on.
  if (Button("Close")) _checker = {};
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
  if (locales.empty()) return;
  const auto found = std::ranges::find(locales, _tables.SelectedLocale.Value()) - locales.begin();
  // A language that is not in the list steps as if it stood before the first.
  const std::ptrdiff_t index = found < std::ssize(locales) ? found : (step < 0 ? 0 : -1);
  _tables.SelectedLocale.Set(locales[(index + step + std::ssize(locales)) % std::ssize(locales)]);
  _currentLocale = _tables.SelectedLocale.Value().Code;
}

}  // namespace Kelvane::Tools
