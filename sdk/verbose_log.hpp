#pragma once

#include <string_view>

namespace Kelvane::Tovrik {

/// "[frame][LOG][tag]: message", the frame only on the main thread. Written only in builds that define
/// TOVRIK_VERBOSE_LOGGING.
void VerboseLog(std::string_view tag, std::string_view message);

}  // namespace Kelvane::Tovrik
