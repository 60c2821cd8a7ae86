#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/host/java_bridge.hpp"

namespace Kelvane {

/// A Java object that writes down every call and answers each method with what a test gives it; an unanswered call
/// gives nothing. It has no fields.
class FakeJavaObject final : public IJavaObject {
 public:
  using Answer = std::function<JavaValue(const JavaArguments&)>;

  JavaValue Call(std::string_view method, const JavaArguments& arguments = {}) override {
    Calls.emplace_back(method, arguments);
    const auto answer = Answers.find(method);
    return answer == Answers.end() ? JavaValue() : answer->second(arguments);
  }
  JavaValue Get(std::string_view field) const override { throw JavaError("No Java field " + std::string(field)); }

  /// The methods called, in order.
  std::vector<std::string> Methods() const {
    std::vector<std::string> methods;
    for (const auto& [method, arguments] : Calls) methods.push_back(method);
    return methods;
  }
  /// The arguments of the first call of the method.
  const JavaArguments& Arguments(std::string_view method) const {
    for (const auto& [name, arguments] : Calls)
      if (name == method) return arguments;
    throw std::out_of_range("No call of " + std::string(method));
  }

  std::vector<std::pair<std::string, JavaArguments>> Calls;
  std::map<std::string, Answer, std::less<>> Answers;
};

/// A phone's Java side: the engine's player class, whose activity answers "getApplication" with `Application`, the
/// classes a test puts in `Classes`, and those that `Other` finds; any other class is missing. `New` makes an empty
/// object of the class.
class FakeJava final : public IJavaBridge {
 public:
  FakeJava() {
    Activity->Define("getApplication", [this](const JavaArguments&) { return JavaValue(Application); });
    Player->Set("currentActivity", JavaObject(Activity));
  }

  JavaObject Class(std::string_view name) override {
    if (name == PlayerClass) return Player;
    if (const auto found = Classes.find(name); found != Classes.end()) return found->second;
    if (Other)
      if (JavaObject found = Other(name)) return found;
    throw JavaError("No Java class " + std::string(name));
  }
  JavaObject New(std::string_view className) override { return std::make_shared<JavaProxy>(std::string(className)); }

  std::shared_ptr<JavaProxy> Player = std::make_shared<JavaProxy>(std::string(PlayerClass));
  std::shared_ptr<JavaProxy> Activity = std::make_shared<JavaProxy>("android.app.Activity");
  JavaObject Application = std::make_shared<JavaProxy>("android.app.Application");
  std::map<std::string, JavaObject, std::less<>> Classes;
  std::function<JavaObject(std::string_view)> Other;
};

}  // namespace Kelvane
