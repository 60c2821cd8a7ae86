/*
 * Wraps Dear ImGui in the fields, buttons and layout scopes that debug pages are drawn with, and
 * records controls so that scripts can find them. Layout scopes return a Disposable that closes
 * what they opened, so nested ones must end in reverse order. A labelled field goes through
 * FieldLabel, which draws the label and sets the width of the input after it, from the shared row
 * and the reserved room kept in one ControlRecord. Results then usually pass through Noted, which
 * stores where the control lay, and BeginPass turns those notes into the last pass's list.
 */
#include "tools/debug/gui/gui_tools.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include "engine/base/color_text.hpp"
#include "engine/base/strings.hpp"
#include "libs/utilities/prefs.hpp"

namespace Kelvane::Tools::GUITools {
namespace {

constexpr float SectionMargin = 3;
/// What an input of a shared row keeps at least: a few characters.
constexpr float NarrowestSharedInput = 40;

/// Fields side by side in one row, as laid out when it began.
struct SharedRow {
  std::vector<float> Labels;
  float Input = 0;
  /// The field to draw next.
  size_t Next = 0;
};

struct ControlRecord {
  std::vector<DrawnControl> Current;
  std::vector<DrawnControl> Last;
  std::optional<std::string> ScrollTarget;
  /// What fields that fill their row leave free at its end.
  float Room = 0;
  /// The row that the fields being drawn share, if they do.
  std::optional<SharedRow> Row;
  /// Which enumeration fields have their values' box open, by member.
  std::map<std::string, bool, std::less<>> OpenEnums;
};

// One record serves the whole program and is made on first use. Layout scopes change its Room and
// Row and put the old values back when they end, so fields need no parameters for them.
ControlRecord& Record() {
  static ControlRecord record;
  return record;
}

/// Keeps the control just drawn under its label, without the id after "##".
void Note(std::string_view label) {
  // Without "##" the whole label stays. "Go##Path" is kept as "Go", while "##Path" leaves nothing
  // and is not recorded.
  label = label.substr(0, label.find("##"));
  if (label.empty()) return;
  ControlRecord& record = Record();
  // The target is cleared at its first match, so later controls with the same label do not scroll
  // again. A target that is not drawn stays pending through later passes.
  if (record.ScrollTarget == label) {
    ImGui::ScrollToItem();
    record.ScrollTarget.reset();
  }
  // ImGui's item queries describe the item submitted last, so a control must be noted before
  // anything else is drawn.
  const ImVec2 low = ImGui::GetItemRectMin();
  const ImVec2 high = ImGui::GetItemRectMax();
  const bool enabled = (GImGui->CurrentItemFlags & ImGuiItemFlags_Disabled) == 0;
  record.Current.push_back({std::string(label), Rect{{low.x, low.y}, {high.x, high.y}}, enabled});
}

/// The control's state, noted under its label.
bool Noted(std::string_view label, bool result) {
  // The argument `result` is evaluated before this body runs, so a widget call passed in its place
  // has already drawn the item that Note reads.
  Note(label);
  return result;
}

ImVec4 ToImGui(Color color) { return {color.R, color.G, color.B, color.A}; }

/// Draws the label and gives the editor its id and its width.
std::string BeginField(std::string_view label, float size) {
  // This comes before the widget because it also sets the next item's width. The "##" id hides the
  // label from the widget's own text but still tells fields apart.
  FieldLabel(label, size);
  return fmt::format("##{}", label);
}

/// A drag that starts on a control is that control's.
void FollowFinger() {
  // ImGui makes a window's MoveId the active id when the press landed on its empty background, not
  // on a widget.
  const bool heldByBackground = ImGui::GetActiveID() == ImGui::GetCurrentWindow()->MoveId;
  if (heldByBackground && ImGui::IsMouseDragging(0))
    ImGui::SetScrollY(ImGui::GetScrollY() - ImGui::GetIO().MouseDelta.y);
}

}  // namespace

void BeginPass() {
  ControlRecord& record = Record();
  // Moving the list out leaves Current empty for the new pass. References from LastPassControls
  // see the new contents from here on.
  record.Last = std::exchange(record.Current, {});
}

const std::vector<DrawnControl>& LastPassControls() { return Record().Last; }

void NoteControl(std::string_view label) { Note(label); }

void ScrollTo(std::string label) { Record().ScrollTarget = std::move(label); }

Disposable BeginWindow(const char* name, const Rect& area, float opacity) {
  ImGui::SetNextWindowPos({area.Min.x, area.Min.y});
  ImGui::SetNextWindowSize({area.Size().x, area.Size().y});
  ImGui::SetNextWindowBgAlpha(opacity);
  // The three settings above apply to the next Begin, so they must come first. ImGui wants End
  // after Begin whatever Begin returns, so the result is not looked at.
  ImGui::Begin(name, nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
  return Disposable(ImGui::End);
}

// ImGui reads a negative height as space to leave below: 2 rows of 23 end the view 46 above the
// bottom, and 0 rows fill the rest of the window.
Disposable BeginScrollView(const char* name, int rowsBelow) { return BeginList(name, -rowsBelow); }

Disposable BeginList(const char* name, int rows) {
  const float height = float(rows) * ImGui::GetFrameHeightWithSpacing();
  ImGui::BeginChild(name, {0, height}, false,
                    ImGuiWindowFlags_AlwaysVerticalScrollbar | ImGuiWindowFlags_AlwaysUseWindowPadding);
  return Disposable([] {
    // This scrolls the current window, so it must run before EndChild makes the parent current
    // again.
    FollowFinger();
    ImGui::EndChild();
  });
}

Disposable Indent(float width) {
  ImGui::Indent(width);
  return Disposable([width] { ImGui::Unindent(width); });
}

Disposable BeginSection(const std::string& title) {
  // Taken before the group starts, because a group's rectangle is only as wide as its contents and
  // the frame should reach the row's end.
  const float right = ImGui::GetCursorScreenPos().x + ImGui::GetContentRegionAvail().x;
  ImGui::BeginGroup();
  ImGui::PushID(title.c_str());
  if (!title.empty()) Label(title, {1, 0.81f, 0.27f});
  return Disposable([right] {
    ImGui::PopID();
    ImGui::EndGroup();
    // After EndGroup the last item is the whole group, so its rectangle gives the frame's left,
    // top and bottom.
    const ImVec2 low{ImGui::GetItemRectMin().x - SectionMargin, ImGui::GetItemRectMin().y - SectionMargin};
    const ImVec2 high{right + SectionMargin, ImGui::GetItemRectMax().y + SectionMargin};
    ImGui::GetWindowDrawList()->AddRect(low, high, ImGui::GetColorU32(ImGuiCol_Border), SectionMargin);
    ImGui::Dummy({0, SectionMargin});
  });
}

Disposable BeginId(std::string_view id) {
  // The copy gives ImGui a terminated string, which a string_view does not promise.
  ImGui::PushID(std::string(id).c_str());
  return Disposable(ImGui::PopID);
}

Disposable BeginDisabled(bool disabled) {
  ImGui::BeginDisabled(disabled);
  return Disposable(ImGui::EndDisabled);
}

void SameRow() { ImGui::SameLine(); }

void Space(float height) { ImGui::Dummy({0, height}); }

void Label(std::string_view text, Color color) {
  ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(color));
  // The text goes in as an argument, not as the format, so a percent sign in it is drawn as it is.
  ImGui::TextWrapped("%s", std::string(text).c_str());
  ImGui::PopStyleColor();
}

namespace {

/// The text, cut short with an ellipsis unless it ends a hair before the label does; the next control goes at the
/// label's end.
void CutLabel(std::string_view text, float width) {
  constexpr float Hair = 2;
  const float box = std::max(width - Hair, 1.f);
  const ImVec2 low = ImGui::GetCursorScreenPos();
  // Text put straight into the draw list does not move the cursor, so this blank takes its place.
  // For a width of 80 the box is 78, and the SameLine below adds the other 2.
  ImGui::Dummy({box, ImGui::GetFrameHeight()});
  const ImVec2 high{low.x + box, low.y + ImGui::GetFrameHeight()};
  ImGui::RenderTextEllipsis(ImGui::GetWindowDrawList(), {low.x, low.y + ImGui::GetStyle().FramePadding.y}, high, high.x,
                            high.x, text.data(), text.data() + text.size(), nullptr);
  ImGui::SameLine(0, width - box);
}

/// Lays out the next field of the shared row, if one is being drawn; false when there is none.
bool NextSharedField(std::string_view text) {
  std::optional<SharedRow>& row = Record().Row;
  // Fields beyond the widths given are laid out as ordinary ones.
  if (!row || row->Next >= row->Labels.size()) return false;
  if (row->Next > 0) ImGui::SameLine();
  // The place is used up even when the text is empty; such a field starts with its input and still
  // gets the shared input width.
  const float label = row->Labels[row->Next++];
  if (!text.empty()) CutLabel(text, label);
  ImGui::SetNextItemWidth(row->Input);
  return true;
}

}  // namespace

Disposable BeginSharedRow(std::vector<float> labelWidths) {
  const float gap = ImGui::GetStyle().ItemSpacing.x;
  const float room = Record().Room;
  const auto count = float(labelWidths.size());
  // The row stops where a field that fills it would, short of the room left at its end.
  const float row = ImGui::GetContentRegionAvail().x - (room > 0 ? room + gap : 0);
  // Gaps between fields come off first. With 300 free, a gap of 8 and two labels of 60, 292 is
  // left and each input gets (292 - 120) / 2 = 86.
  const float inputs = std::max(row - std::max(count - 1, 0.f) * gap, 0.f);
  float labels = 0;
  for (const float width : labelWidths) labels += width;
  float input = count > 0 ? (inputs - labels) / count : 0;
  // With 180 left and two labels of 80, inputs would get 10. They get 40 instead, and the labels
  // shrink by (180 - 80) / 160 = 0.625 to 50 each.
  if (input < NarrowestSharedInput && labels > 0) {
    input = std::min(NarrowestSharedInput, count > 0 ? inputs / count : 0);
    const float scale = std::max(inputs - input * count, 0.f) / labels;
    for (float& width : labelWidths) width *= scale;
  }
  // The earlier row is kept with its place in it, so that a shared row inside another one hands
  // back to it at its end.
  std::optional<SharedRow> before = std::exchange(Record().Row, SharedRow{std::move(labelWidths), input});
  return Disposable([before = std::move(before)]() mutable { Record().Row = std::move(before); });
}

void FieldLabel(std::string_view text, float size) {
  // In a shared row `size` is not used: the row has set both the label's and the input's width.
  if (NextSharedField(text)) return;
  if (!text.empty()) {
    const float start = ImGui::GetCursorPosX();
    // Deep in nested lists a label leaves its field at least half of what is left of the row.
    const float column = std::min(size, std::max(ImGui::GetContentRegionAvail().x - Record().Room, 0.f) / 2);
    // The spacing before the field counts as part of the column, so a label that fits leaves the
    // field starting exactly at the column's end.
    const float room = column - ImGui::GetStyle().ItemSpacing.x;
    const float width = ImGui::CalcTextSize(text.data(), text.data() + text.size()).x;
    if (width <= room) {
      ImGui::AlignTextToFramePadding();
      ImGui::TextUnformatted(text.data(), text.data() + text.size());
    } else {
      // A longer label is drawn smaller, down to a size still easily read, to fit its column.
      constexpr float SmallestScale = 0.75f;
      // With room for 92, a label 115 wide is drawn at 0.8. One 200 wide would need 0.46 but stops
      // at 0.75, and so takes 150.
      const float scale = std::max(room / width, SmallestScale);
      const float fontSize = ImGui::GetFontSize() * scale;
      const ImVec2 at = ImGui::GetCursorScreenPos();
      ImGui::GetWindowDrawList()->AddText(ImGui::GetFont(), fontSize,
                                          {at.x, at.y + (ImGui::GetFrameHeight() - fontSize) / 2},
                                          ImGui::GetColorU32(ImGuiCol_Text), text.data(), text.data() + text.size());
      ImGui::Dummy({width * scale, ImGui::GetFrameHeight()});
    }
    ImGui::SameLine();
    // A label that overruns its column even at the smallest scale pushes the field to the right
    // instead of lying under it.
    ImGui::SetCursorPosX(std::max(ImGui::GetCursorPosX(), start + column));
  }
  const float room = Record().Room;
  // A negative width is measured from the right edge. -FLT_MIN reaches that edge, whereas 0 would
  // give ImGui's default width.
  ImGui::SetNextItemWidth(room > 0 ? -(room + ImGui::GetStyle().ItemSpacing.x) : -FLT_MIN);
}

void IndexLabel(size_t index) {
  const float start = ImGui::GetCursorPosX();
  ImGui::AlignTextToFramePadding();
  ImGui::TextUnformatted(fmt::format("{}:", index + 1).c_str());
  ImGui::SameLine(0, 0);
  ImGui::SetCursorPosX(std::max(ImGui::GetCursorPosX(), start + ListIndexSize));
  // SameLine continues from the last item, not from a moved cursor, so this empty item is what
  // holds the column for the control that follows.
  ImGui::Dummy({0, ImGui::GetFrameHeight()});
}

void OutlineOnScreen(const Rect& area, Color color) {
  ImGui::GetBackgroundDrawList()->AddRect({area.Min.x, area.Min.y}, {area.Max.x, area.Max.y},
                                          ImGui::GetColorU32(ToImGui(color)));
}

void Rule(Color tint) {
  ImGui::Dummy({0, 2});
  ImGui::PushStyleColor(ImGuiCol_Separator, ToImGui(tint));
  ImGui::Separator();
  ImGui::PopStyleColor();
  ImGui::Dummy({0, 2});
}

Disposable KeepHeight(float height) {
  const float top = ImGui::GetCursorPosY();
  return Disposable([top, height] {
    // Measured by the cursor when the scope ends, so the content's height need not be known
    // beforehand; content that is tall enough gets no padding.
    const float drawn = ImGui::GetCursorPosY() - top;
    if (drawn < height) ImGui::Dummy({0, height - drawn});
  });
}

Disposable BeginColumn() {
  ImGui::BeginGroup();
  return Disposable(ImGui::EndGroup);
}

Disposable LeaveRoomAtTheEnd(float width) {
  // Nested calls add up. With a width of 46 and a spacing of 8, Room is 54 and a field stops 62
  // before the end: two buttons of 23, each with a gap before it.
  const float before = std::exchange(Record().Room, Record().Room + width + ImGui::GetStyle().ItemSpacing.x);
  return Disposable([before] { Record().Room = before; });
}

bool ArrowButton(const std::string& label, bool up, bool enabled, float width) {
  // This lives until the function returns, so Note still sees the disabled flag and records that
  // the button takes no input.
  const Disposable disabled = BeginDisabled(!enabled);
  const float height = ImGui::GetFrameHeight();
  return Noted(label, ImGui::ArrowButtonEx(fmt::format("{}##arrow", label).c_str(), up ? ImGuiDir_Up : ImGuiDir_Down,
                                           {std::max(width, 1.f), height}));
}

bool Button(const std::string& label, float width) { return Noted(label, ImGui::Button(label.c_str(), {width, 0})); }

bool LeftAlignedButton(const std::string& label, float width) {
  ImGui::PushStyleVar(ImGuiStyleVar_ButtonTextAlign, {0, 0.5f});
  const bool pressed = Button(label, width);
  ImGui::PopStyleVar();
  return pressed;
}

void FocusLastControl() { ImGui::SetKeyboardFocusHere(-1); }

void ScrollToTop() { ImGui::SetScrollY(0); }

bool Button(const std::string& label, float width, Color color) {
  // Just the resting colour is replaced; the hovered and pressed colours stay the theme's.
  ImGui::PushStyleColor(ImGuiCol_Button, ToImGui(color));
  const bool pressed = Button(label, width);
  ImGui::PopStyleColor();
  return pressed;
}

int ButtonRow(const std::vector<std::string>& labels) {
  // Worked out before the first button, since the free width shrinks once controls stand in the
  // row.
  const float width = ShareOfRow(int(labels.size()));
  int pressed = -1;
  for (int index = 0; index < std::ssize(labels); ++index) {
    if (index > 0) SameRow();
    if (Button(labels[index], width)) pressed = index;
  }
  return pressed;
}

float ShareOfRow(int count) {
  const float gap = ImGui::GetStyle().ItemSpacing.x;
  // One gap is added because n controls have n - 1 gaps. For 292 free, a gap of 8 and 3 controls:
  // 300 / 3 - 8 = 92, and 3 * 92 + 2 * 8 = 292.
  return (ImGui::GetContentRegionAvail().x + gap) / float(count) - gap;
}

bool DrawFoldout(const std::string& label, bool open) {
  // Set on every pass, so the caller's state overrides the one ImGui remembers. A caller must keep
  // the returned state, or the header falls back on the next pass.
  ImGui::SetNextItemOpen(open);
  return Noted(label, ImGui::CollapsingHeader(label.c_str()));
}

bool IsFolded(const std::string& sectionName, Utilities::Prefs& prefs) {
  const std::string key = sectionName + "_fold-state";
  const bool open = DrawFoldout(sectionName, prefs.GetBool(key));
  // Written back on every pass, whether or not the header was pressed.
  prefs.SetBool(key, open);
  return open;
}

bool DrawToggle(const std::string& label, bool& value) { return Noted(label, ImGui::Checkbox(label.c_str(), &value)); }

bool DrawToggle(const std::string& label, ReactiveProperty<bool>& property) {
  bool value = property.Value();
  // The checkbox works on a copy, so the property is set only after a click.
  if (!DrawToggle(label, value)) return false;
  property.Set(value);
  return true;
}

bool DrawToggleField(std::string_view label, bool& value, float size) {
  return Noted(label, ImGui::Checkbox(BeginField(label, size).c_str(), &value));
}

bool DrawTextField(std::string_view label, std::string& value, float size) {
  return Noted(label, ImGui::InputText(BeginField(label, size).c_str(), &value));
}

bool DrawTextBox(std::string_view name, std::string& value, float width) {
  ImGui::SetNextItemWidth(width);
  return Noted(name, ImGui::InputText(fmt::format("##{}", name).c_str(), &value));
}

bool DrawTextFieldWithButton(std::string_view label, std::string& value, const std::string& button, float buttonWidth,
                             float size) {
  const std::string id = BeginField(label, size);
  // Replaces the width that BeginField chose, to keep the button in the same row.
  ImGui::SetNextItemWidth(-(buttonWidth + ImGui::GetStyle().ItemSpacing.x));
  // Whether the text was edited is not returned, so `value` can have changed when the result is
  // false.
  Noted(label, ImGui::InputText(id.c_str(), &value));
  ImGui::SameLine();
  // For the label "Path" and the button "Go", ImGui's id is "Go##Path" and scripts find it as
  // "Path/Go".
  return Noted(fmt::format("{}/{}", label, button),
               ImGui::Button(fmt::format("{}{}", button, id).c_str(), {buttonWidth, 0}));
}

void DrawReadOnlyField(std::string_view label, std::string value, float size) {
  // InputText needs a string it may write to, hence the parameter by value. The field is not
  // noted, so it is absent from LastPassControls.
  ImGui::InputText(BeginField(label, size).c_str(), &value, ImGuiInputTextFlags_ReadOnly);
}

bool DrawIntField(std::string_view label, int64_t& value, int64_t min, int64_t max, float size) {
  std::string text = std::to_string(value);
  // The text is rebuilt from the value on each pass, but ImGui keeps its own buffer while the
  // field is active, so a half-typed "-" survives without changing the value.
  const auto typed = DrawTextField(label, text, size) ? Strings::Parse<int64_t>(text) : std::nullopt;
  // With a maximum of 10, typing 25 stores 10 and still counts as an edit.
  if (typed) value = std::clamp(*typed, min, max);
  return typed.has_value();
}

bool DrawFloatField(std::string_view label, double& value, float size) {
  // Seven significant digits are shown. The value keeps its further digits until an edit is read
  // back from this text.
  std::string text = fmt::format("{:.7g}", value);
  if (!DrawTextField(label, text, size)) return false;
  // "1,5" becomes 1.5, and "1,000" becomes 1, not a thousand. Text that parses to infinity or NaN
  // is refused below.
  const auto typed = Strings::Parse<double>(Strings::Replace(text, ",", "."));
  if (!typed || !std::isfinite(*typed)) return false;
  value = *typed;
  return true;
}

bool DrawSliderField(std::string_view label, double& value, double min, double max, int decimals, float size) {
  constexpr float ValueWidth = 45;
  const std::string id = BeginField(label, size);
  ImGui::SetNextItemWidth(-(ValueWidth + ImGui::GetStyle().ItemSpacing.x));
  const double before = value;
  // The empty format keeps ImGui from drawing the number on the slider; it is drawn beside it
  // instead.
  const bool moved = Noted(label, ImGui::SliderScalar(id.c_str(), ImGuiDataType_Double, &value, &min, &max, ""));
  // Kept to the decimals shown, halves to the even neighbour, whether it moved or came with more of them.
  const double scale = std::pow(10.0, decimals);
  // With 2 decimals, 0.125 becomes 12.5, then 12, then 0.12. This writes to `value` even when the
  // function returns false.
  value = std::nearbyint(value * scale) / scale;
  // A float's nearest double is no change: only what shows differently is.
  const bool changed = moved || std::abs(value - before) > 1e-6 * std::max(1.0, std::abs(before));
  ImGui::SameLine();
  ImGui::SetNextItemWidth(ValueWidth);
  ImGui::TextUnformatted(fmt::format("[{:.{}f}]", value, decimals).c_str());
  return changed;
}

bool DrawDropdownList(std::string_view label, int& index, std::span<const std::string> options, float size) {
  std::vector<const char*> texts;
  // These pointers lead into `options`, which must stay unchanged until Combo returns.
  for (const std::string& option : options) texts.push_back(option.c_str());
  return Noted(label, ImGui::Combo(BeginField(label, size).c_str(), &index, texts.data(), int(texts.size())));
}

bool DrawEnumField(std::string_view label, int64_t& number, const EnumInfo& enumeration, std::string_view key,
                   const std::function<bool(int64_t)>& offered, float size, float labelSize) {
  const Disposable id = BeginId(key);
  const Disposable row = BeginColumn();
  if (!label.empty()) FieldLabel(label.ends_with(':') ? std::string(label) : fmt::format("{}:", label), labelSize);
  // A find by string_view needs no temporary string, thanks to the map's transparent comparison;
  // the key is copied just when the entry is first made.
  auto open = Record().OpenEnums.find(key);
  if (open == Record().OpenEnums.end()) open = Record().OpenEnums.emplace(std::string(key), false).first;
  // Scripts know the button as the field's.
  if (Noted(fmt::format("{}/...", label), ImGui::Button("...", {EditButtonSize, 0}))) open->second = !open->second;
  SameRow();
  const Disposable column = BeginColumn();
  ImGui::AlignTextToFramePadding();
  ImGui::TextUnformatted(enumeration.Text(number, &EnumMember::Name).c_str());
  ImGui::SameLine(0, 0);
  // Pads the name to `size`, so that what follows in the row lines up: a name 50 wide in a size of
  // 75 gets 25 more.
  ImGui::Dummy({std::max(size - ImGui::GetItemRectSize().x, 0.f), 0});
  if (!open->second) return false;
  const Disposable box = BeginSection();
  for (const EnumMember& member : enumeration.Members) {
    if (offered && !offered(member.Number)) continue;
    bool isCurrent = member.Number == number;
    // A click on the current value turns its toggle off, which is ignored: the number stays and
    // the box remains open.
    if (DrawToggle(std::string(member.Name), isCurrent) && isCurrent) {
      number = member.Number;
      // Removing the entry closes the box, as the next pass makes a new, closed one. The iterator
      // is invalid afterwards, so the function returns at once.
      Record().OpenEnums.erase(open);
      return true;
    }
  }
  return false;
}

bool DrawEnumToggles(std::string_view label, int64_t& number, const EnumInfo& enumeration, float size,
                     float labelSize) {
  // Keeps toggles of the same name in two such fields from sharing an ImGui id, as long as the
  // labels differ.
  const Disposable id = BeginId(label);
  if (!label.empty()) FieldLabel(label.ends_with(':') ? std::string(label) : fmt::format("{}:", label), labelSize);
  const Disposable column = BeginColumn();
  ImGui::AlignTextToFramePadding();
  ImGui::TextUnformatted(enumeration.Text(number, &EnumMember::Name).c_str());
  ImGui::SameLine(0, 0);
  ImGui::Dummy(
      {std::max(std::min(size, ImGui::GetContentRegionAvail().x - Record().Room) - ImGui::GetItemRectSize().x, 0.f),
       0});
  const Disposable box = BeginSection();
  for (const EnumMember& member : enumeration.Members) {
    bool isCurrent = member.Number == number;
    // As a click on the current value gives false here, one value is left chosen whatever is
    // pressed.
    if (DrawToggle(std::string(member.Name), isCurrent) && isCurrent) {
      number = member.Number;
      return true;
    }
  }
  return false;
}

namespace {

bool ParseTypedColor(std::string_view text, Color& color) {
  text = Strings::Trim(text);
  // The cast matters because isxdigit is undefined for negative values, which bytes of non-ASCII
  // text can be where char is signed.
  const bool digits =
      !text.empty() && std::ranges::all_of(text, [](char c) { return std::isxdigit((unsigned char)c); });
  // Bare digits get the "#" that ParseColor is given, so "f00" is tried as "#f00". Text that does
  // not parse is then tried as a name, and a failure leaves `color` untouched.
  std::optional<Color> typed = digits ? ParseColor(fmt::format("#{}", text)) : ParseColor(text);
  if (!typed) typed = NamedColor(text);
  if (typed) color = *typed;
  return typed.has_value();
}

template <class V>
bool DrawComponents(std::string_view label, V& value) {
  constexpr int Count = V::length();
  constexpr std::string_view Names[] = {"x", "y", "z"};
  if (!label.empty()) FieldLabel(fmt::format("{}:", label), LabelSize);
  bool changed = false;
  // The table leaves what the row must, and its fields fill their columns.
  const float room = std::exchange(Record().Room, 0.f);
  // Restores the room on the early return below as well.
  const Disposable restore([room] { Record().Room = room; });
  const float width = room > 0 ? -(room + ImGui::GetStyle().ItemSpacing.x) : 0;
  // ImGui wants EndTable only after a BeginTable that returned true, so this return skips it.
  if (!ImGui::BeginTable("components", Count, ImGuiTableFlags_None, {width, 0})) return false;
  for (int component = 0; component < Count; ++component) {
    ImGui::TableNextColumn();
    const Disposable id = BeginId(Names[component]);
    // Equal limits choose a typed number field over a slider. The |= does not short-circuit, so
    // the remaining components are still drawn after one has changed.
    changed |= DrawField(Names[component], value[component], 0, 0, 20);
  }
  ImGui::EndTable();
  return changed;
}

}  // namespace

bool DrawColorField(std::string_view label, Color& value, float size) {
  const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
  // A channel of 0.2 becomes 51 and shows as 33. Channels outside 0 to 1 are clamped in the text
  // alone; the colour keeps them until an edit parses.
  std::string text =
      fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(value.R), byte(value.G), byte(value.B), byte(value.A));
  return DrawTextField(label, text, size) && ParseTypedColor(text, value);
}

bool DrawAssetReference(std::string_view label, Utilities::AssetReference& value, float size) {
  std::string text = value.ToString();
  if (!DrawTextField(label, text, size)) return false;
  value = Utilities::AssetReference(text);
  return true;
}

bool DrawVectorField(std::string_view label, Vec2& value) { return DrawComponents(label, value); }
bool DrawVectorField(std::string_view label, Vec3& value) { return DrawComponents(label, value); }
bool DrawVectorField(std::string_view label, IVec2& value) { return DrawComponents(label, value); }
bool DrawVectorField(std::string_view label, glm::ivec3& value) { return DrawComponents(label, value); }

}  // namespace Kelvane::Tools::GUITools
