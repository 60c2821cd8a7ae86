#pragma once

#include <string>
#include <string_view>

namespace Kelvane::Core::ExternalLinks {

/// A call, web, mail or store link: the only kinds that content may send the player to.
bool IsOpenable(std::string_view url);

/// Hands an openable link to the host, which opens it outside the game; any other is logged and left alone.
bool Open(const std::string& url);

}  // namespace Kelvane::Core::ExternalLinks
