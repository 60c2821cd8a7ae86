/*
 * Prints lines and hands them to the hooks under one lock, so that lines from several threads do
 * not mix. A write first fetches the stack trace if its channel keeps one, then locks, prints, and
 * runs the hooks in the order they were added. A hook stays until its Disposable removes it, under
 * the same lock.
 */
#include "engine/base/log.hpp"

#include <algorithm>
#include <array>
#include <atomic>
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

constexpr size_t ChannelCount = static_cast<size_t>(LogChannel::Exception) + 1;

struct State {
  // Recursive, because a hook that logs, or adds or removes hooks, takes it again on the same
  // thread.
  std::recursive_mutex Mutex;
  std::map<int, std::shared_ptr<TracedHook>> Hooks;
  int NextHook = 0;
  bool InHook = false;
  bool Printing = true;
  std::array<std::atomic<StackTraceLogType>, ChannelCount> StackTraces{};
  // Atomic, like the types above, since a write reads both before it takes the lock.
  std::atomic<std::string (*)()> StackTraceSource = nullptr;
};

/// Never destroyed: static objects and late threads log on their way out.
State& TheState() {
  static auto& state = *new State;
  return state;
}

void Print(LogChannel channel, std::string_view message, std::string_view stackTrace = {}) {
  std::string line = fmt::format("[{}] {}\n", NameOf(channel), message);
  while (!stackTrace.empty()) {
    const size_t end = std::min(stackTrace.find('\n'), stackTrace.size());
    line += fmt::format("    at {}\n", stackTrace.substr(0, end));
    stackTrace.remove_prefix(std::min(end + 1, stackTrace.size()));
  }
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

void Write(LogChannel channel, std::string_view message) {
  State& state = TheState();
  std::string stackTrace;
  // Taken before the lock, from the stack of the thread that logs.
  if (state.StackTraces[static_cast<size_t>(channel)] == StackTraceLogType::OwnCode) {
    if (auto* source = state.StackTraceSource.load()) stackTrace = source();
  }
  const std::lock_guard lock(state.Mutex);
  if (state.Printing) Print(channel, message, stackTrace);
  // Only a hook on this thread can have set the flag, as other threads wait for the lock. Its line
  // is printed, but passing it on could recurse without end.
  if (state.InHook) return;

  state.InHook = true;
  // Walks a copy, since hooks may add or remove hooks. The shared pointers keep a hook alive while
  // it removes itself; one added meanwhile starts with a later line.
  const auto hooks = state.Hooks;
  for (const auto& [id, hook] : hooks) {
    if (!state.Hooks.contains(id)) continue;
    try {
      (*hook)(channel, message, stackTrace);
    } catch (...) {
      // Printed directly, even when printing is off, and the loop goes on, so the remaining hooks
      // still get the line.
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
  // With three parameters the lambda fits only TracedHook, which selects the other overload.
  return AddHook([hook = std::move(hook)](LogChannel channel, std::string_view message, std::string_view) {
    hook(channel, message);
  });
}

Disposable AddHook(TracedHook hook) {
  State& state = TheState();
  const std::lock_guard lock(state.Mutex);
  const int id = state.NextHook++;
  state.Hooks[id] = std::make_shared<TracedHook>(std::move(hook));
  // Waits for the lock, so once this returns no other thread is still running the hook.
  return Disposable([&state, id] {
    const std::lock_guard lock(state.Mutex);
    state.Hooks.erase(id);
  });
}

void SetStackTraceLogType(LogChannel channel, StackTraceLogType type) {
  TheState().StackTraces[static_cast<size_t>(channel)] = type;
}

StackTraceLogType GetStackTraceLogType(LogChannel channel) {
  return TheState().StackTraces[static_cast<size_t>(channel)];
}

void SetStackTraceSource(std::string (*source)()) { TheState().StackTraceSource = source; }

void SetPrinting(bool printing) {
  State& state = TheState();
  const std::lock_guard lock(state.Mutex);
  state.Printing = printing;
}

}  // namespace Log
}  // namespace Kelvane
