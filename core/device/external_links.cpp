/*
 * Checks a link's scheme against a fixed list before the host gets to open it.
 */
#include "core/device/external_links.hpp"

#include <array>

#include <fmt/format.h>

#include "engine/base/log.hpp"
#include "engine/host/host.hpp"

namespace Kelvane::Core::ExternalLinks {

bool IsOpenable(std::string_view url) {
  constexpr std::array<std::string_view, 5> schemes{"tel:", "https://", "http://", "mailto:", "market://"};
  for (const std::string_view scheme : schemes) {
    if (url.size() > scheme.size() && url.starts_with(scheme)) return true;
  }
  return false;
}

bool Open(const std::string& url) {
  if (!IsOpenable(url)) {
    Log::Warning(fmt::format("A link that is not a call, web, mail or store link is not opened: {}", url));
    return false;
  }
  Host::Current().OpenUrl(url);
  return true;
}

}  // namespace Kelvane::Core::ExternalLinks
