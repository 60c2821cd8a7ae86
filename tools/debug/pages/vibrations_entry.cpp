#include "tools/debug/pages/vibrations_entry.hpp"

#include "core/haptics/vibration_service.hpp"
#include "libs/utilities/prefs.hpp"
#include "tools/debug/gui/gui_tools.hpp"

namespace Kelvane::Tools {

using namespace GUITools;

DebugEntryResult VibrationsEntry::Draw(Utilities::Prefs& prefs) {
  const Disposable disabled = BeginDisabled(!_vibrations.Supported());
  for (const auto type : ValuesOf<Core::HapticType>()) {
    if (type == Core::HapticType::None) continue;
    const Disposable section = BeginSection(NameOf(type));
    const std::string key = NameOf(type) + "_duration";
    const float standard = _vibrations.GetDuration(type);
    double custom = prefs.GetFloat(key, standard);

    const int pressed = ButtonRow({fmt::format("Default {:.0f} ms", standard), "1 s", "Custom"});
    if (pressed == 0) _vibrations.Vibrate(type);
    if (pressed == 1) _vibrations.Vibrate(type, 1000);
    if (pressed == 2) _vibrations.Vibrate(type, RoundToInt(custom));
    if (DrawFloatField("Custom ms", custom)) prefs.SetFloat(key, float(custom));
    if (float(custom) != standard && Button("Reset")) prefs.SetFloat(key, standard);
  }
  return DebugEntryResult::Nothing;
}

}  // namespace Kelvane::Tools
