#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/disposable.hpp"
#include "engine/base/math.hpp"
#include "engine/describe/enum_info.hpp"
#include "engine/reactive/reactive_property.hpp"

namespace Kelvane::Utilities {
class Prefs;
}

/// What the debug pages draw themselves with. A field changes its value only when the tester edits it, and says whether
/// that happened in this pass. An empty label is left out.
namespace Kelvane::Tools::GUITools {

inline constexpr float LabelSize = 155;
inline constexpr float ShortLabelSize = 75;
inline constexpr float EditButtonSize = 23;

/// A labelled control as the last pass drew it, so that a script can find it: where it lay, in GUI units from the top
/// left, and whether it took input. A field's button is labelled "<field's label>/<button's label>".
struct DrawnControl {
  std::string Label;
  Rect Area;
  bool Enabled = true;
};

/// Starts a pass: what the one before drew becomes the last pass's controls.
void BeginPass();
const std::vector<DrawnControl>& LastPassControls();
/// Scrolls the first control with that label into view as it is next drawn.
void ScrollTo(std::string label);

/// A window without decoration over an area of the screen, for as long as the result lives.
Disposable BeginWindow(const char* name, const Rect& area, float opacity = 0.96f);
/// A scrolling area, whose content also follows a dragging finger. It fills the window but for some rows below it.
Disposable BeginScrollView(const char* name, int rowsBelow);
/// A scrolling area that is so many rows high.
Disposable BeginList(const char* name, int rows);
/// A framed group of controls.
Disposable BeginSection(const std::string& title = {});
/// Keeps the controls drawn during its life apart from others with the same labels.
Disposable BeginId(std::string_view id);
Disposable BeginDisabled(bool disabled = true);

/// Moves the controls drawn during its life to the right.
Disposable Indent(float width);
/// Puts the next control beside the last.
void SameRow();
/// A blank of that height above the next control.
void Space(float height);
void Label(std::string_view text, Color color = {});
/// A label of a fixed width, with the next control beside it and filling the row.
void FieldLabel(std::string_view text, float size = LabelSize);
/// A width of 0 fits the label.
bool Button(const std::string& label, float width = 0);
bool Button(const std::string& label, float width, Color color);
/// Buttons of equal width in one row. Gives the index of the one pressed, or -1.
int ButtonRow(const std::vector<std::string>& labels);
/// The width of each of so many controls that share a row.
float ShareOfRow(int count);

/// A header that opens and closes; gives its new state.
bool DrawFoldout(const std::string& label, bool open);
/// A header whose state is stored. True means open.
bool IsFolded(const std::string& sectionName, Utilities::Prefs& prefs);

bool DrawToggle(const std::string& label, bool& value);
bool DrawToggle(const std::string& label, ReactiveProperty<bool>& property);
bool DrawToggleField(std::string_view label, bool& value, float size = LabelSize);
bool DrawTextField(std::string_view label, std::string& value, float size = LabelSize);
/// A text field of that width without a label; the last pass knows it as `name`.
bool DrawTextBox(std::string_view name, std::string& value, float width);
/// A text field with a button at the end of its row; true when the button was pressed.
bool DrawTextFieldWithButton(std::string_view label, std::string& value, const std::string& button, float buttonWidth,
                             float size = LabelSize);
void DrawReadOnlyField(std::string_view label, std::string value, float size = LabelSize);
/// Text that is no number leaves the value as it is; one outside the limits is clamped. A comma is a decimal point.
bool DrawIntField(std::string_view label, int64_t& value, int64_t min, int64_t max, float size = LabelSize);
bool DrawFloatField(std::string_view label, double& value, float size = LabelSize);
/// The value is kept to the decimals shown behind the slider, as "[0.25]".
bool DrawSliderField(std::string_view label, double& value, double min, double max, int decimals = 2,
                     float size = LabelSize);
bool DrawDropdownList(std::string_view label, int& index, std::span<const std::string> options, float size = LabelSize);
bool DrawEnumField(std::string_view label, int64_t& number, const EnumInfo& enumeration);

template <DescribedEnum E>
bool DrawEnumField(std::string_view label, E& value) {
  auto number = int64_t(value);
  const bool changed = DrawEnumField(label, number, EnumOf<E>());
  value = E(number);
  return changed;
}

/// A list under its title: each entry with its remove button and its own fields, then a button that appends one.
template <class T, class DrawEntry>
bool DrawListField(const std::string& title, std::vector<T>& entries, DrawEntry drawEntry) {
  bool edited = false;
  const Disposable section = BeginSection(title);
  for (size_t index = 0; index < entries.size(); ++index) {
    const Disposable id = BeginId(std::to_string(index));
    const Disposable box = BeginSection();
    if (Button("-", EditButtonSize)) {
      entries.erase(entries.begin() + std::ptrdiff_t(index));
      return true;
    }
    edited |= drawEntry(entries[index]);
  }
  if (Button("+", ShortLabelSize)) {
    entries.emplace_back();
    edited = true;
  }
  return edited;
}

}  // namespace Kelvane::Tools::GUITools
