/*
 * Turns JSON text into C++ values by walking a type's description and the parsed document side by
 * side. Read picks a method by kind; records, lists and maps come back to it through ReadAt, which
 * keeps the path that Fail puts into messages. Errors travel as JsonError until a Tolerate call
 * that the mode makes lenient turns them into a line in Skipped. ReadRecord sets _range for the
 * field at hand, and Read checks numbers against it, also those in a list or map of that field.
 */
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/base/strings.hpp"
#include "engine/describe/json.hpp"

namespace Kelvane {
namespace {

/// Outside input has its numbers held to their fields' ranges, and its enum numbers to the enum's members.
bool ChecksOutsideInput(const JsonMode& mode) { return mode.Lenient || mode.LenientEntries; }

/// Deeper documents are refused, because copying and walking them would overflow the stack.
constexpr int DeepestNesting = 128;

const FieldInfo* FindFieldIgnoringCase(const TypeInfo& type, std::string_view key) {
  const auto field = std::ranges::find_if(
      type.Fields, [key](const FieldInfo& candidate) { return Strings::EqualsIgnoringCase(candidate.Key, key); });
  return field == type.Fields.end() ? nullptr : &*field;
}

/// Builds a document as the parser's own builder does, and refuses one that is nested too deeply. The parser's
/// callback could count the depth too, but it searches the whole parent of every finished object, so a long list of
/// objects would take quadratic time.
class DepthLimitedBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
 public:
  explicit DepthLimitedBuilder(Json& result) : json_sax_dom_parser(result, /*allow_exceptions_=*/true) {}

  bool start_object(size_t size) {
    Enter();
    return json_sax_dom_parser::start_object(size);
  }
  bool start_array(size_t size) {
    Enter();
    return json_sax_dom_parser::start_array(size);
  }
  bool end_object() {
    --_depth;
    return json_sax_dom_parser::end_object();
  }
  bool end_array() {
    --_depth;
    return json_sax_dom_parser::end_array();
  }

 private:
  // Counts before the base builder makes the container: 128 open levels pass, and opening the
  // 129th throws, which ends the parse.
  void Enter() {
    if (++_depth > DeepestNesting) throw JsonError("the document is nested too deeply");
  }

  int _depth = 0;
};

/// Puts the range of the field being read back when its reading ends.
class RangeScope {
 public:
  RangeScope(const FieldInfo::RangeMark*& slot, const FieldInfo::RangeMark* inner)
      : _slot(slot), _outer(std::exchange(slot, inner)) {}
  RangeScope(const RangeScope&) = delete;
  ~RangeScope() { _slot = _outer; }

 private:
  const FieldInfo::RangeMark*& _slot;
  const FieldInfo::RangeMark* _outer;
};

}  // namespace

Json ParseJson(std::string_view text) {
  try {
    Json result;
    DepthLimitedBuilder builder(result);
    Json::sax_parse(text, &builder, Json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
    return result;
  } catch (const Json::parse_error& error) {
    const std::string_view before = text.substr(0, error.byte);
    const size_t column = before.size() - (before.rfind('\n') + 1);
    throw JsonError(fmt::format("not JSON at line {}, column {}", std::ranges::count(before, '\n') + 1, column));
  } catch (const Json::out_of_range&) {
    throw JsonError("a number is too large");
  }
}

std::vector<std::string> ReadJson(const ValueType& type, void* value, std::string_view text, JsonMode mode) {
  const Json json = ParseJson(text);
  // ReadRecord takes null as nothing to read, so a document that is just null would otherwise pass
  // without a word.
  if (json.is_null() && type.Kind == ValueKind::Record) throw JsonError("expected an object");
  JsonReader reader(mode);
  reader.Read(type, value, json);
  return std::move(reader.Skipped);
}

void JsonReader::Read(const ValueType& type, void* value, const Json& json) {
  if (json.is_null() && Mode.IgnoreNulls) return;
  switch (type.Kind) {
    case ValueKind::Custom:
      return type.As<CustomType>().Read(value, json, *this);
    case ValueKind::Record:
      return ReadRecord(type.As<TypeInfo>().Identify(value), json);
    case ValueKind::List:
      return ReadList(type.As<ListType>(), value, json);
    case ValueKind::Map:
      return ReadMap(type.As<MapType>(), value, json);
    case ValueKind::Nullable:
      return ReadNullable(type.As<HolderType>(), value, json);
    case ValueKind::Reactive: {
      if (!json.is_null() && !json.is_object()) Fail("expected an object with \"Value\"");
      if (!json.contains("Value")) return;
      const auto& reactive = type.As<HolderType>();
      return reactive.Edit(value, [&](void* held) { ReadAt("Value", reactive.Element(), held, json["Value"]); });
    }
    default: {
      const auto& scalar = type.As<ScalarType>();
      Scalar read = ReadScalar(scalar, json);
      if (ChecksOutsideInput(Mode) && _range && (scalar.Kind == ValueKind::Integer || scalar.Kind == ValueKind::Real)) {
        const double number = scalar.Kind == ValueKind::Real ? std::get<double>(read) : double(std::get<int64_t>(read));
        // Written as a negation so that NaN, which fails both comparisons, counts as outside. With
        // Range(0, 10, 5) an input of 20 reads as 5; with Range(0, 10) it fails. For an integer
        // the replacement loses its fraction, so 2.5 becomes 2.
        if (!(number >= _range->Min && number <= _range->Max)) {
          if (!_range->OrElse) Fail(fmt::format("{} is outside {} to {}", json.dump(), _range->Min, _range->Max));
          read = scalar.Kind == ValueKind::Real ? Scalar(*_range->OrElse) : Scalar(int64_t(*_range->OrElse));
        }
      }
      return scalar.Set(value, read);
    }
  }
}

void JsonReader::Fail(std::string_view problem) const {
  if (_path.empty()) throw JsonError(std::string(problem));
  throw JsonError(fmt::format("at {}: {}", fmt::join(_path, "/"), problem));
}

// An error is caught at the innermost call whose mode allows it. With Lenient, a bad field inside
// a list item costs that field alone; with just LenientEntries the field's call lets the error
// through and the whole item is dropped. Exceptions other than JsonError pass in all modes.
bool JsonReader::Tolerate(FunctionRef<void()> read, bool entry) {
  if (!Mode.Lenient && !(entry && Mode.LenientEntries)) {
    read();
    return true;
  }
  try {
    read();
    return true;
  } catch (const JsonError& error) {
    Skipped.emplace_back(error.what());
    return false;
  }
}

void JsonReader::ReadAt(std::string step, const ValueType& type, void* value, const Json& json) {
  _path.push_back(std::move(step));
  const size_t depth = _path.size();
  try {
    // With Replace, fields that the document leaves out go back to their defaults. ReadJson calls
    // Read directly, so a record at the root is not reset. A null or a value of the wrong kind
    // resets nothing.
    if (Mode.Replace && type.Kind == ValueKind::Record && json.is_object() && type.As<TypeInfo>().ResetToDefault) {
      type.As<TypeInfo>().ResetToDefault(value);
    }
    Read(type, value, json);
  } catch (...) {
    // Cutting back to the length before this step keeps later messages right when Tolerate goes on
    // after the error. Fail has already put the path into its text.
    _path.resize(depth - 1);
    throw;
  }
  _path.pop_back();
}

Scalar JsonReader::ReadScalar(const ScalarType& type, const Json& json) const {
  switch (type.Kind) {
    case ValueKind::Bool:
      if (!json.is_boolean()) Fail("expected true or false");
      return json.get<bool>();
    case ValueKind::Text:
      if (json.is_null()) return std::string();
      if (!json.is_string()) Fail("expected a text");
      return json.get<std::string>();
    case ValueKind::Real:
      if (json == "NaN") return std::numeric_limits<double>::quiet_NaN();
      if (json == "Infinity") return std::numeric_limits<double>::infinity();
      if (json == "-Infinity") return -std::numeric_limits<double>::infinity();
      if (!json.is_number()) Fail("expected a number");
      // The bound lies halfway between the largest float and 2 to the 128th. From there on the
      // conversion to float would round to infinity, while anything smaller still rounds to a
      // finite float.
      if (type.Bytes == sizeof(float) && std::abs(json.get<double>()) >= 0x1.ffffffp127)
        Fail("the number is too large");
      return json.get<double>();
    default:
      return ReadInteger(type, json);
  }
}

int64_t JsonReader::ReadInteger(const ScalarType& type, const Json& json) const {
  std::optional<int64_t> number;
  if (json.is_string()) {
    const auto& text = json.get_ref<const std::string&>();
    if (const EnumMember* member = type.Members ? type.Members->Find(text) : nullptr) return member->Number;
    number = Strings::Parse<int64_t>(text);
    if (!number && type.Members) Fail(fmt::format("\"{}\" is not a {}", text, type.Id->Name()));
  } else if (json.is_number_unsigned() && json.get<uint64_t>() > std::numeric_limits<int64_t>::max()) {
    // Returned before Holds, which refuses negative numbers for unsigned types:
    // 18446744073709551615 is carried as -1, with the same bits.
    if (type.IsUnsigned && type.Bytes == sizeof(uint64_t)) return static_cast<int64_t>(json.get<uint64_t>());
    Fail("the number is out of range");
  } else if (json.is_number_integer()) {
    number = json.get<int64_t>();
  } else if (json.is_number_float()) {
    const double real = json.get<double>();
    if (real == std::trunc(real) && std::abs(real) < 0x1p63) number = static_cast<int64_t>(real);
  }
  if (!number) Fail("expected a whole number");
  // Set would cut a number that does not fit. For a signed type of one byte the limit is 128, so
  // 200 fails here instead of turning into -56.
  if (!type.Holds(*number)) Fail("the number is out of range");
  if (ChecksOutsideInput(Mode) && type.Members && !type.Members->Find(*number)) {
    Fail(fmt::format("{} is not a {}", *number, type.Id->Name()));
  }
  return *number;
}

void JsonReader::ReadRecord(ObjectRef record, const Json& json) {
  if (json.is_null()) return;
  if (!json.is_object()) Fail("expected an object");
  for (const auto& [key, member] : json.items()) {
    const FieldInfo* field = record.Type.FindField(key);
    if (!field && !Mode.Strict) field = FindFieldIgnoringCase(record.Type, key);
    if (field) {
      // A field without limits gets null, so that the range of an enclosing field does not reach
      // into a nested record.
      const RangeScope range(_range, field->Limits ? &*field->Limits : nullptr);
      Tolerate([&] { field->Edit(record.Address, [&](void* value) { ReadAt(key, field->GetType(), value, member); }); },
               /*entry=*/false);
    } else if (Mode.Strict && key != "$type") {
      Fail(fmt::format("{} has no field \"{}\"", record.Type.Name(), key));
    }
  }
  // Hooks also run when Tolerate has skipped some fields, so they may meet old or default values.
  // For a null record they do not run.
  for (const auto& hook : record.Type.AfterRead) hook(record.Address);
}

void JsonReader::ReadList(const ListType& type, void* list, const Json& json) {
  // The kind is checked before clearing, so a wrong value leaves the list alone; null has size 0
  // and empties it. The path uses the document's index: a lenient read of [1, true, 3] into a root
  // list of integers keeps 1 and 3 and reports "at 1: expected a whole number".
  if (!json.is_null() && !json.is_array()) Fail("expected an array");
  type.Clear(list);
  for (size_t index = 0; index < json.size(); ++index) {
    Tolerate(
        [&] {
          type.Append(list, [&](void* item) { ReadAt(std::to_string(index), type.Element(), item, json[index]); });
        },
        /*entry=*/true);
  }
}

void JsonReader::ReadMap(const MapType& type, void* map, const Json& json) {
  if (!json.is_null() && !json.is_object()) Fail("expected an object");
  // Unlike a list, a map keeps its old entries without Replace, and the document's entries are
  // merged in.
  if (json.is_null() || Mode.Replace) type.Clear(map);
  for (const auto& [key, member] : json.items()) {
    const auto readKey = [&](void* newKey) {
      const RangeScope range(_range, nullptr);
      ReadAt(key, type.Key(), newKey, Json(key));
    };
    Tolerate([&] { type.Put(map, readKey, [&](void* value) { ReadAt(key, type.Element(), value, member); }); },
             /*entry=*/true);
  }
}

void JsonReader::ReadNullable(const HolderType& type, void* holder, const Json& json) {
  if (json.is_null() || Mode.Replace) type.Reset(holder);
  if (json.is_null()) return;
  // Comes before Edit, which would put a default object of the declared class into an empty
  // holder. Read then finds the subclass through Identify and reads its fields.
  if (Mode.TypeNames && type.Element().Kind == ValueKind::Record && json.contains("$type")) {
    CreateSubclass(type, holder, json["$type"]);
  }
  const bool wasEmpty = !type.Get(holder);
  try {
    type.Edit(holder, [&](void* held) { Read(type.Element(), held, json); });
  } catch (const JsonError&) {
    // A value that did not read leaves no default one in its place.
    if (wasEmpty && Mode.Lenient) type.Reset(holder);
    throw;
  }
  if (!type.Get(holder)) Fail("\"$type\" is missing");
}

void JsonReader::CreateSubclass(const HolderType& type, void* holder, const Json& name) const {
  const auto& declared = type.Element().As<TypeInfo>();
  if (name == declared.Name()) return;
  for (const TypeGetter describe : declared.Subtypes) {
    const TypeInfo& subclass = describe();
    if (name != subclass.Name() || !subclass.Create) continue;
    const std::shared_ptr<void> created = subclass.Create();
    // The pointer shares ownership of the whole object but points at its declared base part, whose
    // address can differ under multiple inheritance.
    if (type.Adopt(holder, {created, subclass.Cast(created.get(), declared.Id)})) return;
  }
  Fail(fmt::format("\"$type\" names no subclass of {}", declared.Name()));
}

}  // namespace Kelvane
