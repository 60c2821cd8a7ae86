#include "tools/debug/gui/gui_tools.hpp"

#include <cmath>
#include <optional>
#include <utility>

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include "engine/base/strings.hpp"
#include "libs/utilities/prefs.hpp"

namespace Kelvane::Tools::GUITools {
namespace {

constexpr float SectionMargin = 3;

struct ControlRecord {
  std::vector<DrawnControl> Current;
  std::vector<DrawnControl> Last;
  std::optional<std::string> ScrollTarget;
};

ControlRecord& Record() {
  static ControlRecord record;
  return record;
}

/// Keeps the control just drawn under its label, without the id after "##".
void Note(std::string_view label) {
  label = label.substr(0, label.find("##"));
  if (label.empty()) return;
  ControlRecord& record = Record();
  if (record.ScrollTarget == label) {
    ImGui::ScrollToItem();
    record.ScrollTarget.reset();
  }
  const ImVec2 low = ImGui::GetItemRectMin();
  const ImVec2 high = ImGui::GetItemRectMax();
  const bool enabled = (GImGui->CurrentItemFlags & ImGuiItemFlags_Disabled) == 0;
  record.Current.push_back({std::string(label), Rect{{low.x, low.y}, {high.x, high.y}}, enabled});
}

/// The control's state, noted under its label.
bool Noted(std::string_view label, bool result) {
  Note(label);
  return result;
}

ImVec4 ToImGui(Color color) { return {color.R, color.G, color.B, color.A}; }

/// Draws the label and gives the editor its id and its width.
std::string BeginField(std::string_view label, float size) {
  FieldLabel(label, size);
  return fmt::format("##{}", label);
}

/// A drag that starts on a control is that control's.
void FollowFinger() {
  const bool heldByBackground = ImGui::GetActiveID() == ImGui::GetCurrentWindow()->MoveId;
  if (heldByBackground && ImGui::IsMouseDragging(0))
    ImGui::SetScrollY(ImGui::GetScrollY() - ImGui::GetIO().MouseDelta.y);
}

}  // namespace

void BeginPass() {
  ControlRecord& record = Record();
  record.Last = std::exchange(record.Current, {});
}

const std::vector<DrawnControl>& LastPassControls() { return Record().Last; }

void ScrollTo(std::string label) { Record().ScrollTarget = std::move(label); }

Disposable BeginWindow(const char* name, const Rect& area, float opacity) {
  ImGui::SetNextWindowPos({area.Min.x, area.Min.y});
  ImGui::SetNextWindowSize({area.Size().x, area.Size().y});
  ImGui::SetNextWindowBgAlpha(opacity);
  ImGui::Begin(name, nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
  return Disposable(ImGui::End);
}

Disposable BeginScrollView(const char* name, int rowsBelow) { return BeginList(name, -rowsBelow); }

Disposable BeginList(const char* name, int rows) {
  const float height = float(rows) * ImGui::GetFrameHeightWithSpacing();
  ImGui::BeginChild(name, {0, height}, false,
                    ImGuiWindowFlags_AlwaysVerticalScrollbar | ImGuiWindowFlags_AlwaysUseWindowPadding);
  return Disposable([] {
    FollowFinger();
    ImGui::EndChild();
  });
}

Disposable Indent(float width) {
  ImGui::Indent(width);
  return Disposable([width] { ImGui::Unindent(width); });
}

Disposable BeginSection(const std::string& title) {
  const float right = ImGui::GetCursorScreenPos().x + ImGui::GetContentRegionAvail().x;
  ImGui::BeginGroup();
  ImGui::PushID(title.c_str());
  if (!title.empty()) Label(title, {1, 0.81f, 0.27f});
  return Disposable([right] {
    ImGui::PopID();
    ImGui::EndGroup();
    const ImVec2 low{ImGui::GetItemRectMin().x - SectionMargin, ImGui::GetItemRectMin().y - SectionMargin};
    const ImVec2 high{right + SectionMargin, ImGui::GetItemRectMax().y + SectionMargin};
    ImGui::GetWindowDrawList()->AddRect(low, high, ImGui::GetColorU32(ImGuiCol_Border), SectionMargin);
    ImGui::Dummy({0, SectionMargin});
  });
}

Disposable BeginId(std::string_view id) {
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
  ImGui::TextWrapped("%s", std::string(text).c_str());
  ImGui::PopStyleColor();
}

void FieldLabel(std::string_view text, float size) {
  if (!text.empty()) {
    const float start = ImGui::GetCursorPosX();
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::SameLine();
    ImGui::SetCursorPosX(std::max(ImGui::GetCursorPosX(), start + size));
  }
  ImGui::SetNextItemWidth(-FLT_MIN);
}

bool Button(const std::string& label, float width) { return Noted(label, ImGui::Button(label.c_str(), {width, 0})); }

bool Button(const std::string& label, float width, Color color) {
  ImGui::PushStyleColor(ImGuiCol_Button, ToImGui(color));
  const bool pressed = Button(label, width);
  ImGui::PopStyleColor();
  return pressed;
}

int ButtonRow(const std::vector<std::string>& labels) {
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
  return (ImGui::GetContentRegionAvail().x + gap) / float(count) - gap;
}

bool DrawFoldout(const std::string& label, bool open) {
  ImGui::SetNextItemOpen(open);
  return Noted(label, ImGui::CollapsingHeader(label.c_str()));
}

bool IsFolded(const std::string& sectionName, Utilities::Prefs& prefs) {
  const std::string key = sectionName + "_fold-state";
  const bool open = DrawFoldout(sectionName, prefs.GetBool(key));
  prefs.SetBool(key, open);
  return open;
}

bool DrawToggle(const std::string& label, bool& value) { return Noted(label, ImGui::Checkbox(label.c_str(), &value)); }

bool DrawToggle(const std::string& label, ReactiveProperty<bool>& property) {
  bool value = property.Value();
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
  ImGui::SetNextItemWidth(-(buttonWidth + ImGui::GetStyle().ItemSpacing.x));
  Noted(label, ImGui::InputText(id.c_str(), &value));
  ImGui::SameLine();
  return Noted(fmt::format("{}/{}", label, button),
               ImGui::Button(fmt::format("{}{}", button, id).c_str(), {buttonWidth, 0}));
}

void DrawReadOnlyField(std::string_view label, std::string value, float size) {
  ImGui::InputText(BeginField(label, size).c_str(), &value, ImGuiInputTextFlags_ReadOnly);
}

bool DrawIntField(std::string_view label, int64_t& value, int64_t min, int64_t max, float size) {
  std::string text = std::to_string(value);
  const auto typed = DrawTextField(label, text, size) ? Strings::Parse<int64_t>(text) : std::nullopt;
  if (typed) value = std::clamp(*typed, min, max);
  return typed.has_value();
}

bool DrawFloatField(std::string_view label, double& value, float size) {
  std::string text = fmt::format("{:.7g}", value);
  if (!DrawTextField(label, text, size)) return false;
  const auto typed = Strings::Parse<double>(Strings::Replace(text, ",", "."));
  if (!typed || !std::isfinite(*typed)) return false;
  value = *typed;
  return true;
}

bool DrawSliderField(std::string_view label, double& value, double min, double max, int decimals, float size) {
  constexpr float ValueWidth = 45;
  const std::string id = BeginField(label, size);
  ImGui::SetNextItemWidth(-(ValueWidth + ImGui::GetStyle().ItemSpacing.x));
  const bool changed = Noted(label, ImGui::SliderScalar(id.c_str(), ImGuiDataType_Double, &value, &min, &max, ""));
  // Kept to the decimals shown, halves to the even neighbour.
  const double scale = std::pow(10.0, decimals);
  if (changed) value = std::nearbyint(value * scale) / scale;
  ImGui::SameLine();
  ImGui::SetNextItemWidth(ValueWidth);
  ImGui::TextUnformatted(fmt::format("[{:.{}f}]", value, decimals).c_str());
  return changed;
}

bool DrawDropdownList(std::string_view label, int& index, std::span<const std::string> options, float size) {
  std::vector<const char*> texts;
  for (const std::string& option : options) texts.push_back(option.c_str());
  return Noted(label, ImGui::Combo(BeginField(label, size).c_str(), &index, texts.data(), int(texts.size())));
}

bool DrawEnumField(std::string_view label, int64_t& number, const EnumInfo& enumeration) {
  std::vector<std::string> names;
  for (const EnumMember& member : enumeration.Members) names.emplace_back(member.Name);
  const EnumMember* current = enumeration.Find(number);
  int index = current ? int(current - enumeration.Members.data()) : -1;
  if (!DrawDropdownList(label, index, names)) return false;
  number = enumeration.Members[index].Number;
  return true;
}

}  // namespace Kelvane::Tools::GUITools
