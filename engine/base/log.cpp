#include "engine/base/log.hpp"

#include <cstdio>
#include <map>
#include <memory>
#include <mutex>

#include <fmt/format.h>

#include "engine/base/errors.hpp"

namespace Kelvane {

std::string_view NameOf(LogChannel channel) {
  switch (channel) {
    case LogChannel::Info:
      return "Info";
    case LogChannel::Warning:
      return "Warning";
    case LogChannel::Error:
      return "Error";
    case LogChannel::Assert:
      return "Assert";
    case LogChannel::Exception:
      return "Exception";
  }
  return {};
}

namespace Log {
namespace {

struct State {
  std::recursive_mutex Mutex;
  std::map<int, std::shared_ptr<Hook>> Hooks;
  int NextHook = 0;
  bool InHook = false;
  bool Printing = true;
};

/// Never destroyed: static objects and late threads log on their way out.
State& TheState() {
  static auto& state = *new State;
  return state;
}

void Print(LogChannel channel, std::string_view message) {
  const std::string line = fmt::format("[{}] {}\n", NameOf(channel), message);
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

void Write(LogChannel channel, std::string_view message) {
  State& state = TheState();
  const std::lock_guard lock(state.Mutex);
  if (state.Printing) Print(channel, message);
  if (state.InHook) return;

  state.InHook = true;
  const auto hooks = state.Hooks;
  for (const auto& [id, hook] : hooks) {
    if (!state.Hooks.contains(id)) continue;
    try {
      (*hook)(channel, message);
    } catch (...) {
      Print(LogChannel::Exception, MessageOf(std::current_exception()));
    }
  }
  state.InHook = false;
}

void Info(std::string_view message) { Write(LogChannel::Info, message); }
void Warning(std::string_view message) { Write(LogChannel::Warning, message); }
void Error(std::string_view message) { Write(LogChannel::Error, message); }
void Exception(const std::exception_ptr& failure) { Write(LogChannel::Exception, MessageOf(failure)); }

Disposable AddHook(Hook hook) {
  State& state = TheState();
  const std::lock_guard lock(state.Mutex);
  const int id = state.NextHook++;
  state.Hooks[id] = std::make_shared<Hook>(std::move(hook));
  return Disposable([&state, id] {
    const std::lock_guard lock(state.Mutex);
    state.Hooks.erase(id);
  });
}

void SetPrinting(bool printing) {
  State& state = TheState();
  const std::lock_guard lock(state.Mutex);
  state.Printing = printing;
}

}  // namespace Log
}  // namespace Kelvane
