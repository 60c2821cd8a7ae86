#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include "engine/base/disposable.hpp"

namespace Kelvane {

enum class LogChannel { Info, Warning, Error, Assert, Exception };

std::string_view NameOf(LogChannel channel);

/// What a line keeps of the stack that wrote it.
enum class StackTraceLogType { Off, OwnCode };

/// The one log. Lines go to the standard error stream and to every hook. All of it may be called on any thread.
namespace Log {

void Write(LogChannel channel, std::string_view message);
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Exception(const std::exception_ptr& failure);

/// Runs on the thread that logs, never beside another hook. What a hook logs itself is not handed to the hooks.
using Hook = std::function<void(LogChannel, std::string_view message)>;
[[nodiscard]] Disposable AddHook(Hook hook);
/// The same, with the line's stack trace: the frames that its channel keeps, one a line, innermost first.
using TracedHook = std::function<void(LogChannel, std::string_view message, std::string_view stackTrace)>;
[[nodiscard]] Disposable AddHook(TracedHook hook);

/// Each channel keeps none, `Off`, from the start.
void SetStackTraceLogType(LogChannel channel, StackTraceLogType type);
StackTraceLogType GetStackTraceLogType(LogChannel channel);
/// Gives the frames of the program's own code that lead to its caller, as a stack trace. The host sets it; until it
/// does, lines keep no frames.
void SetStackTraceSource(std::string (*source)());

/// Whether lines are printed. Hooks get them either way.
void SetPrinting(bool printing);

}  // namespace Log
}  // namespace Kelvane
