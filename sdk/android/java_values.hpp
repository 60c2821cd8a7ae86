#pragma once

#include <string>
#include <string_view>

#include "engine/host/java_bridge.hpp"

namespace Kelvane::Tovrik {

// What the plugin's methods return, checked on the way in. A wrong kind of value is a `JavaError`.

int JavaInt(const JavaValue& value, std::string_view method);
int64_t JavaLong(const JavaValue& value, std::string_view method);
bool JavaBool(const JavaValue& value, std::string_view method);
/// An integer passes for a real.
double JavaDouble(const JavaValue& value, std::string_view method);
/// Null is empty.
std::string JavaString(const JavaValue& value, std::string_view method);
/// Null stays null.
JavaObject JavaObjectOrNull(const JavaValue& value, std::string_view method);

/// Calls a method of an object and checks its result.
inline int CallInt(IJavaObject& object, std::string_view method, const JavaArguments& arguments = {}) {
  return JavaInt(object.Call(method, arguments), method);
}
inline int64_t CallLong(IJavaObject& object, std::string_view method, const JavaArguments& arguments = {}) {
  return JavaLong(object.Call(method, arguments), method);
}
inline bool CallBool(IJavaObject& object, std::string_view method, const JavaArguments& arguments = {}) {
  return JavaBool(object.Call(method, arguments), method);
}
inline double CallDouble(IJavaObject& object, std::string_view method, const JavaArguments& arguments = {}) {
  return JavaDouble(object.Call(method, arguments), method);
}
inline std::string CallString(IJavaObject& object, std::string_view method, const JavaArguments& arguments = {}) {
  return JavaString(object.Call(method, arguments), method);
}
inline JavaObject CallObject(IJavaObject& object, std::string_view method, const JavaArguments& arguments = {}) {
  return JavaObjectOrNull(object.Call(method, arguments), method);
}

}  // namespace Kelvane::Tovrik
