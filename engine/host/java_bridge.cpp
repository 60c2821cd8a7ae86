/*
 * Keeps the methods and fields of a Java object in two maps by name and answers Call and Get from
 * them, throwing JavaError for a name that is missing. The string array is built on the same
 * proxy, and JavaStringItems reads one back through the plain IJavaObject interface.
 */
#include "engine/host/java_bridge.hpp"

#include <fmt/format.h>

namespace Kelvane {

void JavaProxy::Define(std::string name, Method method) { _methods[std::move(name)] = std::move(method); }

void JavaProxy::On(std::string name, std::function<void(const JavaArguments&)> action) {
  // A stored method must give a result, so a void one gives the empty JavaValue.
  Define(std::move(name), [action = std::move(action)](const JavaArguments& arguments) {
    action(arguments);
    return JavaValue();
  });
}

void JavaProxy::Set(std::string field, JavaValue value) { _fields[std::move(field)] = std::move(value); }

JavaValue JavaProxy::Call(std::string_view method, const JavaArguments& arguments) {
  const auto found = _methods.find(method);
  if (found == _methods.end()) throw JavaError(fmt::format("{} has no method {}", _typeName, method));
  // The method may drop the last handle of this proxy.
  return Method(found->second)(arguments);
}

JavaValue JavaProxy::Get(std::string_view field) const {
  const auto found = _fields.find(field);
  if (found == _fields.end()) throw JavaError(fmt::format("{} has no field {}", _typeName, field));
  return found->second;
}

JavaObject JavaStringArray(std::vector<std::string> items) {
  auto array = std::make_shared<JavaProxy>("java.lang.String[]");
  // Taken before the next statement moves the items away.
  array->Set("length", static_cast<int64_t>(items.size()));
  array->Define("get", [items = std::move(items)](const JavaArguments& arguments) {
    const int64_t index = arguments.at(0).As<int64_t>();
    // With 3 items, 0 to 2 are accepted; a negative index must not reach the cast to size_t, which
    // would make it huge.
    if (index < 0 || index >= static_cast<int64_t>(items.size())) throw JavaError("An array index is out of range");
    return JavaValue(items[static_cast<size_t>(index)]);
  });
  return array;
}

std::vector<std::string> JavaStringItems(const JavaObject& array) {
  std::vector<std::string> items;
  const int64_t length = array->Get("length").As<int64_t>();
  for (int64_t index = 0; index < length; ++index) items.push_back(array->Call("get", {index}).As<std::string>());
  return items;
}

}  // namespace Kelvane
