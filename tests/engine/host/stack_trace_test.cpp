/*
 * Checks which frames a stack trace holds and when a log line carries one. Small functions with
 * guaranteed frames of their own call into the tracer or the log, and the tests look for their
 * names in the text. The log's settings are static and outlive a test, so each test that changes
 * them also puts them back.
 */
#include "engine/host/stack_trace.hpp"

#include <gmock/gmock.h>

#include "engine/base/log.hpp"
#include "engine/base/strings.hpp"
#include "engine/host/host.hpp"
#include "engine/host/temporary_folder.hpp"

namespace Kelvane {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// Neither inlined nor left by a jump, so that each has a frame of its own.
[[gnu::noinline, clang::disable_tail_calls]] std::string TraceFromInside() { return OwnStackTrace(); }
[[gnu::noinline, clang::disable_tail_calls]] std::string TraceFromOutside() { return TraceFromInside(); }

// Stands between the test and the log, so its name is the first that a line's trace should show.
[[gnu::noinline, clang::disable_tail_calls]] void LogFrom(LogChannel channel) { Log::Write(channel, "line"); }

TEST(StackTraceTest, NamesTheProgramsOwnFramesInnermostFirst) {
  const std::vector<std::string> frames = Strings::Split(TraceFromOutside(), '\n');
  // Fatal on failure, as the next lines index the first three frames.
  ASSERT_GE(frames.size(), 3);
  EXPECT_THAT(frames[0], StartsWith("Kelvane::(anonymous namespace)::TraceFromInside"));
  EXPECT_THAT(frames[1], StartsWith("Kelvane::(anonymous namespace)::TraceFromOutside"));
  EXPECT_THAT(frames[2], AllOf(HasSubstr("StackTraceTest"), HasSubstr("TestBody()")));
  // The test framework's frames and the standard library's are not the program's own.
  for (const std::string& frame : frames) {
    if (frame != "main") EXPECT_THAT(frame, StartsWith("Kelvane::"));
  }
}

TEST(StackTraceTest, ALineKeepsTheFramesThatItsChannelAsksFor) {
  const TemporaryFolder folder;
  const Host host({.DataFolder = folder.Path()});
  Log::SetPrinting(false);
  std::vector<std::pair<LogChannel, std::string>> lines;
  const Disposable hook = Log::AddHook([&](LogChannel channel, std::string_view, std::string_view stackTrace) {
    lines.emplace_back(channel, stackTrace);
  });
  // The first round runs with the initial settings, the second with traces on for errors. That
  // makes six lines, of which only the last, at index 5, has a trace.
  for (const LogChannel channel : {LogChannel::Info, LogChannel::Warning, LogChannel::Error}) LogFrom(channel);
  Log::SetStackTraceLogType(LogChannel::Error, StackTraceLogType::OwnCode);
  for (const LogChannel channel : {LogChannel::Info, LogChannel::Warning, LogChannel::Error}) LogFrom(channel);
  Log::SetStackTraceLogType(LogChannel::Error, StackTraceLogType::Off);
  Log::SetPrinting(true);

  ASSERT_EQ(lines.size(), 6);
  for (size_t index = 0; index < 5; ++index) EXPECT_THAT(lines[index].second, IsEmpty()) << index;
  // The log's own frames are left out, so the trace begins where the line was written.
  EXPECT_THAT(lines[5].second, StartsWith("Kelvane::(anonymous namespace)::LogFrom(Kelvane::LogChannel)\n"));
  EXPECT_THAT(lines[5].second, Not(HasSubstr("Kelvane::Log::")));
}

TEST(StackTraceTest, WhatAnAppChoseOfTheStacksEndsWithItsHost) {
  const TemporaryFolder folder;
  {
    const Host host({.DataFolder = folder.Path()});
    Log::SetStackTraceLogType(LogChannel::Error, StackTraceLogType::OwnCode);
  }
  // Read after the inner scope has destroyed the host, which must have reset the choice.
  EXPECT_EQ(Log::GetStackTraceLogType(LogChannel::Error), StackTraceLogType::Off);
  // Resets the setting even when the check above fails, so that later tests do not inherit it.
  Log::SetStackTraceLogType(LogChannel::Error, StackTraceLogType::Off);
}

}  // namespace
}  // namespace Kelvane
