#include "engine/host/java_bridge.hpp"

#include <fmt/format.h>

namespace Kelvane {

void JavaProxy::Define(std::string name, Method method) { _methods[std::move(name)] = std::move(method); }

void JavaProxy::On(std::string name, std::function<void(const JavaArguments&)> action) {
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

}  // namespace Kelvane
