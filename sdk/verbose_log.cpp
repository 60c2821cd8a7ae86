/*
 * Writes the line only where TOVRIK_VERBOSE_LOGGING is defined; otherwise the function does
 * nothing, and the void casts keep its unused parameters from raising warnings.
 */
#include "sdk/verbose_log.hpp"

#ifdef TOVRIK_VERBOSE_LOGGING
#include <fmt/format.h>

#include "engine/async/time.hpp"
#include "engine/base/log.hpp"
#include "sdk/task_scheduler.hpp"
#endif

namespace Kelvane::Tovrik {

void VerboseLog(std::string_view tag, std::string_view message) {
#ifdef TOVRIK_VERBOSE_LOGGING
  const std::string frame = TaskScheduler::IsMainThread() ? fmt::format("[{}]", Time::FrameCount()) : "";
  Log::Info(fmt::format("{}[LOG][{}]: {}", frame, tag, message));
#else
  (void)tag;
  (void)message;
#endif
}

}  // namespace Kelvane::Tovrik
