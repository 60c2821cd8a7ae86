#include "tools/debug/gui/object_editor.hpp"

#include <imgui.h>
#include <nlohmann/json.hpp>

#include "engine/describe/json.hpp"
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
  return ImGui::TreeNode("branch", "%s", title.c_str()) ? Disposable(ImGui::TreePop) : Disposable();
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
    auto slid = double(value);
    const bool changed = DrawSliderField(item.Label, slid, item.Field.Limits->Min, item.Field.Limits->Max, 0);
    value = int64_t(slid);
    return changed;
  });
}

bool DrawEnum(const Item& item) {
  const EnumInfo* info = item.Type.As<ScalarType>().Members;
  if (!info) return DrawInteger(item);
  const EnumMember* named = item.Value.is_string() ? info->Find(item.Value.get<std::string>()) : nullptr;
  if (named) item.Value = named->Number;
  EnumInfo offered = *info;
  if (const auto* condition = item.Field.FindMark<Utilities::EnumCondition>()) {
    std::erase_if(offered.Members, [&](const EnumMember& member) { return !condition->Passes(member.Number); });
  }
  return Edit<int64_t>(item.Value, [&](int64_t& number) { return DrawEnumField(item.Label, number, offered); });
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

bool ArrowButton(const char* id, ImGuiDir direction, bool enabled) {
  const Disposable disabled = BeginDisabled(!enabled);
  return ImGui::ArrowButton(id, direction);
}

/// True when the list was rearranged.
bool DrawRowButtons(Json& list, size_t index) {
  const bool remove = Button("-", EditButtonSize);
  SameRow();
  const bool up = ArrowButton("up", ImGuiDir_Up, index > 0);
  SameRow();
  const bool down = ArrowButton("down", ImGuiDir_Down, index + 1 < list.size());
  if (remove) list.erase(index);
  if (up || down) std::swap(list[index], list[up ? index - 1 : index + 1]);
  return remove || up || down;
}

bool DrawList(const Item& item) {
  const Disposable branch = BeginBranch(fmt::format("{} ({})", item.Label, item.Value.size()));
  if (!branch) return false;
  const ValueType& element = item.Type.As<ListType>().Element();
  const auto* names = item.Field.FindMark<Utilities::MembersName>();
  bool changed = false;
  for (size_t index = 0; index < item.Value.size(); ++index) {
    const Disposable id = BeginId(std::to_string(index));
    if (DrawRowButtons(item.Value, index)) return true;
    SameRow();
    Json& value = item.Value[index];
    changed |= DrawItem(
        {value.is_structured() ? TitleOf(value, index) : (names ? names->Label : ""), element, item.Field, value});
  }
  if (!Button("+", EditButtonSize)) return changed;
  item.Value.push_back(BlankOf(element));
  return true;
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

bool DrawSimpleFields(ObjectRef object, std::initializer_list<std::string_view> exclude) {
  bool changed = false;
  for (const FieldInfo& field : object.Type.Fields) {
    if (field.IsHidden || field.IsObsolete || Utilities::Contains(exclude, field.Key)) continue;
    if (const auto* heading = field.FindMark<Utilities::GUIToolsDrawer>()) {
      ImGui::Separator();
      Label(heading->Label, heading->Tint);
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

}  // namespace Kelvane::Tools::GUITools
