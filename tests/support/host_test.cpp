/*
 * Steps a host frame by frame on a manual clock, so game time passes only as fast as a test asks.
 * A log hook sorts messages into errors and warnings. The `Take` methods empty those lists, and
 * errors still left at the end fail the test.
 */
#include "tests/support/host_test.hpp"

#include <thread>

#include "engine/async/worker.hpp"
#include "engine/base/strings.hpp"
#include "engine/host/files.hpp"

namespace Kelvane {

using namespace std::chrono_literals;

HostTest::HostTest() {
  Log::SetPrinting(false);
  // Work asked off the frame is done in the next frame, as the frames of a test run faster than any worker.
  OffFrameWorkWaits = true;
  _logHook = Log::AddHook([this](LogChannel channel, std::string_view message) {
    // Errors and whatever ranks above them share one list; warnings alone go to the other.
    if (channel >= LogChannel::Error) _errors.emplace_back(message);
    if (channel == LogChannel::Warning) _warnings.emplace_back(message);
  });
}

HostTest::~HostTest() {
  EXPECT_THAT(_errors, testing::IsEmpty());
  Log::SetPrinting(true);
}

void HostTest::RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) {
    // The clock moves before the step, so the frame already sees its new time.
    _clock.Advance(ManualClock::Frame);
    _loop.Step();
  }
}

// Counts 60 frames to a second and rounds to the nearest: 0.5 gives 30 frames.
void HostTest::RunSeconds(float seconds) { RunFrames(int(std::lround(seconds * 60))); }

void HostTest::RunUntilCompleted(const Task<>& task) {
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
    RunFrames();
    // The pause gives other threads real time to finish, which the manual clock cannot.
    std::this_thread::sleep_for(200us);
  }
  EXPECT_TRUE(task.IsCompleted());
}

std::vector<std::string> HostTest::TakeErrors() { return std::exchange(_errors, {}); }

std::vector<std::string> HostTest::TakeWarnings() { return std::exchange(_warnings, {}); }

std::vector<nlohmann::ordered_json> HostTest::ReadJournal(std::string_view name) {
  std::vector<nlohmann::ordered_json> entries;
  for (const std::string& line : Strings::Split(Files::ReadText(_host.JournalOf(name).File()).value_or(""), '\n')) {
    if (!line.empty()) entries.push_back(nlohmann::ordered_json::parse(line));
  }
  return entries;
}

}  // namespace Kelvane
