/*
 * Draws one row of controls for each haptic type except None. The text field keeps what is typed
 * under a second preference key, apart from the length in use, so typing changes nothing until
 * Apply hands the parsed number to the vibration service. The length is read back from the
 * preferences on each draw, and Custom plays that stored one, not the text in the field.
 */
#include "tools/debug/pages/vibrations_entry.hpp"

#include "core/haptics/vibration_service.hpp"
#include "engine/base/strings.hpp"
#include "libs/utilities/editor_marks.hpp"
#include "libs/utilities/prefs.hpp"
#include "tools/debug/gui/gui_tools.hpp"
#include "tools/debug/gui/object_editor.hpp"

namespace Kelvane::Tools {

using namespace GUITools;

DebugEntryResult VibrationsEntry::Draw(Utilities::Prefs& prefs) {
  constexpr Color Yellow{1, 0.85f, 0.2f};
  constexpr Color Red{0.85f, 0.25f, 0.2f};
  // Held to the end of Draw, so that it covers the rows of all types.
  const Disposable disabled = BeginDisabled(!_vibrations.Supported());
  for (const auto type : ValuesOf<Core::HapticType>()) {
    if (type == Core::HapticType::None) continue;
    const Disposable id = BeginId(NameOf(type));
    const Disposable section = BeginSection();
    // At least a box's height, under the type's name.
    const Disposable height = KeepHeight(BoxHeight);
    DrawMark(Utilities::GUIToolsDrawer(NameOf(type), Utilities::GUIToolsDrawer::FontStyle::Bold,
                                       Utilities::GUIToolsDrawer::Anchor::UpperCenter));
    const float standard = _vibrations.GetDuration(type);
    const std::string key = NameOf(type) + "_duration";
    const std::string textKey = key + "_temp";
    // Empty text also means that nothing was stored yet. This has to come before `stored` is read,
    // and it means that a field cleared by hand asks for the standard length on the next draw.
    if (prefs.GetString(textKey).empty()) Core::VibrationService::SetValue(prefs, type, standard);
    const float stored = prefs.GetFloat(key);

    if (Button(fmt::format("Default {:.0f} ms", standard), DefaultWidth)) _vibrations.Vibrate(type);
    SameRow();
    if (Button("1 s", SecondWidth)) _vibrations.PerformVibrate(type, 1000);
    SameRow();
    if (Button("Custom", CustomWidth)) _vibrations.PerformVibrate(type, RoundToInt(stored));

    std::string text = prefs.GetString(textKey);
    if (DrawTextField("ms", text, ShortLabelSize)) prefs.SetString(textKey, text);
    // Compared as text, so "40.50" counts as typed against a stored 40.5, and Apply shows.
    const bool typed = text != fmt::format("{}", stored);
    if (typed && Button("Apply", EditWidth, Yellow)) {
      // Text that is no number leaves the stored length alone.
      if (const auto value = Strings::Parse<float>(text)) Core::VibrationService::SetValue(prefs, type, *value);
    }
    if (fmt::format("{}", standard) != fmt::format("{}", stored)) {
      if (typed) SameRow();
      if (Button("Reset", EditWidth, Red)) _vibrations.SetDefault(prefs, type);
    }
  }
  return DebugEntryResult::Nothing;
}

}  // namespace Kelvane::Tools
