#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/async/frame_loop.hpp"
#include "engine/base/log.hpp"
#include "engine/host/host.hpp"
#include "engine/host/temporary_folder.hpp"

namespace Kelvane {

/// A host with a data folder of its own, and a frame loop on a manual clock. Logged errors fail the test, unless it
/// takes them.
class HostTest : public testing::Test {
 protected:
  HostTest();
  ~HostTest() override;

  void RunFrames(int count = 1);
  void RunSeconds(float seconds);
  /// Runs frames until the task has ended. For work on other threads, so it gives up by the wall clock.
  void RunUntilCompleted(const Task<>& task);

  /// The errors and exceptions logged since the last call.
  std::vector<std::string> TakeErrors();
  /// The warnings logged since the last call.
  std::vector<std::string> TakeWarnings();
  std::vector<nlohmann::ordered_json> ReadJournal(std::string_view name);

 private:
  std::vector<std::string> _errors;
  std::vector<std::string> _warnings;
  Disposable _logHook;
  TemporaryFolder _dataFolder;

 protected:
  Host _host{{.DataFolder = _dataFolder.Path()}};
  ManualClock _clock;
  FrameLoop _loop{_clock};
};

}  // namespace Kelvane
