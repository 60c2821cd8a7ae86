#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/errors.hpp"

namespace Kelvane {

/// The Java side has no such class, method or field, or gave another type than was expected.
class JavaError : public Error {
 public:
  using Error::Error;
};

class IJavaObject;
/// A handle to a Java object or class, released with its last copy.
using JavaObject = std::shared_ptr<IJavaObject>;

/// An argument or a result. Every Java integer type travels as int64_t.
struct JavaValue : std::variant<std::monostate, bool, int64_t, double, std::string, JavaObject> {
  using variant::variant;

  template <class T>
  T As() const {
    if (const T* value = std::get_if<T>(this)) return *value;
    throw JavaError("A Java value is not of the expected type");
  }
};
using JavaArguments = std::vector<JavaValue>;

/// The members of a class handle are the static ones.
class IJavaObject {
 public:
  virtual ~IJavaObject() = default;

  virtual JavaValue Call(std::string_view method, const JavaArguments& arguments = {}) = 0;
  virtual JavaValue Get(std::string_view field) const = 0;
};

/// The way to Android's Java classes.
class IJavaBridge {
 public:
  /// The engine's own class; its static field "currentActivity" is the app's activity.
  static constexpr std::string_view PlayerClass = "com.kelvane.engine.Player";

  virtual ~IJavaBridge() = default;

  virtual JavaObject Class(std::string_view name) = 0;
  virtual JavaObject New(std::string_view className) = 0;
};

/// A Java object whose members are written in C++, such as the callback that is handed to a plugin.
class JavaProxy final : public IJavaObject {
 public:
  using Method = std::function<JavaValue(const JavaArguments&)>;

  /// `typeName` is the Java interface or class that the proxy stands for.
  explicit JavaProxy(std::string typeName) : _typeName(std::move(typeName)) {}

  /// A method with a result.
  void Define(std::string name, Method method);
  /// A void method.
  void On(std::string name, std::function<void(const JavaArguments&)> action);
  void Set(std::string field, JavaValue value);

  JavaValue Call(std::string_view method, const JavaArguments& arguments = {}) override;
  JavaValue Get(std::string_view field) const override;

 private:
  std::string _typeName;
  std::map<std::string, Method, std::less<>> _methods;
  std::map<std::string, JavaValue, std::less<>> _fields;
};

/// A Java `String[]`: its field "length" and its method "get" with an index.
JavaObject JavaStringArray(std::vector<std::string> items);
/// The items of such an array.
std::vector<std::string> JavaStringItems(const JavaObject& array);

}  // namespace Kelvane
