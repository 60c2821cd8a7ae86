#include "tools/debug/gui/object_editor.hpp"

#include <any>
#include <optional>

#include <imgui.h>
#include <nlohmann/json.hpp>

#include "engine/describe/json.hpp"
#include "libs/utilities/asset_reference.hpp"
#include "libs/utilities/collections.hpp"
#include "libs/utilities/editor_marks.hpp"
#include "tools/debug/gui/gui_tools.hpp"

// A member is edited as its JSON form, in which every kind of container can be rearranged alike.

namespace Kelvane::Tools::GUITools {
namespace {

/// A value being edited, with the member whose marks apply to it.
struct Item {
  std::string Label;
  const ValueType& Type;
  const FieldInfo& Field;
  Json& Value;
};

bool DrawItem(const Item& item);

/// Open for as long as the result lives; empty when closed.
Disposable BeginBranch(const std::string& title) {
  const bool open = ImGui::TreeNode("branch", "%s", title.c_str());
  NoteControl(title);
  return open ? Disposable(ImGui::TreePop) : Disposable();
}

template <class T>
bool Edit(Json& json, auto draw) {
  T value = json.get<T>();
  if (!draw(value)) return false;
  json = std::move(value);
  return true;
}

Json BlankOf(const ValueType& type) {
  switch (type.Kind) {
    case ValueKind::Bool:
      return false;
    case ValueKind::Text:
      return "";
    case ValueKind::List:
      return Json::array();
    case ValueKind::Map:
    case ValueKind::Record:
    case ValueKind::Reactive:
      return Json::object();
    case ValueKind::Nullable:
      return BlankOf(type.As<HolderType>().Element());
    case ValueKind::Custom:
      if (type.Id == TypeIdOf<Color>()) return "#FFFFFF";
      if (type.Id != TypeIdOf<Vec2>() && type.Id != TypeIdOf<Vec3>() && type.Id != TypeIdOf<IVec2>()) return "";
      [[fallthrough]];
    default:
      return 0;
  }
}

bool DrawInteger(const Item& item) {
  const auto& type = item.Type.As<ScalarType>();
  const int bits = std::min(63, int(type.Bytes) * 8 - (type.IsUnsigned ? 0 : 1));
  const int64_t most = INT64_MAX >> (63 - bits);
  return Edit<int64_t>(item.Value, [&](int64_t& value) {
    if (!item.Field.Limits) return DrawIntField(item.Label, value, type.IsUnsigned ? 0 : -most - 1, most);
    // The slider's two decimals are cut off, not rounded: 0.8 of a range from 0 to 1 is still 0.
    auto slid = double(value);
    const bool changed = DrawSliderField(item.Label, slid, item.Field.Limits->Min, item.Field.Limits->Max);
    value = int64_t(slid);
    return changed;
  });
}

bool DrawEnum(const Item& item) {
  const EnumInfo* info = item.Type.As<ScalarType>().Members;
  if (!info) return DrawInteger(item);
  const EnumMember* named = item.Value.is_string() ? info->Find(item.Value.get<std::string>()) : nullptr;
  if (named) item.Value = named->Number;
  const auto* condition = item.Field.FindMark<Utilities::EnumCondition>();
  // Its values' box belongs to the member, whichever object it is drawn for.
  const std::string member = fmt::format("{}", static_cast<const void*>(&item.Field));
  return Edit<int64_t>(item.Value, [&](int64_t& number) {
    return DrawEnumField(item.Label, number, *info, member, condition ? condition->Passes : nullptr);
  });
}

/// Through the value's own JSON form, as a T.
template <class T>
bool EditAs(const Item& item, auto draw) {
  T value{};
  try {
    JsonReader(JsonMode::Config).Read(item.Type, &value, item.Value);
  } catch (const Error&) {
    value = T{};
  }
  if (!draw(value)) return false;
  JsonWriter(JsonMode::Config).Write(item.Type, &value, item.Value);
  return true;
}

/// Colours, vectors and asset references, which have a form of their own.
bool IsKnownValue(const ValueType& type) {
  const TypeId id = type.Id;
  return id == TypeIdOf<Color>() || id == TypeIdOf<Utilities::AssetReference>() || id == TypeIdOf<Vec2>() ||
         id == TypeIdOf<Vec3>() || id == TypeIdOf<IVec2>();
}

std::optional<bool> DrawKnownValue(const Item& item) {
  const TypeId id = item.Type.Id;
  if (id == TypeIdOf<Color>())
    return EditAs<Color>(item, [&](Color& value) { return DrawColorField(item.Label, value); });
  if (id == TypeIdOf<Utilities::AssetReference>()) {
    return EditAs<Utilities::AssetReference>(
        item, [&](Utilities::AssetReference& value) { return DrawAssetReference(item.Label, value); });
  }
  if (id == TypeIdOf<Vec2>())
    return EditAs<Vec2>(item, [&](Vec2& value) { return DrawVectorField(item.Label, value); });
  if (id == TypeIdOf<Vec3>())
    return EditAs<Vec3>(item, [&](Vec3& value) { return DrawVectorField(item.Label, value); });
  if (id == TypeIdOf<IVec2>())
    return EditAs<IVec2>(item, [&](IVec2& value) { return DrawVectorField(item.Label, value); });
  return std::nullopt;
}

/// By its JSON form alone, which is all that is known of a type with a form of its own.
bool DrawPlain(const Item& item) {
  const auto& [label, type, field, json] = item;
  if (json.is_boolean()) return Edit<bool>(json, [&](bool& value) { return DrawToggleField(label, value); });
  if (json.is_string()) return Edit<std::string>(json, [&](std::string& value) { return DrawTextField(label, value); });
  if (json.is_number()) {
    return Edit<double>(json, [&](double& value) {
      return field.Limits ? DrawSliderField(label, value, field.Limits->Min, field.Limits->Max)
                          : DrawFloatField(label, value);
    });
  }
  bool changed = false;
  if (const Disposable branch = BeginBranch(label)) {
    for (const auto& [key, part] : json.items()) changed |= DrawItem({key, type, field, part});
  }
  return changed;
}

bool DrawRecord(const Item& item) {
  const TypeInfo* type = &item.Type.As<TypeInfo>();
  for (const TypeGetter subtype : item.Type.As<TypeInfo>().Subtypes) {
    if (subtype().Name() == item.Value.value("$type", "")) type = &subtype();
  }
  bool changed = false;
  if (const Disposable branch = BeginBranch(item.Label)) {
    for (const FieldInfo& field : type->Fields) {
      if (field.IsHidden || !item.Value.contains(field.Key)) continue;
      changed |= DrawItem({field.Key, field.GetType(), field, item.Value[field.Key]});
    }
  }
  return changed;
}

/// A record is known by its first text, such as its name.
std::string TitleOf(const Json& element, size_t index) {
  const auto name = std::ranges::find_if(element, &Json::is_string);
  return fmt::format("{}: {}", index + 1, element.is_object() && name != element.end() ? name->get<std::string>() : "");
}

/// What a press on a list row's buttons did to the list.
enum class RowEdit { None, Removed, Moved };

/// A record's row: "-", "▲" and "▼", then the record under its title. A removed record is not drawn; a moved one is,
/// before it moves.
RowEdit DrawRecordRow(const Item& list, size_t index, bool& changed) {
  Json& entries = list.Value;
  const bool remove = Button("-", EditButtonSize);
  SameRow();
  const bool up = ArrowButton("▲", /*up=*/true, index > 0, EditButtonSize);
  SameRow();
  const bool down = ArrowButton("▼", /*up=*/false, index + 1 < entries.size(), EditButtonSize);
  if (remove) {
    entries.erase(index);
    return RowEdit::Removed;
  }
  SameRow();
  changed |= DrawItem({TitleOf(entries[index], index), list.Type.As<ListType>().Element(), list.Field, entries[index]});
  if (!up && !down) return RowEdit::None;
  std::swap(entries[index], entries[up ? index - 1 : index + 1]);
  return RowEdit::Moved;
}

/// A plain value's row: "-", "{n}:", the value under the member's label for its entries, then "▲" and "▼".
RowEdit DrawValueRow(const Item& list, size_t index, bool& changed) {
  if (Button("-", EditButtonSize)) {
    list.Value.erase(index);
    return RowEdit::Removed;
  }
  SameRow();
  IndexLabel(index);
  SameRow();
  {
    const Disposable column = BeginColumn();
    const Disposable room = LeaveRoomAtTheEnd(2 * EditButtonSize);
    const auto* names = list.Field.FindMark<Utilities::MembersName>();
    changed |= DrawItem({names ? names->Label : "", list.Type.As<ListType>().Element(), list.Field, list.Value[index]});
  }
  SameRow();
  const bool up = ArrowButton("▲", /*up=*/true, index > 0, EditButtonSize);
  SameRow();
  const bool down = ArrowButton("▼", /*up=*/false, index + 1 < list.Value.size(), EditButtonSize);
  if (!up && !down) return RowEdit::None;
  std::swap(list.Value[index], list.Value[up ? index - 1 : index + 1]);
  return RowEdit::Moved;
}

/// Every row is drawn in the pass of a press too: the entry after a removed one takes its place and is drawn in it.
bool DrawList(const Item& item) {
  const Disposable branch = BeginBranch(fmt::format("{} ({})", item.Label, item.Value.size()));
  if (!branch) return false;
  const ValueType& element = item.Type.As<ListType>().Element();
  bool changed = false;
  for (size_t index = 0; index < item.Value.size();) {
    const Disposable id = BeginId(std::to_string(index));
    const bool plain = !item.Value[index].is_structured() || IsKnownValue(element);
    const RowEdit edit = plain ? DrawValueRow(item, index, changed) : DrawRecordRow(item, index, changed);
    changed |= edit != RowEdit::None;
    if (edit != RowEdit::Removed) ++index;
  }
  if (Button("+", EditButtonSize)) {
    item.Value.push_back(BlankOf(element));
    changed = true;
  }
  return changed;
}

bool DrawMap(const Item& item) {
  const Disposable branch = BeginBranch(fmt::format("{} ({})", item.Label, item.Value.size()));
  if (!branch) return false;
  const auto& type = item.Type.As<MapType>();
  Json edited = Json::object();
  bool changed = false;
  for (int row = 0; const auto& entry : item.Value.items()) {
    const Disposable id = BeginId(std::to_string(row++));
    const bool remove = Button("-", EditButtonSize);
    SameRow();
    std::string key = entry.key();
    changed |= DrawTextField("Key", key, 0) || remove;
    changed |= DrawItem({"Value", type.Element(), item.Field, entry.value()});
    if (!remove) edited[key] = entry.value();
  }
  if (Button("+", EditButtonSize)) {
    edited[type.Key().Kind == ValueKind::Text ? "" : "0"] = BlankOf(type.Element());
    changed = true;
  }
  item.Value = std::move(edited);
  return changed;
}

bool DrawAbsent(const Item& item) {
  FieldLabel(item.Label);
  if (!Button("+", EditButtonSize)) return false;
  item.Value = BlankOf(item.Type);
  return true;
}

bool DrawItem(const Item& item) {
  // Not by the label, which for a list entry changes while its name is typed.
  const Disposable id = BeginId(item.Type.Kind == ValueKind::Custom ? item.Label : item.Field.Key);
  if (IsKnownValue(item.Type)) return *DrawKnownValue(item);
  if (item.Value.is_null()) return DrawAbsent(item);
  switch (item.Type.Kind) {
    case ValueKind::Integer:
      return DrawInteger(item);
    case ValueKind::Enum:
      return DrawEnum(item);
    case ValueKind::Record:
      return DrawRecord(item);
    case ValueKind::List:
      return DrawList(item);
    case ValueKind::Map:
      return DrawMap(item);
    case ValueKind::Nullable:
      return DrawItem({item.Label, item.Type.As<HolderType>().Element(), item.Field, item.Value});
    case ValueKind::Reactive:
      return DrawItem({item.Label, item.Type.As<HolderType>().Element(), item.Field, item.Value["Value"]});
    default:
      return DrawPlain(item);
  }
}

void DrawMarkHere(const Utilities::GUIToolsDrawer& mark) {
  using Drawer = Utilities::GUIToolsDrawer;
  switch (mark.Type) {
    case Drawer::Kind::Space:
      return Space(mark.Height);
    case Drawer::Kind::Separator:
      Rule(mark.Tint);
      return Space(15);
    case Drawer::Kind::Label:
      break;
  }
  const float scale = mark.FontSize > 0 ? float(mark.FontSize) / ImGui::GetFontSize() : 1;
  ImGui::SetWindowFontScale(scale);
  const float width = ImGui::CalcTextSize(mark.Text.c_str()).x;
  const auto column = int(mark.Alignment) % 3;
  ImGui::SetCursorPosX(ImGui::GetCursorPosX() + (ImGui::GetContentRegionAvail().x - width) * float(column) / 2);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  ImGui::TextUnformatted(mark.Text.c_str());
  // One font serves every style: bold is the text again, a hair to the right; italic is drawn upright.
  if (mark.Style == Drawer::FontStyle::Bold || mark.Style == Drawer::FontStyle::BoldAndItalic)
    ImGui::GetWindowDrawList()->AddText({at.x + 0.6f, at.y}, ImGui::GetColorU32(ImGuiCol_Text), mark.Text.c_str());
  ImGui::SetWindowFontScale(1);
}

/// False while a text is half typed and does not read as its type yet.
bool WriteBack(const FieldInfo& field, void* object, const Json& edited, const Json& original) {
  const auto write = [&](const Json& json) {
    field.Edit(object, [&](void* value) { JsonReader(JsonMode::Config).Read(field.GetType(), value, json); });
  };
  try {
    write(edited);
    return true;
  } catch (const Error&) {
    write(original);
    return false;
  }
}

}  // namespace

bool DrawSimpleFields(ObjectRef object, std::span<const std::string_view> exclude) {
  bool changed = false;
  for (const FieldInfo& field : object.Type.Fields) {
    if (field.IsHidden || field.IsObsolete || Utilities::Contains(exclude, field.Key)) continue;
    for (const std::any& mark : field.Marks) {
      if (const auto* drawn = std::any_cast<Utilities::GUIToolsDrawer>(&mark)) DrawMarkHere(*drawn);
    }
    Json original;
    field.Visit(object.Address,
                [&](const void* value) { JsonWriter(JsonMode::Config).Write(field.GetType(), value, original); });
    Json edited = original;
    if (DrawItem({field.Key, field.GetType(), field, edited}))
      changed |= WriteBack(field, object.Address, edited, original);
  }
  return changed;
}

void DrawMark(const Utilities::GUIToolsDrawer& mark) { DrawMarkHere(mark); }

}  // namespace Kelvane::Tools::GUITools
