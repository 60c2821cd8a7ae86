#include "core/config/remote_config_service.hpp"

#include "core/config/config_service.hpp"
#include "engine/base/log.hpp"
#include "engine/base/strings.hpp"
#include "engine/base/type_name.hpp"
#include "engine/describe/json.hpp"

namespace Kelvane::Core {
namespace {

int64_t ParseMember(const ScalarType& type, const std::string& text) {
  const EnumMember* member = type.Members ? type.Members->Find(text) : nullptr;
  if (member && member->Name == text) return member->Number;
  if (const auto number = Strings::Parse<int64_t>(text)) return *number;
  throw ArgumentError(fmt::format("Requested value '{}' was not found.", text));
}

std::optional<Scalar> ReadScalar(const IRemoteConfig& remote, const ScalarType& type, const std::string& key) {
  if (type.Kind == ValueKind::Bool) return remote.TryGetBool(key);
  if (type.Kind == ValueKind::Real) return remote.TryGetReal(key);
  if (type.Kind == ValueKind::Text) return remote.TryGetText(key);
  if (type.Kind == ValueKind::Integer || type.Bytes == 1) return remote.TryGetInteger(key);
  const std::optional<std::string> name = remote.TryGetText(key);
  return name ? std::optional<Scalar>(ParseMember(type, *name)) : std::nullopt;
}

/// A number outside the field's range, or one that its type cannot hold, is refused, as a document's would be; one
/// outside a range that names what such input reads as becomes that.
Scalar RequireWithin(const FieldInfo& field, const ScalarType& type, const Scalar& scalar) {
  if (const auto* integer = std::get_if<int64_t>(&scalar); integer && !type.Holds(*integer))
    throw ArgumentError(fmt::format("{} is out of range", *integer));
  if (!field.Limits) return scalar;
  const std::optional<double> number = std::holds_alternative<int64_t>(scalar) ? double(std::get<int64_t>(scalar))
                                       : std::holds_alternative<double>(scalar)
                                           ? std::optional(std::get<double>(scalar))
                                           : std::nullopt;
  if (number && !(*number >= field.Limits->Min && *number <= field.Limits->Max)) {
    if (const std::optional<double> orElse = field.Limits->OrElse)
      return std::holds_alternative<double>(scalar) ? Scalar(*orElse) : Scalar(int64_t(*orElse));
    throw ArgumentError(fmt::format("{} is outside {} to {}", *number, field.Limits->Min, field.Limits->Max));
  }
  return scalar;
}

/// Replaces a value by a document's, and gives the entries of its lists and maps that were left out: each entry that
/// does not read, or holds a number outside its field's range, costs only itself. A record comes whole, so one whose
/// own field does not read, like a document that does not fit, leaves the value as it was.
std::vector<std::string> ReplaceFromJson(const ValueType& type, void* value, const std::string& text) {
  const std::string before = WriteJson(type, value, JsonMode::Config);
  const auto replace = [&](const std::string& document, JsonMode mode) {
    if (type.Kind == ValueKind::Record && type.As<TypeInfo>().ResetToDefault) type.As<TypeInfo>().ResetToDefault(value);
    return ReadJson(type, value, document, mode);
  };
  try {
    return replace(text, {.Replace = true, .LenientEntries = true});
  } catch (...) {
    replace(before, JsonMode::Config);
    throw;
  }
}

}  // namespace

void RemoteConfigService::Describe(Type<RemoteConfigService>& type) {
  type.Bases<Service>();
  RequireServiceIfBound<IRemoteConfig>(type);
  RequireService<ConfigService>(type);
}

Task<> RemoteConfigService::InitializeAsync() {
  if (_remote) {
    AddDisposer(_remote->OnFeaturesUpdated().Subscribe([this] { OnFeaturesUpdated(); }));
    OnFeaturesUpdated();
  }
  return {};
}

void RemoteConfigService::OnFeaturesUpdated() {
  for (ConfigSection* section : _configs) {
    const ObjectRef object = Reflect(*section);
    bool changed = false;
    for (const FieldInfo& field : object.Type.Fields) {
      if (!field.RemoteProperty || !(_isFirstFetch || field.RemoteProperty->AlwaysUpdate)) continue;
      try {
        changed |= TryApply(field, object.Address);
      } catch (const std::exception& error) {
        LogException(std::make_exception_ptr(
            Error(fmt::format("Failed to convert to {} ({})\n{}\n{}", field.GetType().Id->Name(), field.Key,
                              ShortNameOf(typeid(error)), error.what()))));
      }
    }
    if (changed) section->OnConfigUpdated();
  }
  _isFirstFetch = false;
}

bool RemoteConfigService::TryApply(const FieldInfo& field, void* section) const {
  const ValueType& type = field.GetType();
  const std::string& key = field.RemoteProperty->Id;
  if (const auto* scalarType = dynamic_cast<const ScalarType*>(&type)) {
    std::optional<Scalar> scalar = ReadScalar(*_remote, *scalarType, key);
    if (scalar) scalar = RequireWithin(field, *scalarType, *scalar);
    if (scalar) field.Edit(section, [&](void* value) { scalarType->Set(value, *scalar); });
    return scalar.has_value();
  }
  // An optional scalar is served as the scalar itself: an optional text holds the feature's text as it stands.
  if (type.Kind == ValueKind::Nullable) {
    const auto& holder = type.As<HolderType>();
    if (const auto* element = dynamic_cast<const ScalarType*>(&holder.Element())) {
      std::optional<Scalar> scalar = ReadScalar(*_remote, *element, key);
      if (scalar) scalar = RequireWithin(field, *element, *scalar);
      if (scalar)
        field.Edit(section,
                   [&](void* value) { holder.Edit(value, [&](void* inner) { element->Set(inner, *scalar); }); });
      return scalar.has_value();
    }
  }
  const std::optional<std::string> document = _remote->TryGetText(key);
  if (!document) return false;
  std::vector<std::string> leftOut;
  field.Edit(section, [&](void* value) { leftOut = ReplaceFromJson(type, value, *document); });
  for (const std::string& entry : leftOut) Log::Error(fmt::format("Left out of {} ({}): {}", key, field.Key, entry));
  return true;
}

}  // namespace Kelvane::Core
