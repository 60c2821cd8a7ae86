/*
 * Chooses at compile time a descriptor for a C++ type, through which code that holds only a void
 * pointer can read, edit and walk the value. ValueTypeOf picks one adapter by the traits of the
 * type, and InstanceOf keeps a single constant instance of it. The list, map and holder adapters
 * call ValueTypeOf again for their parts, so a nested type is followed one level at a time. A
 * pointer handed to an adapter must point at exactly its T, since the casts check nothing.
 */
#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>

#include "engine/describe/custom_values.hpp"
#include "engine/describe/enum_info.hpp"
#include "engine/describe/type_info.hpp"
#include "engine/reactive/reactive_property.hpp"

namespace Kelvane {

// Declared ahead of the adapters because they name it for their elements, while its body names
// them.
template <class T>
const ValueType& ValueTypeOf();
template <class T>
const TypeInfo& TypeOf();

namespace Detail {

template <class T, template <class...> class Template>
inline constexpr bool IsInstanceOf = false;
template <class... Arguments, template <class...> class Template>
inline constexpr bool IsInstanceOf<Template<Arguments...>, Template> = true;

template <class T>
class ScalarTypeFor final : public ScalarType {
  static constexpr bool IsBool = std::is_same_v<T, bool>;
  static constexpr bool IsText = std::is_same_v<T, std::string>;
  using Stored =
      std::conditional_t<IsBool || IsText, T, std::conditional_t<std::is_floating_point_v<T>, double, int64_t>>;

  // Goes from the special to the general: without the first test a bool would fall through to
  // Integer.
  static constexpr ValueKind KindOf() {
    if (IsBool) return ValueKind::Bool;
    if (IsText) return ValueKind::Text;
    if (std::is_enum_v<T>) return ValueKind::Enum;
    return std::is_floating_point_v<T> ? ValueKind::Real : ValueKind::Integer;
  }

 public:
  ScalarTypeFor() : ScalarType(KindOf(), TypeIdOf<T>()) {
    Bytes = sizeof(T);
    // The trait is false for an enum itself, so the sign comes from its underlying type, which
    // exists only for enums; hence the compile-time branch.
    if constexpr (std::is_enum_v<T>) {
      IsUnsigned = std::is_unsigned_v<std::underlying_type_t<T>>;
    } else {
      IsUnsigned = std::is_unsigned_v<T>;
    }
    if constexpr (DescribedEnum<T>) Members = &EnumOf<T>();
  }

  // Numbers travel in their widest form: a uint8_t of 200 leaves as an int64_t, a float as a
  // double. A uint64_t above the int64_t maximum comes out negative, and Set turns it back into
  // the same bits, so a reader of the scalar has to look at IsUnsigned.
  Scalar Get(const void* value) const override { return static_cast<Stored>(*static_cast<const T*>(value)); }
  // The scalar must already hold the Stored alternative, or std::get throws; an integer is not
  // taken for a float. The cast narrows, so 300 put into a uint8_t becomes 44.
  void Set(void* value, const Scalar& scalar) const override {
    *static_cast<T*>(value) = static_cast<T>(std::get<Stored>(scalar));
  }
};

template <class T>
class CustomTypeFor final : public CustomType {
 public:
  CustomTypeFor() : CustomType(TypeIdOf<T>()) {}

  void Read(void* value, const Json& json, JsonReader& reader) const override {
    ReadValue(*static_cast<T*>(value), json, reader);
  }
  void Write(const void* value, Json& json, JsonWriter& writer) const override {
    WriteValue(*static_cast<const T*>(value), json, writer);
  }
};

template <class Container>
void ClearAny(Container& container) {
  // Accepts both spellings, that of containers with Clear and that of the standard ones.
  if constexpr (requires { container.Clear(); }) {
    container.Clear();
  } else {
    container.clear();
  }
}

template <class T>
class ListTypeFor final : public ListType {
  using Item = T::value_type;

 public:
  ListTypeFor() : ListType(TypeIdOf<T>()) {}

  const ValueType& Element() const override { return ValueTypeOf<Item>(); }
  void ForEach(const void* list, Visitor visit) const override {
    // The address is good only during the visit: std::vector<bool>, for one, yields its items by
    // value, and each then lives in a temporary.
    for (const Item& item : *static_cast<const T*>(list)) visit(&item);
  }
  void Clear(void* list) const override { ClearAny(*static_cast<T*>(list)); }
  // The item is filled before it joins the list. If `fill` throws, the list is unchanged, and a
  // set places the item by its final value, which could not be edited in place later.
  void Append(void* list, Editor fill) const override {
    Item item{};
    fill(&item);
    T& items = *static_cast<T*>(list);
    if constexpr (requires { items.Add(std::move(item)); }) {
      items.Add(std::move(item));
    } else if constexpr (requires { items.push_back(std::move(item)); }) {
      items.push_back(std::move(item));
    } else {
      // Reached by sets, where a standard one silently drops an item equal to one it has.
      items.insert(std::move(item));
    }
  }
};

template <class T>
class MapTypeFor final : public MapType {
 public:
  MapTypeFor() : MapType(TypeIdOf<T>()) {}

  const ValueType& Key() const override { return ValueTypeOf<typename T::key_type>(); }
  const ValueType& Element() const override { return ValueTypeOf<typename T::mapped_type>(); }
  void ForEach(const void* map, FunctionRef<void(const void*, const void*)> visit) const override {
    for (const auto& [key, value] : *static_cast<const T*>(map)) visit(&key, &value);
  }
  void Clear(void* map) const override { ClearAny(*static_cast<T*>(map)); }
  // The key is completed first because it decides which entry is edited. An existing entry is
  // edited in place, so a repeated key keeps whatever the second edit leaves alone.
  void Put(void* map, Editor fillKey, Editor edit) const override {
    typename T::key_type key{};
    fillKey(&key);
    T& entries = *static_cast<T*>(map);
    if constexpr (requires { entries.Find(key); }) {
      if (auto* held = entries.Find(key)) return edit(held);
      // A new value is finished before Set, so the map does not see it half filled.
      typename T::mapped_type value{};
      edit(&value);
      entries.Set(key, std::move(value));
    } else {
      // Indexing creates a default entry when the key is missing, then edits it where it lies.
      edit(&entries[key]);
    }
  }
};

template <class T>
class NullableTypeFor final : public HolderType {
  using Held = std::remove_reference_t<decltype(*std::declval<T&>())>;

 public:
  NullableTypeFor() : HolderType(ValueKind::Nullable, TypeIdOf<T>()) {}

  const ValueType& Element() const override { return ValueTypeOf<Held>(); }
  const void* Get(const void* holder) const override {
    const T& nullable = *static_cast<const T*>(holder);
    return nullable ? &*nullable : nullptr;
  }
  // Fills an empty holder with a default value first. An abstract Held cannot be made, so such a
  // pointer stays empty and `edit` is not called.
  void Edit(void* holder, Editor edit) const override {
    T& nullable = *static_cast<T*>(holder);
    if constexpr (IsInstanceOf<T, std::optional>) {
      if (!nullable) nullable.emplace();
    } else if constexpr (!std::is_abstract_v<Held>) {
      if (!nullable) nullable = std::make_unique<Held>();
    }
    if (nullable) edit(&*nullable);
  }
  void Reset(void* holder) const override { static_cast<T*>(holder)->reset(); }
  // Tells whether the holder can share ownership; others return false and stay as they were. The
  // pointer cast is unchecked, so `element` must point at a Held.
  bool Adopt(void* holder, std::shared_ptr<void> element) const override {
    if constexpr (IsInstanceOf<T, std::shared_ptr>) *static_cast<T*>(holder) = std::static_pointer_cast<Held>(element);
    return IsInstanceOf<T, std::shared_ptr>;
  }
};

template <class T>
class ReactiveTypeFor final : public HolderType {
  using Held = std::remove_cvref_t<decltype(std::declval<T&>().Value())>;

 public:
  ReactiveTypeFor() : HolderType(ValueKind::Reactive, TypeIdOf<T>()) {}

  const ValueType& Element() const override { return ValueTypeOf<Held>(); }
  const void* Get(const void* holder) const override { return &static_cast<const T*>(holder)->Value(); }
  // Works on a copy and hands it back through Set, so the change goes through the property instead
  // of past it. If `edit` throws, the property keeps its old value.
  void Edit(void* holder, Editor edit) const override {
    Held value = static_cast<T*>(holder)->Value();
    edit(&value);
    static_cast<T*>(holder)->Set(std::move(value));
  }
  void Reset(void* holder) const override { static_cast<T*>(holder)->Set(Held{}); }
};

template <class Implementation>
const ValueType& InstanceOf() {
  // Built on first use. The list, map and holder constructors do not ask for their element's type,
  // so a type that contains itself does not re-enter this initialisation.
  static const Implementation instance;
  return instance;
}

}  // namespace Detail

template <class T>
const ValueType& ValueTypeOf() {
  using namespace Detail;
  // Comes first so that a type's own ReadValue wins over its shape, even for an enum or a list.
  if constexpr (requires(T& value, const Json& json, JsonReader& reader) { ReadValue(value, json, reader); }) {
    return InstanceOf<CustomTypeFor<T>>();
  } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>) {
    // std::string also has a value_type, so it has to be caught before the list test.
    return InstanceOf<ScalarTypeFor<T>>();
  } else if constexpr (IsInstanceOf<T, std::optional> || IsInstanceOf<T, std::shared_ptr> ||
                       IsInstanceOf<T, std::unique_ptr>) {
    return InstanceOf<NullableTypeFor<T>>();
  } else if constexpr (IsInstanceOf<T, ReactiveProperty>) {
    return InstanceOf<ReactiveTypeFor<T>>();
  } else if constexpr (requires { typename T::mapped_type; }) {
    // Maps have a value_type too, the pair, so they must be told apart before lists.
    return InstanceOf<MapTypeFor<T>>();
  } else if constexpr (requires { typename T::value_type; }) {
    return InstanceOf<ListTypeFor<T>>();
  } else {
    static_assert(requires { &T::Describe; }, "A described member needs a Describe, or ReadValue and WriteValue");
    return TypeOf<T>();
  }
}

}  // namespace Kelvane
