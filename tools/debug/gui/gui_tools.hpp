#pragma once

#include <concepts>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/disposable.hpp"
#include "engine/base/math.hpp"
#include "engine/describe/enum_info.hpp"
#include "engine/describe/type.hpp"
#include "engine/reactive/reactive_property.hpp"
#include "libs/utilities/asset_reference.hpp"
#include "tools/debug/gui/object_editor.hpp"

namespace Kelvane::Utilities {
class Prefs;
}

/// What the debug pages draw themselves with. A field changes its value only when the tester edits it, and says whether
/// that happened in this pass. An empty label is left out.
namespace Kelvane::Tools::GUITools {

inline constexpr float LabelSize = 155;
inline constexpr float ShortLabelSize = 75;
inline constexpr float ListIndexSize = 25;
inline constexpr float EditButtonSize = 23;
/// The move and remove buttons of a list of records.
inline constexpr float SmallButtonSize = 19;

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
/// Lets scripts find the control just drawn under that label.
void NoteControl(std::string_view label);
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
/// Puts the labelled fields drawn during its life side by side in one row, so many as it is given widths: the nth
/// field's label takes the nth width in place of its own, its text cut short with an ellipsis where it is longer, and
/// the fields' inputs share what is left of the row equally. Where that would leave an input too narrow to edit, the
/// labels give up room in proportion to their widths.
Disposable BeginSharedRow(std::vector<float> labelWidths);
/// A width of 0 fits the label.
bool Button(const std::string& label, float width = 0);
bool Button(const std::string& label, float width, Color color);
/// Its text at its left edge, as a list's rows have it.
bool LeftAlignedButton(const std::string& label, float width);
/// The keyboard goes to the control drawn last, from the next pass on.
void FocusLastControl();
/// Of the scroll view or list that is being drawn.
void ScrollToTop();
/// Buttons of equal width in one row. Gives the index of the one pressed, or -1.
int ButtonRow(const std::vector<std::string>& labels);
/// The width of each of so many controls that share a row.
float ShareOfRow(int count);

/// A button with an arrow on it that scripts know by `label`.
bool ArrowButton(const std::string& label, bool up, bool enabled, float width);
/// "{n}:", the place of the entry at `index` counted from 1.
void IndexLabel(size_t index);
/// A rectangle's outline behind every window, in GUI units from the screen's top left.
void OutlineOnScreen(const Rect& area, Color color);
/// A thin rule across the row.
void Rule(Color tint = {0.5f, 0.5f, 0.5f});
/// What is drawn during its life takes at least that height.
Disposable KeepHeight(float height);
/// Keeps the controls drawn during its life together, as one control of the row.
Disposable BeginColumn();
/// Fields that fill the row leave so much room at its end while the result lives.
Disposable LeaveRoomAtTheEnd(float width);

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
/// Eight upper-case hexadecimal digits, RRGGBBAA. Typed, with or without "#": 3, 4, 6 or 8 digits (the short forms
/// repeat each digit, and without alpha the colour is opaque), or a colour's name such as "red".
bool DrawColorField(std::string_view label, Color& value, float size = LabelSize);
/// The asset's address, then ":" and the sub-object's name if it has one. Empty text is an empty reference.
bool DrawAssetReference(std::string_view label, Utilities::AssetReference& value, float size = LabelSize);
/// One row: the label and ":", then a field for each component, "x", "y" and "z".
bool DrawVectorField(std::string_view label, Vec2& value);
bool DrawVectorField(std::string_view label, Vec3& value);
bool DrawVectorField(std::string_view label, IVec2& value);
bool DrawVectorField(std::string_view label, glm::ivec3& value);
bool DrawDropdownList(std::string_view label, int& index, std::span<const std::string> options, float size = LabelSize);

/// The current value's name beside a "..." button that opens a box of the values that `offered` lets through, each a
/// toggle; choosing one closes it. Whether it is open is kept under `key`, the member that it edits, for the app's run.
bool DrawEnumField(std::string_view label, int64_t& number, const EnumInfo& enumeration, std::string_view key,
                   const std::function<bool(int64_t)>& offered = {}, float size = ShortLabelSize,
                   float labelSize = LabelSize);

/// The label, the current value's name `size` wide, and below it a box with a toggle for every value; the first
/// other value turned on is the new one.
bool DrawEnumToggles(std::string_view label, int64_t& number, const EnumInfo& enumeration, float size,
                     float labelSize = LabelSize);

template <DescribedEnum E>
bool DrawEnumToggles(std::string_view label, E& value, float size, float labelSize = LabelSize) {
  auto number = int64_t(value);
  const bool changed = DrawEnumToggles(label, number, EnumOf<E>(), size, labelSize);
  value = E(number);
  return changed;
}

template <DescribedEnum E>
bool DrawEnumField(std::string_view label, E& value, float size = ShortLabelSize, float labelSize = LabelSize) {
  auto number = int64_t(value);
  const bool changed = DrawEnumField(label, number, EnumOf<E>(), label, {}, size, labelSize);
  value = E(number);
  return changed;
}

template <class T>
concept VectorValue =
    std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, IVec2> || std::same_as<T, glm::ivec3>;

/// The field that suits the value's type. Numbers are sliders between `min` and `max` unless the two are equal;
/// records have their members edited in place.
template <class T>
bool DrawField(std::string_view label, T& value, float min = 0, float max = 0, float size = LabelSize) {
  const bool ranged = min != max;
  if constexpr (std::same_as<T, bool>) {
    return DrawToggleField(label, value, size);
  } else if constexpr (std::same_as<T, std::string>) {
    return DrawTextField(label, value, size);
  } else if constexpr (std::integral<T> || std::floating_point<T>) {
    using Limits = std::numeric_limits<T>;
    if (ranged) {
      auto slid = double(value);
      if (!DrawSliderField(label, slid, min, max, 2, size)) return false;
      value = T(slid);
      return true;
    }
    if constexpr (std::integral<T>) {
      auto wide = int64_t(value);
      const auto most = int64_t(std::min<uint64_t>(uint64_t(Limits::max()), uint64_t(INT64_MAX)));
      if (!DrawIntField(label, wide, int64_t(Limits::lowest()), most, size)) return false;
      value = T(wide);
    } else {
      auto wide = double(value);
      if (!DrawFloatField(label, wide, size)) return false;
      value =
          T(std::clamp(wide, -double(std::numeric_limits<float>::max()), double(std::numeric_limits<float>::max())));
    }
    return true;
  } else if constexpr (std::derived_from<T, Utilities::AssetReference>) {
    return DrawAssetReference(label, value, size);
  } else if constexpr (std::same_as<T, Color>) {
    return DrawColorField(label, value, LabelSize);
  } else if constexpr (VectorValue<T>) {
    return DrawVectorField(label, value);
  } else {
    return DrawSimpleFields(Reflect(value));
  }
}

/// Buttons "▲" and "▼" that swap the entry at `index` with the one before or after it, each taking input only where
/// there is one. True when they moved it.
template <class T>
bool DrawMoveButtons(std::vector<T>& entries, size_t index, float width) {
  const bool up = ArrowButton("▲", /*up=*/true, index > 0, width);
  SameRow();
  const bool down = ArrowButton("▼", /*up=*/false, index + 1 < entries.size(), width);
  if (up) std::swap(entries[index - 1], entries[index]);
  if (down) std::swap(entries[index], entries[index + 1]);
  return up || down;
}

/// The rows of a list in a box under its header: "-" removes an entry, and `row(index)` draws the rest of its row after
/// its "{n}:", saying whether it edited the list. "+" appends an entry.
template <class T, class Row>
bool DrawRemovableRows(const std::string& header, std::vector<T>& list, Row row) {
  bool edited = false;
  const Disposable section = BeginSection(header);
  for (size_t index = 0; index < list.size();) {
    const Disposable id = BeginId(std::to_string(index));
    if (Button("-", EditButtonSize)) {
      // The next entry takes this place, and is drawn in this pass.
      list.erase(list.begin() + std::ptrdiff_t(index));
      edited = true;
      continue;
    }
    SameRow();
    IndexLabel(index);
    SameRow();
    edited |= row(index);
    ++index;
  }
  if (Button("+", EditButtonSize)) {
    list.emplace_back();
    edited = true;
  }
  return edited;
}

/// A list of plain values in a box under its header, a row each: "-" removes the entry, "{n}:" numbers it, `draw`
/// edits it under `label` (by default the field that suits its type), and "▲" and "▼" move it. "+" appends one.
template <class T, class Draw = decltype(&DrawField<T>)>
bool DrawListField(const std::string& header, std::string_view label, std::vector<T>& list, float min = 0,
                   float max = 0, float size = ShortLabelSize, Draw draw = &DrawField<T>) {
  return DrawRemovableRows(header, list, [&](size_t index) {
    bool edited = false;
    {
      const Disposable column = BeginColumn();
      const Disposable room = LeaveRoomAtTheEnd(2 * EditButtonSize);
      edited = draw(label, list[index], min, max, size);
    }
    SameRow();
    return DrawMoveButtons(list, index, EditButtonSize) || edited;
  });
}

/// `DrawListField` of records, each edited by `draw(entry)`, which says whether it edited it. A record's fields are
/// below the row of its buttons, which would leave them too little of the row beside them.
template <class T, class Draw>
bool DrawRecordList(const std::string& header, std::vector<T>& list, Draw draw) {
  return DrawRemovableRows(header, list, [&](size_t index) {
    const bool moved = DrawMoveButtons(list, index, EditButtonSize);
    const Disposable indent = Indent(ListIndexSize);
    return draw(list[index]) || moved;
  });
}

/// A list of records in a box under its header. Each entry has a row of its title (by default "{n}:"), "▲" and "▼"
/// that move it and "x" that removes it, then its body `draw(entry)`, which says whether it edited the entry; a rule
/// parts one body from the next. A press on a row's button ends the list for this pass. Last, a row with
/// `addButtonLabel` and "+", which appends `make()`.
template <class T, class Draw>
bool DrawListFieldManaged(
    const std::string& header, std::string_view addButtonLabel, std::vector<T>& list, Draw draw,
    const std::function<T()>& make = [] { return T(); },
    const std::function<void(size_t)>& drawTitle = [](size_t index) { IndexLabel(index); }) {
  bool edited = false;
  const Disposable section = BeginSection(header);
  for (size_t index = 0; index < list.size(); ++index) {
    const Disposable id = BeginId(std::to_string(index));
    drawTitle(index);
    SameRow();
    bool pressed = DrawMoveButtons(list, index, SmallButtonSize);
    SameRow();
    if (Button("x", SmallButtonSize)) {
      list.erase(list.begin() + std::ptrdiff_t(index));
      pressed = true;
    }
    if (pressed) {
      edited = true;
      break;
    }
    edited |= draw(list[index]);
    if (index + 1 < list.size()) Rule();
  }
  FieldLabel(addButtonLabel, LabelSize);
  if (Button("+", SmallButtonSize)) {
    list.push_back(make());
    edited = true;
  }
  return edited;
}

}  // namespace Kelvane::Tools::GUITools
